// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave: after every season the game goes to autosave.trg in the
// player's data folder, byte for byte as a save from the dialog writes it;
// when it cannot be written the player is told once a game and plays on.
#include "services/autosave.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp1251.h"
#include "fake_platform.h"
#include "persistence/save_text.h"

namespace torgov {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The platform whose data folder the test names.
class DataPlatform : public test::FakePlatform {
 public:
  std::string dataFolder() override { return data; }
  std::string data;
};

TEST(AutosavePath, IsInTheDataFolderOrNowhere) {
  DataPlatform platform;
  Autosave autosave(platform);
  EXPECT_EQ(autosave.path(), "");
  EXPECT_EQ(autosave.write(GameState{}), std::nullopt);
  EXPECT_TRUE(platform.boxes.empty());
  platform.data = "/home/ivan/.local/share/torgov";
  EXPECT_EQ(autosave.path(), "/home/ivan/.local/share/torgov/autosave.trg");
}

// A started game on a platform with a data folder of the test's choosing.
class AutosaveGame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "torgov-autosave-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    platform.realFiles = true;
    platform.inputs = {"Тестер", "30"};
    platform.rngFill = 0.3f;
    // Leaving a game for a new one: not saved.
    platform.answerFill = Answer::No;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void startIn(const fs::path& data) {
    platform.data = data.string();
    program.start();
    ASSERT_NE(program.torgov(), nullptr);
  }
  void season() { program.torgov()->cmdendturn.click(); }

  fs::path root;
  DataPlatform platform;
  Program program{platform};
};

TEST_F(AutosaveGame, EverySeasonWritesTheGameAsASaveFromTheDialogDoes) {
  // The data folder is not there yet: the first autosave makes it.
  const fs::path data = root / "new" / "torgov";
  startIn(data);
  EXPECT_FALSE(fs::exists(data / "autosave.trg"));
  for (int played = 1; played <= 2; ++played) {
    SCOPED_TRACE(played);
    season();
    const std::string autosaved = slurp(data / "autosave.trg");
    EXPECT_EQ(autosaved, cp1251::encode(save_text::encode(program.state())).value());
    // The same game saved by the player: the same bytes.
    program.state().failsave = (root / "вручную").string();
    ASSERT_TRUE(program.torgov()->bizsavegame());
    EXPECT_EQ(slurp(root / "вручную.trg"), autosaved);
  }
  EXPECT_EQ(program.state().nazvaniesezona, "Осень");
  EXPECT_TRUE(platform.boxes.empty());
  // No temporary of the autosave is left in the data folder (the history's
  // database lives there too).
  for (const fs::directory_entry& entry : fs::directory_iterator(data))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".trg")) << entry.path();
}

TEST_F(AutosaveGame, AFailedAutosaveIsToldOnceAGameAndPlayGoesOn) {
  struct Case {
    const char* what;
    fs::path data;
    void (*prepare)(const fs::path& data);
  };
  const Case cases[] = {
      {"a file where the data folder should be", root / "файл",
       [](const fs::path& data) { std::ofstream(data) << "не папка"; }},
      {"a folder where the autosave should be", root / "данные",
       [](const fs::path& data) { fs::create_directories(data / "autosave.trg"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare(c.data);
    platform.boxes.clear();
    if (program.torgov() == nullptr) {
      startIn(c.data);
    } else {
      platform.data = c.data.string();
      program.torgov()->cmdnew.click();
    }
    const std::string path = (c.data / "autosave.trg").string();
    const std::string told = "Не удалось записать автосохранение в " + path +
                             ". Игра продолжается; сохраните её вручную.";
    for (int game = 0; game < 2; ++game) {
      SCOPED_TRACE(game);
      for (int played = 0; played < 3; ++played) season();
      // The seasons were played: the game went on.
      EXPECT_EQ(program.state().nazvaniesezona, "Зима");
      // The history may say once that it cannot keep its database there;
      // the autosave speaks exactly once a game.
      auto autosaveBoxes = platform.boxes;
      std::erase_if(autosaveBoxes, [](const auto& box) { return box.title == "История"; });
      ASSERT_EQ(autosaveBoxes.size(), 1u);
      EXPECT_EQ(autosaveBoxes.front().title, "Автосохранение");
      EXPECT_EQ(autosaveBoxes.front().text, told);
      EXPECT_EQ(autosaveBoxes.front().icon, Icon::Information);
      // A new game may be told once again.
      program.torgov()->cmdnew.click();
      platform.boxes.clear();
    }
  }
}

}  // namespace
}  // namespace torgov
