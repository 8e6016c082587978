// SPDX-License-Identifier: GPL-3.0-or-later
// A small made-up file system for the save dialog to browse, the same on every
// machine: folders by their full path, each with its entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"

namespace torgov::support {

class MadeUpFolders {
 public:
  struct Folder {
    std::string path;
    std::vector<Platform::DirEntry> entries;
  };

  // `here` is the folder the dialog opens in.
  MadeUpFolders(std::vector<Folder> folders, std::string here);

  std::vector<std::string> drives() const { return {"/"}; }
  const std::string& currentDirectory() const { return here_; }
  // A folder not listed exists and is empty, if its path is absolute.
  std::optional<std::vector<Platform::DirEntry>> listDirectory(const std::string& path) const;
  bool fileExists(const std::string& path) const;

 private:
  const Folder* folder(const std::string& path) const;

  std::vector<Folder> folders_;
  std::string here_;
};

// A player's folder of saved games, with a file of another kind and two
// folders beside them: /home/ivan/Игры.
const MadeUpFolders& playersFolder();

}  // namespace torgov::support
