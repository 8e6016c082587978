// SPDX-License-Identifier: GPL-3.0-or-later
// The shared test platform's playbook: which prepared value a draw takes,
// what happens when nothing was prepared, and the made-up folders.
#include "support/playbook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/folders.h"

namespace torgov::support {
namespace {

// Tests the scripted test platform's playbook: how a random draw picks its value, what unprepared
// draws, inputs and questions do, how two- and three-choice questions consume queued answers, and
// what the made-up folder tree reports. By default an unprepared request throws ScriptFailure.
// Setting the `unprovided` callback turns that into a reported message and a neutral answer, and
// `inputDefaults` and `answerFill` supply answers without any report. Draws take the procedure's
// own queue first, then the common queue, then `rngFill`, then `generator`, and every draw's tag
// is recorded in `draws`.
TEST(Playbook, ADrawTakesTheProceduresQueueThenTheCommonQueueThenTheFillThenTheGenerator) {
  Playbook book;
  book.rngFor["sluchai"] = {0.1F};
  book.rng = {0.2F};
  book.generator = [] { return 0.4F; };
  EXPECT_EQ(book.draw("sluchai"), 0.1F);
  EXPECT_EQ(book.draw("sluchai"), 0.2F);
  EXPECT_EQ(book.draw("cennik"), 0.4F);
  // Once set, the fill takes precedence over the generator, which was used above only because no
  // fill existed.
  book.rngFill = 0.3F;
  EXPECT_EQ(book.draw("cennik"), 0.3F);
  EXPECT_EQ(book.draws, (std::vector<std::string>{"sluchai", "sluchai", "cennik", "cennik"}));
}

// Each value compared is the neutral answer that an unhandled request gets once it is reported.
TEST(Playbook, WhatWasNotPreparedThrowsOrIsToldAndAnsweredNeutrally) {
  Playbook book;
  EXPECT_THROW(book.draw("cennik"), ScriptFailure);
  EXPECT_THROW(book.input("Введите имя", "Имя", "Иван"), ScriptFailure);
  EXPECT_THROW(book.answer("Выход", "Выйти?"), ScriptFailure);

  std::vector<std::string> told;
  book.unprovided = [&](const std::string& message) { told.push_back(message); };
  EXPECT_EQ(book.draw("cennik"), 0.0F);
  EXPECT_EQ(book.input("Введите имя", "Имя", "Иван"), "");
  EXPECT_FALSE(book.answer("Выход", "Выйти?"));
  EXPECT_EQ(told, (std::vector<std::string>{
                      "random draw by cennik: the random queue is empty and no rng-fill is set",
                      "input box \"Введите имя\" (title \"Имя\"): no `input` queued",
                      "question box \"Выход\" \"Выйти?\": no `confirm` answer queued"}));

  // Defaults and fills count as prepared, so `told` does not grow past its three messages.
  book.inputDefaults = true;
  book.answerFill = Answer::Yes;
  EXPECT_EQ(book.input("Сколько вам лет?", "Возраст", "18"), "18");
  EXPECT_TRUE(book.answer("Выход", "Выйти?"));
  EXPECT_EQ(told.size(), 3U);
}

// Three-choice questions accept any queued answer. A yes/no question refuses Cancel and throws.
TEST(Playbook, AQuestionOfThreeChoicesTakesEveryAnswerAndOfTwoRefusesCancel) {
  Playbook book;
  book.answers = {Answer::Yes, Answer::No, Answer::Cancel, Answer::Yes, Answer::No, Answer::Cancel};
  EXPECT_EQ(book.answer3("Торгованец", "Сохранить?"), Answer::Yes);
  EXPECT_EQ(book.answer3("Торгованец", "Сохранить?"), Answer::No);
  EXPECT_EQ(book.answer3("Торгованец", "Сохранить?"), Answer::Cancel);
  EXPECT_TRUE(book.answer("Сохранение", "Заменить?"));
  EXPECT_FALSE(book.answer("Сохранение", "Заменить?"));
  // A yes/no question has no third answer to take.
  EXPECT_THROW(book.answer("Сохранение", "Заменить?"), ScriptFailure);
  // The refused Cancel was still taken from the queue, which leaves it empty for the next call.
  EXPECT_TRUE(book.answers.empty());
  EXPECT_THROW(book.answer3("Торгованец", "Сохранить?"), ScriptFailure);
  // Every question is recorded with the question icon, answered or not.
  ASSERT_EQ(book.boxes.size(), 7U);
  for (const Box& b : book.boxes) EXPECT_EQ(b.icon, Icon::Question);

  std::vector<std::string> told;
  book.unprovided = [&](const std::string& message) { told.push_back(message); };
  EXPECT_EQ(book.answer3("Торгованец", "Сохранить?"), Answer::Cancel);
  book.answers = {Answer::Cancel};
  // With a handler set, a Cancel given to a yes/no question is reported and answered No.
  EXPECT_FALSE(book.answer("Сохранение", "Заменить?"));
  EXPECT_EQ(told, (std::vector<std::string>{
                      "question box \"Торгованец\" \"Сохранить?\": no `confirm` answer queued",
                      "question box \"Сохранение\" \"Заменить?\": `confirm cancel` given to a "
                      "question of two choices (yes or no)"}));
}

// A file exists only if it is listed, an ancestor folder such as "/home" counts as existing, and
// paths without a leading slash never resolve.
TEST(MadeUpFolders, FilesExistOnlyWhereTheFolderListsThem) {
  const MadeUpFolders& folders = playersFolder();
  struct Case {
    const char* path;
    bool exists;
  };
  const Case cases[] = {
      {"/home/ivan/Игры/миллионер.trg", true},   {"/home/ivan/Игры/заметки.txt", true},
      {"/home/ivan/Игры/нет.trg", false},        {"/home", true},
      {"/home/ivan/Архив/миллионер.trg", false}, {"миллионер.trg", false},
  };
  for (const Case& c : cases) EXPECT_EQ(folders.fileExists(c.path), c.exists) << c.path;
  EXPECT_EQ(folders.currentDirectory(), "/home/ivan/Игры");
  // A folder not listed is there and empty; a relative path is nowhere.
  const auto archive = folders.listDirectory("/home/ivan/Игры/Архив");
  ASSERT_TRUE(archive.has_value());
  EXPECT_TRUE(archive->empty());
  EXPECT_FALSE(folders.listDirectory("Игры").has_value());
}

}  // namespace
}  // namespace torgov::support
