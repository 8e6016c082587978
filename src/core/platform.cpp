#include "core/platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
  // A save that fails half-way must not cost the player the game saved there
  // before: the old file is replaced only by a complete new one. The standard
  // streams cannot force the bytes to the disk before the rename, so the
  // file is written with the system's own calls.
  const std::string temporary = path + ".tmp~";
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return false;
  bool whole = true;
  std::size_t done = 0;
  while (whole && done < bytes.size()) {
    const ::ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      whole = false;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  whole = whole && ::fsync(fd) == 0;
  whole = ::close(fd) == 0 && whole;
  if (!whole || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace torgov
