// The benchmark binary's entry: the benchmarks asked for, then the summary of the figures.
// --summary=FILE says where the JSON goes; by default bench-summary.json beside this binary.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "BenchSummary.h"

int main(int argc, char** argv) {
  std::error_code ec;
  std::string summaryPath =
      (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "bench-summary.json")
          .string();
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--summary=", 0) == 0)
      summaryPath = arg.substr(10);
    else
      args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  zb::bench::SummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                            : benchmark::ConsoleReporter::OO_None);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  reporter.printTable(std::cout);
  std::string error;
  if (!reporter.writeJson(summaryPath, &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "summary written to " << summaryPath << "\n";
  return 0;
}
