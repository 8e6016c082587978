// Feeds arbitrary bytes to the saved-game loader: whatever a file holds, the
// loader must neither crash, hang nor read out of bounds; a file it refuses
// must leave the game untouched, and a game it takes must save to a file
// that loads back to the very same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/cp1251.h"
#include "windows/program.h"
#include "core/registry.h"
#include "windows/torgov.h"
#include "persistence/savefile.h"

namespace {

class FuzzPlatform : public torgov::Platform {
 public:
  std::string file;

  void messageBox(std::string_view, std::string_view, torgov::Icon) override {}
  bool questionBox(std::string_view, std::string_view) override { return true; }
  std::string inputBox(std::string_view, std::string_view, std::string_view) override { return {}; }
  void showModal(torgov::Window&) override {}
  void showModeless(torgov::Window&) override {}
  void hide(torgov::Window&) override {}
  void unload(torgov::Window&) override {}
  bool isShown(const torgov::Window&) const override { return false; }
  float rnd(const char*) override { return 0.5F; }
  void randomize() override {}
  std::optional<std::string> readFile(const std::string&) override { return file; }
  bool writeFile(const std::string&, const std::string&) override { return true; }
  [[noreturn]] void endProgram() override { std::abort(); }
};

std::string snapshot(torgov::Program& program) {
  std::string all;
  for (const torgov::VarDesc& var : torgov::registry()) {
    for (std::size_t i = 0; i < var.count; ++i) {
      const std::string name = var.count > 1 ? var.name + "(" + std::to_string(i) + ")" : var.name;
      if (const auto ref = program.variable(name)) all += torgov::formatVar(*ref) + "\n";
    }
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform platform;
  platform.file.assign(reinterpret_cast<const char*>(data), size);
  torgov::Program program(platform);
  program.state().perezapusk = torgov::kTrue;
  program.state().sloznost = 1;
  program.start();
  torgov::Torgov& game = *program.torgov();
  const std::string before = snapshot(program);
  if (!game.bizloadgame()) {
    if (snapshot(program) != before) std::abort();
    return 0;
  }
  const std::optional<std::string> saved = torgov::cp1251::encode(torgov::writeSave(program.state()));
  if (!saved) std::abort();
  platform.file = *saved;
  if (!game.bizloadgame()) std::abort();
  if (torgov::cp1251::encode(torgov::writeSave(program.state())) != saved) std::abort();
  return 0;
}
