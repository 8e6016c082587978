// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <thread>

namespace torgov::scripted {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Writes the whole string across partial writes, retrying on EINTR; on any other error or a zero
// write it stops silently, and the parent then sees a cut or empty report.
void writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// The child: enters its working directory, plays the scenario, reports
// through the pipe. The result goes out before the program is torn down,
// so a crash while tearing down still shows as a failure (by the status).
[[noreturn]] void child(const Scenario& scenario, const SuiteOptions& options,
                        const std::string& dir, int fd, std::atomic<int>* progress) {
  if (::chdir(dir.c_str()) != 0) {
    // Report format: "F", the location, a newline, the message. _Exit ends the forked copy without
    // running atexit handlers or static destructors.
    writeAll(fd, "F" + scenario.where.str() + "\ncannot enter the working directory " + dir);
    std::_Exit(0);
  }
  // The player's data folder (history, records, autosave, settings) starts
  // empty in every scenario, whatever the runner's own environment names.
  const std::string data = dir + "/.data";
  // The working directory is freshly made and empty, so mkdir fails only on a real error; setenv
  // overwrites any value the runner inherited.
  if (::mkdir(data.c_str(), 0700) != 0 || ::setenv("TORGOV_DATA_DIR", data.c_str(), 1) != 0) {
    writeAll(fd, "F" + scenario.where.str() + "\ncannot create the data folder " + data);
    std::_Exit(0);
  }
  // The stage is built inside the child, so each scenario gets its own platform and, for a widget
  // stage, its own application.
  auto interpreter =
      std::make_unique<Interpreter>(scenario, options.stage ? options.stage() : controlStage());
  // Each command index goes to the shared page, which the parent reads after a crash or hang to
  // name the command it stopped at.
  interpreter->onProgress([progress](int index) { progress->store(index); });
  const Outcome outcome = interpreter->run();
  writeAll(fd, outcome.passed ? std::string("P") : "F" + outcome.where + "\n" + outcome.message);
  ::close(fd);
  // Tearing down after the report is written: a crash here ends by a signal, which runIsolated
  // turns into a failure even though the report says "P".
  interpreter.reset();
  std::exit(0);
}

// Builds a failed Outcome from a location and a message.
Outcome failure(std::string where, std::string message) {
  return {.passed = false, .where = std::move(where), .message = std::move(message)};
}

// Gives e.g. "signal 9" followed by strsignal's description in parentheses; the description is
// left out when strsignal returns null.
std::string signalName(int sig) {
  const char* name = ::strsignal(sig);
  return "signal " + std::to_string(sig) + (name != nullptr ? std::string(" (") + name + ")" : "");
}

}  // namespace

// Folders are walked recursively for .scn files, sorted within each folder argument, and appended
// in argument order; a path that exists and is no folder is taken whatever its extension. Any
// missing input or unreadable folder sets error and returns an empty list. Duplicates across
// arguments are kept.
std::vector<std::string> collectScenarioFiles(const std::vector<std::string>& inputs,
                                              std::string& error) {
  std::vector<std::string> files;
  for (const std::string& input : inputs) {
    std::error_code ec;
    if (fs::is_directory(input, ec)) {
      std::vector<std::string> found;
      // The error_code overloads stop the walk at the first error instead of throwing.
      for (auto it = fs::recursive_directory_iterator(input, ec);
           !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Included fixtures (.inc) are run only through the scenarios that use them.
        if (it->is_regular_file(ec) && it->path().extension() == ".scn")
          found.push_back(it->path().generic_string());
      }
      if (ec) {
        error = "cannot read the folder " + input + ": " + ec.message();
        return {};
      }
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else if (fs::exists(input, ec)) {
      files.push_back(input);
    } else {
      error = "no such file or folder: " + input;
      return {};
    }
  }
  return files;
}

Outcome runIsolated(const Scenario& scenario, const SuiteOptions& options) {
  // Maps the progress index to the command's location; -1 (no command started yet) or an index
  // past the end falls back to the scenario's own line.
  const auto locate = [&](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < scenario.commands.size()
               ? scenario.commands[static_cast<std::size_t>(index)].where.str()
               : scenario.where.str();
  };

  // The child writes the command it is at here, for a crash or a hang.
  void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return failure(scenario.where.str(), "cannot map shared memory");
  // -1 until the child stores its first command index.
  auto* progress = new (shared) std::atomic<int>(-1);
  const auto unmap = [&] { ::munmap(shared, sizeof(std::atomic<int>)); };

  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "torgov-scenario-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern becomes the directory's real name.
  if (::mkdtemp(pattern.data()) == nullptr) {
    unmap();
    return failure(scenario.where.str(), "cannot create a working directory");
  }
  const std::string dir = pattern;

  int fds[2];
  if (::pipe(fds) != 0) {
    unmap();
    fs::remove_all(dir, ec);
    return failure(scenario.where.str(), "cannot create a pipe");
  }
  // Flushes the parent's stdio buffers before forking, so the child, which exits through
  // std::exit, does not write the same buffered output a second time.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    child(scenario, options, dir, fds[1], progress);
  }
  ::close(fds[1]);
  // The write end is already closed in the parent, so a failed fork only needs the read end, the
  // page and the directory undone.
  if (pid < 0) {
    ::close(fds[0]);
    unmap();
    fs::remove_all(dir, ec);
    return failure(scenario.where.str(), "cannot start a process");
  }

  // One deadline covers both reading the report and waiting for the process to end.
  const auto deadline = Clock::now() + std::chrono::seconds(options.timeoutSeconds);
  const auto left = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  };
  std::string report;
  bool hung = false;
  // Reads until end of file, meaning every write end is closed, or until the deadline; poll waits
  // at most a second per turn, and EINTR is retried.
  for (;;) {
    const auto ms = left();
    if (ms <= 0) {
      hung = true;
      break;
    }
    pollfd p{.fd = fds[0], .events = POLLIN, .revents = 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(ms, 1000)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    if (ready == 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    report.append(buffer, static_cast<std::size_t>(n));
  }
  int status = 0;
  // The child closes the pipe before tearing down, so its teardown still has to end within the
  // deadline; waitpid is polled every 2 ms.
  while (!hung) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    // A waitpid error other than EINTR leaves status at 0, which reads as a normal exit.
    if (done == pid || (done < 0 && errno != EINTR)) break;
    if (left() <= 0) hung = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (hung) {
    ::kill(pid, SIGKILL);
    // Reaps the killed child, retrying on EINTR, so no zombie is left.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(fds[0]);
  // The index is read before the page is unmapped.
  const int at = progress->load();
  unmap();
  fs::remove_all(dir, ec);

  if (hung) {
    return failure(locate(at), "no end within " + std::to_string(options.timeoutSeconds) +
                                   " s: the scenario hung and was stopped");
  }
  // A signal is a crash whatever the report says.
  if (WIFSIGNALED(status))
    return failure(locate(at), "crashed with " + signalName(WTERMSIG(status)));
  // Neither exited nor signalled counts as code -1.
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code != 0) {
    // E.g. exit status 3 after a report "P" gives "…ended with status 3 after the scenario had
    // passed".
    return failure(locate(at),
                   "the scenario's process ended with status " + std::to_string(code) +
                       (report.starts_with("P") ? " after the scenario had passed" : ""));
  }
  // Only the exact report "P" is a pass.
  if (report == "P") return {};
  if (report.starts_with("F")) {
    // E.g. "Fa.scn:4\nwrong text" gives where "a.scn:4" and message "wrong text"; with no newline,
    // npos - 1 keeps the rest as the location and the message is empty.
    const auto newline = report.find('\n');
    return failure(report.substr(1, newline - 1),
                   newline == std::string::npos ? std::string() : report.substr(newline + 1));
  }
  // Reached on an empty or malformed report.
  return failure(locate(at), "the scenario's process ended without a result");
}

int runSuite(const std::vector<std::string>& files, const SuiteOptions& options,
             std::ostream& out) {
  int passed = 0;
  int failed = 0;
  for (const std::string& path : files) {
    const ScenarioFile file = readScenarioFile(path);
    // A file-level error counts as one failure, yet any scenarios read before it still run.
    if (!file.error.empty()) {
      out << "FAIL " << path << " -- " << file.errorWhere.str() << ": " << file.error << "\n";
      ++failed;
    }
    for (const Scenario& scenario : file.scenarios) {
      // A scenario that could not be read fails at its error location without a process.
      const Outcome outcome = scenario.error.empty()
                                  ? runIsolated(scenario, options)
                                  : failure(scenario.errorWhere.str(), scenario.error);
      if (outcome.passed) {
        out << "PASS " << path << ": " << scenario.name << "\n";
        ++passed;
      } else {
        out << "FAIL " << path << ": " << scenario.name << " -- " << outcome.where << ": "
            << outcome.message << "\n";
        ++failed;
      }
      // Flushing after each scenario shows progress while a long suite runs.
      out.flush();
    }
  }
  out << passed << " passed, " << failed << " failed\n";
  out.flush();
  return failed;
}

// Returns 2 on a usage or collection error, 1 when any scenario failed, 0 otherwise; no scenario
// files at all prints "0 passed, 0 failed" and returns 0.
int suiteMain(int argc, char** argv, const char* program, SuiteOptions options) {
  const auto usage = [program] {
    std::cerr << "usage: " << program << " [--timeout SECONDS] FILE-OR-FOLDER...\n";
    return 2;
  };
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A --timeout with no value after it falls to the next branch and is a usage error; atoi gives
    // 0 for non-numbers, which is refused too.
    if (arg == "--timeout" && i + 1 < argc) {
      options.timeoutSeconds = std::atoi(argv[++i]);
      if (options.timeoutSeconds <= 0) return usage();
    } else if (arg.starts_with("-")) {
      return usage();
    } else {
      inputs.push_back(arg);
    }
  }
  if (inputs.empty()) return usage();
  std::string error;
  const auto files = collectScenarioFiles(inputs, error);
  if (!error.empty()) {
    std::cerr << program << ": " << error << "\n";
    return 2;
  }
  return runSuite(files, options, std::cout) == 0 ? 0 : 1;
}

}  // namespace torgov::scripted
