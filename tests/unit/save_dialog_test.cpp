// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog: the line under the file list, what the game picked to load
// is, read from the file itself, or why it cannot be told; and the folder it
// opens in.
#include "windows/save_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/cp1251.h"
#include "fake_platform.h"
#include "persistence/save_text.h"
#include "support/folders.h"

namespace torgov {
namespace {

class SaveDialogLine : public test::StartedGame {};

TEST_F(SaveDialogLine, APickedFileIsDescribedOrSaysWhyItCannotBe) {
  // The player's folder lists three games; the files hold a game, a broken
  // text, and nothing at all (the file cannot be read).
  platform.folders = &support::playersFolder();
  GameState saved = program.state();
  saved.imia = "Иван Сидоров";
  const std::string folder = "/home/ivan/Игры/";
  platform.files[folder + "весна 1999.trg"] = cp1251::encode(save_text::encode(saved)).value();
  platform.files[folder + "первая игра.trg"] = " 1 \r\nне игра\r\n";

  program.state().rezimload = kTrue;
  program.state().rezimsave = kFalse;
  savegame& dialog = program.open<savegame>();
  EXPECT_EQ(dialog.lblopisanie.caption(), "");
  struct Case {
    const char* file;
    const char* line;
  };
  const Case cases[] = {
      {"весна 1999.trg", "Иван Сидоров, Весна 1999, состояние 100000"},
      {"первая игра.trg", "Файл повреждён"},
      {"миллионер.trg", "Файл не открывается"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(dialog.filesave.select(c.file));
    EXPECT_EQ(dialog.txtsavegame.text(), c.file);
    EXPECT_EQ(dialog.lblopisanie.caption(), c.line);
  }
  // Describing reads the file only: the game in play is untouched.
  EXPECT_EQ(program.state().imia, "Тестер");
  dialog.cmdexit.click();
}

TEST_F(SaveDialogLine, APipeOrAFileTooLargeIsToldAtOnceUnread) {
  // A pipe named like a saved game stands in the list among the games: the
  // line under the list must not wait for a writer, nor read a huge file.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("torgov-line-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "канал.trg").c_str(), 0600), 0);
  std::ofstream(dir / "огромная.trg", std::ios::binary)
      << std::string(save_text::kLargestFile + 1, ' ');
  std::ofstream(dir / "игра.trg", std::ios::binary)
      << cp1251::encode(save_text::encode(program.state())).value();
  platform.realFiles = true;
  program.state().rezimload = kTrue;
  program.state().rezimsave = kFalse;
  savegame& dialog = program.open<savegame>();
  dialog.Dirsave.select(dir.string());
  EXPECT_EQ(dialog.filesave.items(),
            (std::vector<std::string>{"игра.trg", "канал.trg", "огромная.trg"}));
  struct Case {
    const char* file;
    const char* line;
  };
  const Case cases[] = {
      {"канал.trg", "Это канал (FIFO), а не файл игры"},
      {"огромная.trg", "Файл слишком велик для сохранённой игры"},
      {"игра.trg", "Тестер, Весна 1999, состояние 100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(dialog.filesave.select(c.file));
    EXPECT_EQ(dialog.lblopisanie.caption(), c.line);
  }
  // Loading the pipe is refused by name, and the dialog stays for another.
  ASSERT_TRUE(dialog.filesave.select("канал.trg"));
  platform.boxes.clear();
  dialog.cmdload.click();
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text,
            "Файл канал.trg не является сохранённой игрой: это канал (FIFO), а не обычный файл.");
  EXPECT_EQ(program.find<savegame>(), &dialog);
  dialog.cmdexit.click();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace torgov

namespace torgov {
namespace {

class SaveDialogFolder : public test::StartedGame {};

TEST_F(SaveDialogFolder, OpensInTheRememberedFolderWhileItIsThere) {
  const std::filesystem::path kept =
      std::filesystem::temp_directory_path() / ("torgov-folder-" + std::to_string(::getpid()));
  std::filesystem::create_directories(kept);
  const std::string here = platform.currentDirectory();
  struct Case {
    const char* what;
    std::string remembered;
    std::string opens;
  };
  const Case cases[] = {
      {"nothing remembered", "", here},
      {"a folder that is there", kept.string(), kept.string()},
      {"a folder since removed", (kept / "нет").string(), here},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.setSetting("papka", c.remembered);
    program.state().rezimsave = kTrue;
    savegame& dialog = program.open<savegame>();
    EXPECT_EQ(dialog.Dirsave.text(), c.opens);
    EXPECT_EQ(dialog.filesave.text(), c.opens);
    dialog.cmdexit.click();
    // Leaving the dialog forgets nothing and remembers nothing new.
    EXPECT_EQ(platform.setting("papka"), c.remembered);
  }
  std::filesystem::remove_all(kept);
}

}  // namespace
}  // namespace torgov
