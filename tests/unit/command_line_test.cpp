// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each invocation asks for, and a start with a saved
// game or the autosave, which must leave the player exactly where a load from
// the save dialog would, or, when the file will not do, say why once and
// start a new game with its questions.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/cp1251.h"
#include "fake_platform.h"
#include "persistence/save_text.h"

namespace torgov {
namespace {

namespace fs = std::filesystem;
using app::Invocation;
using test::Box;

// ---- what is asked -----------------------------------------------------

TEST(CommandLine, EachInvocationAsksForOneThing) {
  struct Case {
    std::vector<const char*> args;
    Invocation::What what;
    int status;
    std::string file;
    bool continueGame;
    std::string out;  // exactly, when not empty
    std::string err;  // exactly
  };
  const char* const help = "Справка: torgov --help\n";
  const std::vector<Case> cases = {
      {{}, Invocation::What::Play, 0, "", false, "", ""},
      {{"весна 1999.trg"}, Invocation::What::Play, 0, "весна 1999.trg", false, "", ""},
      {{"--continue"}, Invocation::What::Play, 0, "", true, "", ""},
      {{"--version"}, Invocation::What::Exit, 0, "", false, "Торгованец 2.5\n", ""},
      {{"-v"}, Invocation::What::Exit, 0, "", false, "Торгованец 2.5\n", ""},
      {{"--foo"},
       Invocation::What::Exit,
       2,
       "",
       false,
       "",
       std::string("torgov: неизвестный параметр --foo\n") + help},
      {{"-x", "игра.trg"},
       Invocation::What::Exit,
       2,
       "",
       false,
       "",
       std::string("torgov: неизвестный параметр -x\n") + help},
      {{"a.trg", "b.trg"},
       Invocation::What::Exit,
       2,
       "",
       false,
       "",
       std::string("torgov: лишний файл b.trg: игра начинается только с одного\n") + help},
      {{"--continue", "a.trg"},
       Invocation::What::Exit,
       2,
       "",
       false,
       "",
       std::string("torgov: --continue и файл вместе не задаются: игра начинается с одного из "
                   "них\n") +
           help},
  };
  for (const Case& c : cases) {
    QStringList args{QStringLiteral("torgov")};
    std::string line;
    for (const char* a : c.args) {
      args << QString::fromUtf8(a);
      line += std::string(" ") + a;
    }
    SCOPED_TRACE(line);
    const Invocation asked = app::parseCommandLine(args);
    EXPECT_EQ(asked.what, c.what);
    EXPECT_EQ(asked.status, c.status);
    EXPECT_EQ(asked.file, c.file);
    EXPECT_EQ(asked.continueGame, c.continueGame);
    if (!c.out.empty()) {
      EXPECT_EQ(asked.out, c.out);
    }
    EXPECT_EQ(asked.err, c.err);
  }
}

TEST(CommandLine, TheHelpNamesEveryOptionInRussian) {
  const Invocation asked = app::parseCommandLine({QStringLiteral("torgov"), QStringLiteral("-h")});
  EXPECT_EQ(asked.what, Invocation::What::Exit);
  EXPECT_EQ(asked.status, 0);
  EXPECT_EQ(asked.err, "");
  for (const char* part : {"--help", "--version", "--continue", "[файл.trg]",
                           "Показать эту справку", "Продолжить игру с автосохранения"})
    EXPECT_NE(asked.out.find(part), std::string::npos) << part << "\n" << asked.out;
}

// ---- starting with a file ----------------------------------------------

// A real folder of its own, gone with the test.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "torgov-start-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~Folder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  std::string operator/(const std::string& name) const { return (fs::path(path_) / name).string(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A platform on the machine's files, with the data folder a test names.
class FilePlatform : public test::FakePlatform {
 public:
  FilePlatform() {
    realFiles = true;
    rngFill = 0.5f;
  }
  std::string dataFolder() override { return data; }
  std::string data;
};

// Every control of the main window as the player sees it.
std::vector<std::string> looks(const Window& window) {
  std::vector<std::string> seen{window.caption()};
  for (const Control* c : window.controls()) {
    std::string line = c->name() + "|" + c->caption() + "|" + c->text() + "|" +
                       std::to_string(c->value()) + "|" + (c->visible() ? "v" : "-") +
                       (c->locked() ? "l" : "-");
    for (const std::string& item : c->items()) line += "|" + item;
    seen.push_back(line);
  }
  return seen;
}

class StartWithFile : public test::StartedGame {
 protected:
  // A game of a season played at "Трудно" by another player.
  std::string savedGame() {
    start(3);
    platform.rngFill = 0.3f;
    game().cmdendturn.click();
    program.state().imia = "Иван Сидоров";
    program.state().vozrast = 44;
    return cp1251::encode(save_text::encode(program.state())).value();
  }

  // What the save dialog's load says of the file at `path`.
  Box dialogRefusal(const std::string& path) {
    platform.boxes.clear();
    platform.realFiles = true;
    program.state().failload = path;
    EXPECT_FALSE(game().bizloadgame());
    EXPECT_EQ(platform.boxes.size(), 1u);
    return platform.boxes.empty() ? Box{} : platform.boxes.front();
  }

  Folder folder;
};

TEST_F(StartWithFile, AGoodFileIsPlayedAtOnceAsALoadFromTheDialogWouldShowIt) {
  const std::string bytes = savedGame();
  const std::string path = folder / "иван.trg";
  put(path, bytes);

  // Nothing is queued for the questions: a question would fail the test.
  FilePlatform started;
  Program fromFile(started);
  started.attach(fromFile);
  app::begin(fromFile,
             app::parseCommandLine({QStringLiteral("torgov"), QString::fromStdString(path)}));
  ASSERT_NE(fromFile.torgov(), nullptr);
  EXPECT_TRUE(started.modals.empty());
  EXPECT_TRUE(started.boxes.empty());
  EXPECT_TRUE(started.isShown(*fromFile.torgov()));
  const GameState& s = fromFile.state();
  EXPECT_EQ(s.imia, "Иван Сидоров");
  EXPECT_EQ(s.vozrast, 44);
  EXPECT_EQ(s.sloznost, 3);
  EXPECT_EQ(s.nazvaniesezona, "Лето");
  EXPECT_EQ(s.nesohraneno, kFalse);
  EXPECT_EQ(cp1251::encode(save_text::encode(s)).value(), bytes);

  // A player who started the usual way and loaded the file in the dialog
  // sees the very same window.
  FilePlatform asked;
  asked.inputs = {"Тестер", "30"};
  Program usual(asked);
  usual.start();
  usual.state().failload = path;
  ASSERT_TRUE(usual.torgov()->bizloadgame());
  EXPECT_EQ(looks(*fromFile.torgov()), looks(*usual.torgov()));

  // "Начать сначала" keeps the file's player and asks nothing.
  fromFile.torgov()->cmdnew.click();
  EXPECT_EQ(fromFile.state().imia, "Иван Сидоров");
  EXPECT_EQ(fromFile.state().vozrast, 44);
  EXPECT_EQ(fromFile.state().god, 1999);
  EXPECT_TRUE(started.boxes.empty());
}

TEST_F(StartWithFile, AFileThatWillNotLoadIsToldAsTheDialogTellsItThenTheQuestionsFollow) {
  std::string good = cp1251::encode(save_text::encode(program.state())).value();
  // Line 10, the workers, disagrees with the workers hired (line 17).
  std::string apart = good;
  const std::size_t line10 = [&] {
    std::size_t at = 0;
    for (int i = 0; i < 9; ++i) at = apart.find("\r\n", at) + 2;
    return at;
  }();
  apart.replace(line10, apart.find("\r\n", line10) - line10, " 3 ");
  struct Case {
    const char* name;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"нет такой.trg", std::nullopt},
      {"не игра.trg", std::string(" 1 \r\nне игра\r\n")},
      {"рабочие.trg", apart},
      {"папка.trg", std::nullopt},
  };
  fs::create_directory(folder / "папка.trg");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / c.name;
    if (c.bytes) put(path, *c.bytes);
    const Box told = dialogRefusal(path);
    EXPECT_EQ(told.title, "Игра не загружена");

    FilePlatform fresh;
    fresh.inputs = {"Тестер", "30"};
    Program started(fresh);
    app::begin(started,
               app::parseCommandLine({QStringLiteral("torgov"), QString::fromStdString(path)}));
    ASSERT_EQ(fresh.boxes.size(), 1u);
    EXPECT_EQ(fresh.boxes.front().title, told.title);
    EXPECT_EQ(fresh.boxes.front().text, told.text);
    // Then the usual start: the questions asked and answered.
    EXPECT_TRUE(fresh.inputs.empty());
    EXPECT_EQ(fresh.modals, std::vector<std::string>{"sloznostigri"});
    ASSERT_NE(started.torgov(), nullptr);
    EXPECT_EQ(started.state().imia, "Тестер");
    EXPECT_EQ(started.state().god, 1999);
  }
}

TEST_F(StartWithFile, WhatIsNoSavedGameIsToldByNameAtOnceThenANewGameBegins) {
  // Nothing named on the command line may keep the game from its window: a
  // pipe without a writer, a device without an end, a folder, a file larger
  // than any saved game. Each is refused unread, by name.
  ASSERT_EQ(::mkfifo((folder / "канал.trg").c_str(), 0600), 0);
  fs::create_directory(folder / "папка.trg");
  put(folder / "огромный.trg", std::string(save_text::kLargestFile + 1, '0'));
  struct Case {
    std::string path;
    std::string name;
    const char* why;
  };
  const Case cases[] = {
      {folder / "канал.trg", "канал.trg", "это канал (FIFO), а не обычный файл"},
      {"/dev/zero", "zero", "это устройство, а не обычный файл"},
      {folder / "папка.trg", "папка.trg", "это папка, а не обычный файл"},
      {folder / "огромный.trg", "огромный.trg",
       "он больше 64 КБ, а сохранённая игра всегда меньше"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FilePlatform fresh;
    fresh.inputs = {"Тестер", "30"};
    Program started(fresh);
    app::begin(started,
               app::parseCommandLine({QStringLiteral("torgov"), QString::fromStdString(c.path)}));
    ASSERT_EQ(fresh.boxes.size(), 1u);
    EXPECT_EQ(fresh.boxes.front().title, "Игра не загружена");
    EXPECT_EQ(fresh.boxes.front().text,
              "Файл " + c.name + " не является сохранённой игрой: " + c.why + ".");
    EXPECT_TRUE(fresh.inputs.empty());
    ASSERT_NE(started.torgov(), nullptr);
    EXPECT_EQ(started.state().imia, "Тестер");
  }
}

TEST_F(StartWithFile, ContinueRefusesAnAutosaveThatIsNoRegularFile) {
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "a pipe" : "a folder");
    Folder data;
    if (pipe)
      ASSERT_EQ(::mkfifo((data / "autosave.trg").c_str(), 0600), 0);
    else
      fs::create_directory(data / "autosave.trg");
    FilePlatform fresh;
    fresh.data = data.path();
    fresh.inputs = {"Тестер", "30"};
    Program started(fresh);
    app::begin(started,
               app::parseCommandLine({QStringLiteral("torgov"), QStringLiteral("--continue")}));
    ASSERT_EQ(fresh.boxes.size(), 1u);
    EXPECT_EQ(fresh.boxes.front().text,
              std::string("Файл autosave.trg не является сохранённой игрой: это ") +
                  (pipe ? "канал (FIFO)" : "папка") + ", а не обычный файл.");
    ASSERT_NE(started.torgov(), nullptr);
    EXPECT_EQ(started.state().imia, "Тестер");
  }
}

TEST_F(StartWithFile, ContinueTakesTheAutosaveOrSaysThereIsNoneYet) {
  const std::string bytes = savedGame();
  struct Case {
    const char* what;
    bool dataFolder;
    bool autosave;
  };
  const Case cases[] = {
      {"no data folder", false, false},
      {"no autosave yet", true, false},
      {"an autosave", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder data;
    FilePlatform fresh;
    if (c.dataFolder) fresh.data = data.path();
    if (c.autosave) put(data / "autosave.trg", bytes);
    if (!c.autosave) fresh.inputs = {"Тестер", "30"};
    Program started(fresh);
    app::begin(started,
               app::parseCommandLine({QStringLiteral("torgov"), QStringLiteral("--continue")}));
    ASSERT_NE(started.torgov(), nullptr);
    if (c.autosave) {
      EXPECT_TRUE(fresh.boxes.empty());
      EXPECT_TRUE(fresh.modals.empty());
      EXPECT_EQ(started.state().imia, "Иван Сидоров");
      EXPECT_EQ(cp1251::encode(save_text::encode(started.state())).value(), bytes);
    } else {
      ASSERT_EQ(fresh.boxes.size(), 1u);
      EXPECT_EQ(fresh.boxes.front().title, "Торгованец");
      EXPECT_EQ(fresh.boxes.front().text, "Автосохранения пока нет: начинается новая игра.");
      EXPECT_TRUE(fresh.inputs.empty());
      EXPECT_EQ(started.state().imia, "Тестер");
    }
  }
}

// ---- after the game ended ---------------------------------------------

// A game played for a season in `data`, then ended by `end`; the next run
// asks to go on with it.
TEST(ContinueAfterAnEnding, AFinishedGameIsToldAndANewOneStartsAGameLeftGoesOn) {
  struct Case {
    const char* what;
    void (*end)(FilePlatform& platform, Program& program);
    const char* over;  // how the box says it ended; null: the game goes on
  };
  const Case cases[] = {
      {"a win",
       [](FilePlatform&, Program& p) {
         p.state().nalichnie = 10000000;
         p.state().vershina = kTrue;
         p.torgov()->proverka();
         p.torgov()->cmdendturn.click();
       },
       "победа"},
      {"a bankruptcy",
       [](FilePlatform&, Program& p) {
         p.state().kredit = 1000;
         p.state().godikredita = 9;
         p.state().sezon = 4;
         p.torgov()->cmdendturn.click();
       },
       "банкротство"},
      {"a death",
       [](FilePlatform&, Program& p) {
         p.state().vozrast = 70;
         p.torgov()->cmdendturn.click();
       },
       "смерть"},
      {"\"Выход\"",
       [](FilePlatform& platform, Program& p) {
         platform.answers = {Answer::No};
         p.torgov()->cmdexit.click();
       },
       nullptr},
  };
  const Invocation resume =
      app::parseCommandLine({QStringLiteral("torgov"), QStringLiteral("--continue")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder data;
    {
      FilePlatform first;
      first.data = data.path();
      first.inputs = {"Тестер", "30"};
      first.rngFill = 0.3f;
      Program program(first);
      app::begin(program, app::parseCommandLine({QStringLiteral("torgov")}));
      program.torgov()->cmdendturn.click();
      ASSERT_TRUE(fs::exists(data / "autosave.trg"));
      first.boxes.clear();
      c.end(first, program);
      ASSERT_EQ(program.torgov(), nullptr) << "the game did not end";
    }
    EXPECT_EQ(fs::exists(data / "autosave.trg"), c.over == nullptr);

    FilePlatform next;
    next.data = data.path();
    next.rngFill = 0.3f;
    if (c.over != nullptr) next.inputs = {"Новичок", "20"};
    Program program(next);
    app::begin(program, resume);
    ASSERT_NE(program.torgov(), nullptr);
    if (c.over != nullptr) {
      ASSERT_EQ(next.boxes.size(), 1u);
      EXPECT_EQ(next.boxes.front().title, "Торгованец");
      EXPECT_EQ(next.boxes.front().text,
                std::string("Последняя игра окончена: ") + c.over + ". Начинается новая игра.");
      EXPECT_EQ(program.state().imia, "Новичок");
      EXPECT_TRUE(program.chronicle().history().empty());
      continue;
    }
    // Left, not over: it goes on with its history, and ending it again
    // keeps its one row in the hall of fame, from its first age.
    EXPECT_TRUE(next.boxes.empty());
    EXPECT_EQ(program.state().imia, "Тестер");
    EXPECT_EQ(program.chronicle().history().size(), 1u);
    program.torgov()->cmdendturn.click();
    program.state().nalichnie += 50000;
    next.answers = {Answer::No};
    program.torgov()->cmdexit.click();
    const std::vector<GameRecord> rows = program.chronicle().best(20, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].seasons, 2);
    EXPECT_EQ(rows[0].nachvozrast, 30);
    EXPECT_EQ(rows[0].ending, Ending::vyhod);
  }
}

// Killed between the row that ended the game and the file: the file the
// database already calls finished does not come back either, and goes.
TEST(ContinueAfterAnEnding, AnAutosaveLeftBehindByAKilledRunIsOverToo) {
  Folder data;
  std::string autosaved;
  {
    FilePlatform first;
    first.data = data.path();
    first.inputs = {"Тестер", "30"};
    first.rngFill = 0.3f;
    Program program(first);
    program.start();
    program.torgov()->cmdendturn.click();
    autosaved = std::get<std::string>(program.platform().readFile(data / "autosave.trg", 1 << 16));
    program.state().vozrast = 70;
    program.torgov()->cmdendturn.click();
  }
  put(data / "autosave.trg", autosaved);
  FilePlatform next;
  next.data = data.path();
  next.inputs = {"Новичок", "20"};
  next.rngFill = 0.3f;
  Program program(next);
  app::begin(program,
             app::parseCommandLine({QStringLiteral("torgov"), QStringLiteral("--continue")}));
  ASSERT_EQ(next.boxes.size(), 1u);
  EXPECT_EQ(next.boxes.front().text, "Последняя игра окончена: смерть. Начинается новая игра.");
  EXPECT_FALSE(fs::exists(data / "autosave.trg"));
}

}  // namespace
}  // namespace torgov
