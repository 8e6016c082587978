// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/folders.h"

#include <utility>

namespace torgov::support {

MadeUpFolders::MadeUpFolders(std::vector<Folder> folders, std::string here)
    : folders_(std::move(folders)), here_(std::move(here)) {}

// Exact string match in list order, so "/home/" does not find "/home"; the pointer is into
// folders_ and lives as long as this object.
const MadeUpFolders::Folder* MadeUpFolders::folder(const std::string& path) const {
  for (const Folder& f : folders_)
    if (f.path == path) return &f;
  return nullptr;
}

std::optional<std::vector<Platform::DirEntry>> MadeUpFolders::listDirectory(
    const std::string& path) const {
  if (const Folder* f = folder(path)) return f->entries;
  // Any absolute path not in the list lists as empty, so the dialog can enter it; a relative one
  // gives nullopt.
  if (path.starts_with('/')) return std::vector<Platform::DirEntry>{};
  return std::nullopt;
}

bool MadeUpFolders::fileExists(const std::string& path) const {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return false;
  // A slash at 0 means the root: "/home" looks for "home" in "/". Entries of either kind count, so
  // "/home/ivan" exists as a file here.
  const Folder* f = folder(slash == 0 ? std::string("/") : path.substr(0, slash));
  if (f == nullptr) return false;
  const std::string name = path.substr(slash + 1);
  for (const Platform::DirEntry& entry : f->entries)
    if (entry.name == name) return true;
  return false;
}

// Built once, on the first call, and shared by every caller.
const MadeUpFolders& playersFolder() {
  static const MadeUpFolders folders(
      {
          {"/", {{"home", true}}},
          {"/home", {{"ivan", true}}},
          {"/home/ivan", {{"Документы", true}, {"Игры", true}}},
          {"/home/ivan/Игры",
           {{"Архив", true},
            {"Турнир", true},
            {"весна 1999.trg", false},
            {"миллионер.trg", false},
            {"первая игра.trg", false},
            {"заметки.txt", false}}},
      },
      "/home/ivan/Игры");
  return folders;
}

}  // namespace torgov::support
