// Reading generated lists of matches (a double round robin of 20, 200 and
// 1000 teams, one line per match) through the table run, and converting
// them to their cross-tables. The same leagues as cross-tables are in
// table_run_bench.cc (BM_TableRun), so the cost of a list over its
// cross-table can be read off. Run a single case per process
// (--benchmark_filter) to read the peak memory as that case's.
// BM_ListOfMeetings reads seasons whose teams meet several times at each
// ground, with ISO dates, and reports the peak memory per listed match.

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
#include "output/output_files.h"
#include "run/cross_table_conversion.h"
#include "run/table_run.h"

namespace rankora {
namespace {

namespace fs = std::filesystem;

// The goals of table_run_bench.cc's leagues, listed in round order rather
// than by team, with the names a results site would give.
std::string GenerateList(int n) {
  std::string list = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,Referee\n";
  for (int round = 1; round < n; ++round) {
    for (int host = 0; host < n; ++host) {
      const int guest = (host + round) % n;
      const int host_goals = (host * 7 + guest * 3) % 5;
      const int guest_goals = (host * 2 + guest * 5) % 4;
      list += "B1,01/08/2025,Club " + std::to_string(host + 1) + ",Club " + std::to_string(guest + 1) + "," +
              std::to_string(host_goals) + "," + std::to_string(guest_goals) + ",H,A Referee\n";
    }
  }
  return list;
}

// `meetings` double round robins one after the other, a day per round.
std::string GenerateMeetings(int n, int meetings) {
  std::string list = "Date,Round,HomeTeam,AwayTeam,FTHG,FTAG\n";
  int day = 0;
  for (int leg = 0; leg < meetings; ++leg) {
    for (int round = 1; round < n; ++round, ++day) {
      const std::string date = "2025-" + std::to_string(1 + day / 28 % 12 + 100).substr(1) + "-" +
                               std::to_string(1 + day % 28 + 100).substr(1);
      for (int host = 0; host < n; ++host) {
        const int guest = (host + round) % n;
        const int host_goals = (host * 7 + guest * 3 + leg) % 5;
        const int guest_goals = (host * 2 + guest * 5 + leg * 3) % 4;
        list += date + "," + std::to_string(day + 1) + ",Club " + std::to_string(host + 1) + ",Club " +
                std::to_string(guest + 1) + "," + std::to_string(host_goals) + "," + std::to_string(guest_goals) +
                "\n";
      }
    }
  }
  return list;
}

class ListFile {
 public:
  explicit ListFile(int n, int meetings = 0)
      : path_(fs::temp_directory_path() / ("rankora-list-bench-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(n) + "-" + std::to_string(meetings) + ".csv")) {
    std::ofstream(path_, std::ios::binary) << (meetings == 0 ? GenerateList(n) : GenerateMeetings(n, meetings));
  }
  ~ListFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ListTableRun(benchmark::State& state) {
  const ListFile file(static_cast<int>(state.range(0)));
  Settings settings;
  settings.league_file = file.path();
  LeagueState league;
  SilentPane pane;
  for (auto _ : state) {
    if (!RunTable(settings, league, pane)) state.SkipWithError("the list was not read");
  }
  ReportPeakMemory(state);
}

void BM_ListToCrossTable(benchmark::State& state) {
  const ListFile file(static_cast<int>(state.range(0)));
  Settings settings;
  settings.league_file = file.path();
  SilentPane pane;
  DiscardedFiles files;
  for (auto _ : state) {
    const std::optional<ListCrossTable> list = ReadListToConvert(settings, pane);
    std::string error;
    if (!list || !WriteCrossTable(*list, "bench.csv", files, error)) state.SkipWithError("the list was not converted");
  }
  ReportPeakMemory(state);
}

void BM_ListOfMeetings(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int meetings = static_cast<int>(state.range(1));
  const ListFile file(n, meetings);
  Settings settings;
  settings.league_file = file.path();
  LeagueState league;
  SilentPane pane;
  for (auto _ : state) {
    if (!RunTable(settings, league, pane)) state.SkipWithError("the list was not read");
  }
  ReportPeakMemory(state);
  const double matches = static_cast<double>(meetings) * n * (n - 1);
  state.counters["matches"] = matches;
  state.counters["peak_rss_bytes_per_match"] = state.counters["peak_rss_MiB"] * 1024.0 * 1024.0 / matches;
}

BENCHMARK(BM_ListTableRun)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListToCrossTable)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOfMeetings)->Args({10, 2})->Args({200, 2})->Args({200, 4})->Args({1000, 2})->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace rankora

BENCHMARK_MAIN();
