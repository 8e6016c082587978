// SPDX-License-Identifier: GPL-3.0-or-later
// A control of a game window as a plain value: what the toolkit would show,
// plus the handlers the window binds to it. The toolkit side mirrors it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace torgov {

class Window;

enum class ControlKind {
  CommandButton,
  CheckBox,
  OptionButton,
  TextBox,
  Label,
  Frame,
  Image,
  DriveList,
  DirList,
  FileList,
  // A list of lines to read and pick from (the history's log, the records).
  ListBox,
};

const char* kindName(ControlKind kind);

class Control {
 public:
  Control(Window& owner, std::string name, ControlKind kind, std::string caption = {});
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  Window& window() const { return owner_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  const std::string& text() const { return text_; }
  // Writing a text raises Change, as the toolkit does.
  void setText(std::string text);

  // Check box 0/1, option button 0/1. A change made by the program raises
  // Click exactly as a player's click does; writing the same value does not.
  int value() const { return value_; }
  void setValue(int value);

  bool visible() const { return visible_; }
  void setVisible(bool visible);

  // A locked text box cannot be typed into (read-only boxes of the panel).
  bool locked() const { return locked_; }
  void setLocked(bool locked);

  // A figure that calls for the player's attention (a deadline close at hand).
  bool warning() const { return warning_; }
  void setWarning(bool warning);

  // What a box is called, where no caption of its own can say it (the
  // label beside it, the column over it); read out, never shown.
  const std::string& title() const { return title_; }
  void setTitle(std::string title);

  // What the control says of itself when the mouse rests on it (a price
  // before the click, what a key does), beside its caption; "" for nothing.
  const std::string& tip() const { return tip_; }
  void setTip(std::string tip);

  // What the control is for, in a sentence (the hint line's text where it
  // has one), for those who have the screen read to them.
  const std::string& description() const { return description_; }
  void setDescription(std::string description);

  bool multiline() const { return multiline_; }
  void setMultiline(bool multiline) { multiline_ = multiline; }

  // List boxes: the items shown and the one selected (-1 none).
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);
  int listIndex() const { return listIndex_; }
  void setListIndex(int index);

  // The player's actions. click(): a button raises Click; a check box flips
  // its value (which raises Click); an option button becomes selected.
  void click();
  void mouseMove();
  // True while a Click handler runs because the player clicked (rather than
  // the program changing a check box's value).
  bool clickedByPlayer() const { return byPlayer_; }
  // The player types into a text box.
  void type(std::string text);
  // The player picks in a list: a drive list or a directory list takes the
  // drive or directory as its new text (raising Change); a file list selects
  // the file of that name and raises Click. False when the file list has no
  // such file.
  bool select(const std::string& item);

  std::function<void()> onClick;
  std::function<void()> onMouseMove;
  std::function<void()> onChange;

 private:
  void raise(const std::function<void()>& handler, bool byPlayer = false);
  void assignValue(int value, bool byPlayer);
  void changed();

  Window& owner_;
  std::string name_;
  ControlKind kind_;
  std::string caption_;
  std::string text_;
  std::string title_;
  std::string tip_;
  std::string description_;
  int value_ = 0;
  bool visible_ = true;
  bool locked_ = false;
  bool multiline_ = false;
  bool warning_ = false;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  bool byPlayer_ = false;
};

}  // namespace torgov
