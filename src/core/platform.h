// SPDX-License-Identifier: GPL-3.0-or-later
// What the game needs from its toolkit, and nothing more. One implementation
// drives real Qt windows, another plays scenario scripts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torgov {

class Window;

enum class Icon { Information, Stop, Question };

// The player's answer to a question of three choices: Да, Нет, Отмена.
enum class Answer { Yes, No, Cancel };

// Why a whole file was not read. Only a regular file is read: a folder holds
// no bytes, a pipe or a socket may keep the reader waiting for ever, and a
// device such as /dev/zero never ends.
enum class ReadRefusal {
  Unopened,  // missing, not allowed, or the read failed
  Directory,
  Pipe,
  Socket,
  Device,
  TooLarge,  // more bytes than the reader takes
};

// A whole file's bytes, or why they were not read.
using FileBytes = std::variant<std::string, ReadRefusal>;

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal box with an OK button.
  virtual void messageBox(std::string_view title, std::string_view text, Icon icon) = 0;
  // A modal box asking a yes/no question; true for yes.
  virtual bool questionBox(std::string_view title, std::string_view text) = 0;
  // A modal box asking a question with Да / Нет / Отмена; closing it is Отмена.
  virtual Answer yesNoCancelBox(std::string_view title, std::string_view text) = 0;
  // A modal input box; a cancel gives the empty text.
  virtual std::string inputBox(std::string_view prompt, std::string_view title,
                               std::string_view defaultText) = 0;

  // Shows a window and returns only when it has been hidden or unloaded.
  virtual void showModal(Window& window) = 0;
  virtual void showModeless(Window& window) = 0;
  virtual void hide(Window& window) = 0;
  // The window is closed for good; the program releases it afterwards.
  virtual void unload(Window& window) = 0;
  // Whether the window is on screen now (shown and not hidden or unloaded).
  virtual bool isShown(const Window& window) const = 0;

  // A uniform single-precision value in [0, 1). `procedure` names the game
  // procedure that draws, so a scripted run can say who asked.
  virtual float rnd(const char* procedure) = 0;
  virtual void randomize() = 0;

  // Whole files as bytes. readFile reads a regular file of at most `limit`
  // bytes and refuses anything else at once, without waiting and before
  // reading more than `limit` (readRegularFile below does exactly that).
  // writeFile replaces a file only with a complete new one, never leaving it
  // half-written (writeFileAtomically below does exactly that); false when
  // the file system refuses.
  virtual FileBytes readFile(const std::string& path, std::size_t limit) = 0;
  virtual bool writeFile(const std::string& path, const std::string& bytes) = 0;

  // The file system as the save dialog browses it. The defaults use the
  // machine's real file system; a platform may narrow them.
  struct DirEntry {
    std::string name;
    bool directory = false;
  };
  // The roots of the file system, as the drive list shows them.
  virtual std::vector<std::string> drives();
  virtual std::string currentDirectory();
  // nullopt when the directory cannot be read.
  virtual std::optional<std::vector<DirEntry>> listDirectory(const std::string& path);
  virtual bool fileExists(const std::string& path);

  // The player's data folder: the history and records database, the
  // autosave and the settings live there. TORGOV_DATA_DIR names it when set;
  // otherwise the platform chooses (empty: nothing is kept beyond saves).
  virtual std::string dataFolder();

  // Settings remembered from one run to the next ("" when never set). The
  // default keeps them for this run only.
  virtual std::string setting(std::string_view key);
  virtual void setSetting(std::string_view key, std::string_view value);

  // Runs `task` once the toolkit has nothing more urgent to do (the windows
  // repainted); the default runs it at once. The program makes sure a task
  // has run before the player's next action.
  virtual void whenIdle(std::function<void()> task);

  // Immediate end of the program with all its windows.
  [[noreturn]] virtual void endProgram() = 0;

 private:
  std::map<std::string, std::string, std::less<>> settings_;
};

// Reads the machine's file at `path` whole when it is a regular file of at
// most `limit` bytes. Nothing it is given can make it wait or read without
// end: the kind is looked at before the file is opened, the file is opened
// without waiting for a writer and looked at again, and no more than `limit`
// bytes and one are ever read.
FileBytes readRegularFile(const std::string& path, std::size_t limit);

// Writes a whole file so that it ends up either holding all of `bytes` or
// exactly as it was: the bytes go to a new temporary file beside the target
// (".trg" and a few random digits: no longer than the name of any saved
// game, so a name that fits the file system leaves room for it), reach
// the disk, and only then is the temporary renamed over the target. False,
// with the temporary removed, when any step fails.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

// Removes from `folder` the temporaries that writeFileAtomically left behind
// when a run was killed mid-save: files of exactly its naming, last changed
// before `before` (seconds since the epoch). The count removed.
int removeStaleTemporaries(const std::string& folder, std::int64_t before);

}  // namespace torgov
