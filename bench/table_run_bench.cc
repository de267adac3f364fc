// Reading, ordering and printing of generated leagues of 20, 200 and 2000
// teams. Printing goes to a pane and files that only count bytes, so that the
// disk does not hide the engine's own cost; one case writes real files.
// Each case reports the process's peak resident memory so far: run a single
// case per process (--benchmark_filter) to read it as that case's peak.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "input/cross_table_reader.h"
#include "output/column_widths.h"
#include "output/cross_table.h"
#include "output/output_files.h"
#include "run/create_tables.h"
#include "run/table_run.h"

namespace rankora {
namespace {

namespace fs = std::filesystem;

class NullPane : public OutputPane {
 public:
  void Print(std::string_view line) override { bytes += line.size() + 1; }
  std::size_t bytes = 0;
};

class NullFile : public OutputFile {
 public:
  explicit NullFile(std::size_t& bytes) : bytes_(bytes) {}
  bool WriteLine(std::string_view line, std::string&) override {
    bytes_ += line.size() + 1;
    return true;
  }
  bool Close(std::string&) override { return true; }

 private:
  std::size_t& bytes_;
};

class NullFiles : public OutputFiles {
 public:
  std::unique_ptr<OutputFile> Create(const std::string&, std::string_view, std::string&) override {
    return std::make_unique<NullFile>(bytes);
  }
  std::size_t bytes = 0;
};

enum class Results { kEveryResult, kEveryMatchDrawn };

// Every match of a double round robin has a result. The goals follow a fixed
// formula, so a size always gives the same league.
std::string GenerateLeague(int n, Results results) {
  std::string csv;
  for (int host = 0; host < n; ++host) {
    csv += "Club " + std::to_string(host + 1);
    for (int guest = 0; guest < n; ++guest) {
      csv += ';';
      if (host == guest) continue;
      const int host_goals = (host * 7 + guest * 3) % 5;
      const int guest_goals = results == Results::kEveryMatchDrawn ? host_goals : (host * 2 + guest * 5) % 4;
      csv += std::to_string(host_goals) + "-" + std::to_string(guest_goals);
    }
    csv += '\n';
  }
  return csv;
}

// A generated league in a file of its own, removed afterwards.
class LeagueFile {
 public:
  LeagueFile(int n, Results results)
      : path_(fs::temp_directory_path() /
              ("rankora-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".csv")) {
    std::ofstream(path_, std::ios::binary) << GenerateLeague(n, results);
  }
  ~LeagueFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

Settings EveryTable(const LeagueFile& file) {
  Settings settings;
  settings.league_file = file.path();
  settings.league = "bench";
  settings.show_cross_table = 1;
  return settings;
}

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Read(benchmark::State& state) {
  const LeagueFile file(static_cast<int>(state.range(0)), Results::kEveryResult);
  const Settings settings = EveryTable(file);
  LeagueState league;
  for (auto _ : state) ReadCrossTable(settings, league);
  ReportPeakMemory(state);
}

void BM_TableRun(benchmark::State& state) {
  const LeagueFile file(static_cast<int>(state.range(0)), Results::kEveryResult);
  const Settings settings = EveryTable(file);
  LeagueState league;
  NullPane pane;
  for (auto _ : state) benchmark::DoNotOptimize(RunTable(settings, league, pane));
  ReportPeakMemory(state);
}

void RunCreateTables(benchmark::State& state, Settings& settings, OutputFiles& files) {
  RunTables tables;
  ColumnWidths widths;
  NullPane pane;
  for (auto _ : state) {
    if (!CreateTables(settings, RunRequest(), tables, widths, pane, files).made)
      state.SkipWithError("the league was not read");
  }
  state.counters["pane_MiB"] = static_cast<double>(pane.bytes) / (1024.0 * 1024.0 * state.iterations());
  ReportPeakMemory(state);
}

void BM_CreateTables(benchmark::State& state) {
  const LeagueFile file(static_cast<int>(state.range(0)), Results::kEveryResult);
  Settings settings = EveryTable(file);
  NullFiles files;
  RunCreateTables(state, settings, files);
}

// One group of n tied teams: the head-to-head table of the whole league,
// with repetition on, then the remaining criteria.
void BM_CreateTablesAllLevel(benchmark::State& state) {
  const LeagueFile file(static_cast<int>(state.range(0)), Results::kEveryMatchDrawn);
  Settings settings = EveryTable(file);
  settings.repeat_head_to_head = 1;
  NullFiles files;
  RunCreateTables(state, settings, files);
}

void BM_CreateTablesToDisk(benchmark::State& state) {
  const LeagueFile file(static_cast<int>(state.range(0)), Results::kEveryResult);
  Settings settings = EveryTable(file);
  const fs::path folder = fs::temp_directory_path() / ("rankora-bench-tables-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  settings.output_folder = folder.string() + "/";
  DiskOutputFiles files;
  RunCreateTables(state, settings, files);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

// The cross-table by positions alone, of a league read and ordered once:
// the largest of the printed tables, n * n cells in the pane and each file.
void BM_PrintCrossTable(benchmark::State& state) {
  const LeagueFile file(static_cast<int>(state.range(0)), Results::kEveryResult);
  const Settings settings = EveryTable(file);
  LeagueState league;
  NullPane pane;
  if (!RunTable(settings, league, pane)) state.SkipWithError("the league was not read");
  const ColumnWidths widths;
  NullFiles files;
  NoTableSink published;
  for (auto _ : state) PrintCrossTable(settings, league, widths, pane, files, published);
  ReportPeakMemory(state);
}

BENCHMARK(BM_Read)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRun)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateTables)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateTablesAllLevel)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateTablesToDisk)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintCrossTable)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rankora

BENCHMARK_MAIN();
