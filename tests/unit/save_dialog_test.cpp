// The save dialog: the line under the file list, what the game picked to load
// is, read from the file itself, or why it cannot be told; and the folder it
// opens in.
#include "windows/save_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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
