// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

namespace torgov {

namespace fs = std::filesystem;

std::string Platform::dataFolder() {
  const char* named = std::getenv("TORGOV_DATA_DIR");
  return named != nullptr ? std::string(named) : std::string();
}

std::string Platform::setting(std::string_view key) {
  const auto it = settings_.find(key);
  return it == settings_.end() ? std::string() : it->second;
}

void Platform::setSetting(std::string_view key, std::string_view value) {
  settings_.insert_or_assign(std::string(key), std::string(value));
}

void Platform::whenIdle(std::function<void()> task) {
  task();
}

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

namespace {

// What a file that is not a regular one is; nullopt for a regular file.
std::optional<ReadRefusal> irregular(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return ReadRefusal::Directory;
  if (S_ISFIFO(mode)) return ReadRefusal::Pipe;
  if (S_ISSOCK(mode)) return ReadRefusal::Socket;
  return ReadRefusal::Device;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileBytes readRegularFile(const std::string& path, std::size_t limit) {
  // Looked at first, so that a device is not even opened (opening one may
  // do something of its own).
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) return ReadRefusal::Unopened;
  if (const auto kind = irregular(named.st_mode)) return *kind;
  // The name may have been given to something else since: opened without
  // waiting (a pipe would wait for a writer) and looked at once more.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return ReadRefusal::Unopened;
  struct stat opened {};
  if (::fstat(file.get(), &opened) != 0) return ReadRefusal::Unopened;
  if (const auto kind = irregular(opened.st_mode)) return *kind;
  if (opened.st_size < 0 || static_cast<std::uintmax_t>(opened.st_size) > limit)
    return ReadRefusal::TooLarge;
  // A file still growing is read only as far as one byte past the limit.
  std::string bytes(static_cast<std::size_t>(opened.st_size) + 1, '\0');
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > limit) return ReadRefusal::TooLarge;
      bytes.resize(std::min(limit + 1, done * 2 + 1));
    }
    const ::ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadRefusal::Unopened;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > limit) return ReadRefusal::TooLarge;
  bytes.resize(done);
  return bytes;
}

namespace {

// The temporary files of a save are named ".trg" and digits, as many as the
// target's name leaves room for (at least one, at most six), so a temporary is
// never longer than the name of any saved game: a name that fits the file
// system with its extension has room for its temporary too.
class TemporaryNames {
 public:
  explicit TemporaryNames(const fs::path& target)
      : folder_(target.parent_path()),
        digits_(std::clamp<std::size_t>(target.filename().string().size(), kPrefix.size() + 1,
                                        kPrefix.size() + 6) -
                kPrefix.size()),
        start_(randomStart()) {}

  // The names to try in turn: from a random start, counting up, so that every
  // name of the width comes round before any comes again.
  std::string name(std::uint64_t attempt) const {
    std::string name(kPrefix);
    std::uint64_t value = start_ + attempt;
    for (std::size_t i = 0; i < digits_; ++i, value /= 10)
      name += static_cast<char>('0' + value % 10);
    return (folder_ / name).string();
  }

  // Whether a file name is one of these: ".trg" and one to six digits.
  static bool isOne(std::string_view name) {
    if (!name.starts_with(kPrefix)) return false;
    const std::string_view digits = name.substr(kPrefix.size());
    return !digits.empty() && digits.size() <= 6 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

 private:
  static constexpr std::string_view kPrefix = ".trg";

  // From a generator of its own: saving takes no draws from the game's
  // random numbers.
  static std::uint64_t randomStart() {
    static std::mt19937_64 engine = [] {
      std::random_device device;
      const auto ticks =
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
      std::seed_seq seed{device(), device(), static_cast<unsigned>(::getpid()),
                         static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
      return std::mt19937_64(seed);
    }();
    // Small enough that counting up from it never wraps.
    return engine() >> 8;
  }

  fs::path folder_;
  std::size_t digits_;
  std::uint64_t start_;
};

// How many names are tried before the save gives up: every name of a single
// digit, and enough of the wider ones that only a folder crowded with old
// temporaries refuses.
constexpr std::uint64_t kAttempts = 100;

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
  // A save that fails half-way must not cost the player the game saved there
  // before: the old file is replaced only by a complete new one. The standard
  // streams cannot force the bytes to the disk before the rename, so the
  // file is written with the system's own calls.
  const TemporaryNames names{fs::path(path)};
  std::string temporary;
  int fd = -1;
  // A name already taken (an old temporary, another game saving now, any
  // file at all) is passed over and never touched; any other refusal ends
  // the save.
  for (std::uint64_t attempt = 0; fd < 0 && attempt < kAttempts; ++attempt) {
    temporary = names.name(attempt);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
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
  // The rename itself reaches the disk with the folder's own entry.
  const fs::path folder = fs::path(path).parent_path();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

int removeStaleTemporaries(const std::string& folder, std::int64_t before) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;
  int removed = 0;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (!TemporaryNames::isOne(it->path().filename().string())) continue;
    std::error_code kind;
    if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
    struct ::stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || st.st_mtime >= before) continue;
    if (fs::remove(it->path(), kind)) ++removed;
  }
  return removed;
}

}  // namespace torgov
