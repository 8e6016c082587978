// The save dialog's line under the file list: what the game picked to load
// is, read from the file itself, or why it cannot be told.
#include "windows/save_dialog.h"

#include <gtest/gtest.h>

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
