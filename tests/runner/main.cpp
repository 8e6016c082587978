// torgov-scenarios: plays scenario files (or folders of them) on the scripted
// platform and reports one line per scenario, then the totals.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "suite.h"

namespace {

int usage() {
  std::cerr << "usage: torgov-scenarios [--timeout SECONDS] FILE-OR-FOLDER...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  torgov::scripted::SuiteOptions options;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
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
  const auto files = torgov::scripted::collectScenarioFiles(inputs, error);
  if (!error.empty()) {
    std::cerr << "torgov-scenarios: " << error << "\n";
    return 2;
  }
  const int failed = torgov::scripted::runSuite(files, options, std::cout);
  return failed == 0 ? 0 : 1;
}
