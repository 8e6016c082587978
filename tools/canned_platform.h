// A platform that plays a new game by itself, for drawing the windows without
// a player: fixed answers to input boxes, silent message boxes, a fixed round
// of random values (or the values a shot asks for), a small made-up folder
// of saved games, and every modal window closed right after it is drawn.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "ui/qt_platform.h"

namespace torgov::tools {

class CannedPlatform : public ui::QtPlatform {
 public:
  // Runs with every modal window once it is on the screen, before it closes.
  std::function<void(Window& window, QWidget& shell)> onModal;
  // The button that closes a modal window, by window; a window not listed
  // is closed by its own close control.
  std::map<std::string, std::string, std::less<>> leaveBy;
  // The next draws of a procedure, by its name; once they are used up the
  // procedure draws from the fixed round again.
  std::map<std::string, std::deque<float>, std::less<>> draws;

  // The draw that makes draw(`range`) come out as `value`.
  static float drawing(int value, int range);

  void messageBox(std::string_view title, std::string_view text, Icon icon) override;
  bool questionBox(std::string_view title, std::string_view text) override;
  std::string inputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;
  void showModal(Window& window) override;
  float rnd(const char* procedure) override;
  void randomize() override {}

  // The made-up folders, the same on every machine.
  std::vector<std::string> drives() override;
  std::string currentDirectory() override;
  std::optional<std::vector<DirEntry>> listDirectory(const std::string& path) override;
  bool fileExists(const std::string& path) override;

 private:
  std::size_t answers_ = 0;
  std::size_t round_ = 0;
};

}  // namespace torgov::tools
