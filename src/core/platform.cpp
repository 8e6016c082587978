#include "core/platform.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace torgov {

namespace fs = std::filesystem;

std::vector<std::string> Platform::drives() {
  std::error_code ec;
  const fs::path root = fs::current_path(ec).root_path();
  if (ec || root.empty()) return {fs::path("/").string()};
  return {root.string()};
}

std::string Platform::currentDirectory() {
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  return ec ? std::string("/") : here.string();
}

std::optional<std::vector<Platform::DirEntry>> Platform::listDirectory(const std::string& path) {
  std::error_code ec;
  fs::directory_iterator it(path, ec);
  if (ec) return std::nullopt;
  std::vector<DirEntry> entries;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::nullopt;
    std::error_code kindError;
    entries.push_back({it->path().filename().string(), it->is_directory(kindError)});
  }
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

bool Platform::fileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

}  // namespace torgov
