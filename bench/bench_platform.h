// A platform for benchmarks: cheap random values, silent boxes, the
// difficulty window answered with its default option.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/platform.h"
#include "core/window.h"

namespace torgov::bench {

class BenchPlatform : public Platform {
 public:
  void messageBox(std::string_view, std::string_view, Icon) override {}
  bool questionBox(std::string_view, std::string_view) override { return true; }
  // An empty name and age: the game's defaults.
  std::string inputBox(std::string_view, std::string_view, std::string_view) override { return {}; }

  // The difficulty window plays at once, the season summary is closed at once.
  void showModal(Window& window) override {
    for (const char* button : {"cmdgo", "cmdok"}) {
      if (Control* c = window.control(button)) {
        c->click();
        return;
      }
    }
  }
  void showModeless(Window&) override {}
  void hide(Window&) override {}
  void unload(Window&) override {}
  bool isShown(const Window&) const override { return false; }

  // xorshift32: 24 bits of it make a float in [0, 1), as the real generator does.
  float rnd(const char*) override {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
  }
  void randomize() override {}

  std::optional<std::string> readFile(const std::string&) override { return std::nullopt; }
  bool writeFile(const std::string&, const std::string&) override { return false; }
  [[noreturn]] void endProgram() override { std::abort(); }

 private:
  std::uint32_t state_ = 2463534242u;
};

}  // namespace torgov::bench
