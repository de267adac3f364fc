// Reading generated lists of matches (a double round robin of 20, 200 and
// 1000 teams, one line per match) through the table run, and converting
// them to their cross-tables. The same leagues as cross-tables are in
// table_run_bench.cc (BM_TableRun), so the cost of a list over its
// cross-table can be read off. Run a single case per process
// (--benchmark_filter) to read the peak memory as that case's.
// BM_ListOfMeetings reads seasons whose teams meet several times at each
// ground, with ISO dates, and reports the peak memory per listed match.
// BM_SeasonTables makes the tables of a double round robin played one
// round a week, with and without the progress table: the cost of the
// progress is the second over the first.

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
#include "output/column_widths.h"
#include "run/create_tables.h"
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

// A double round robin by the circle method (n even): 2(n - 1) rounds of
// n / 2 matches, one round a week.
std::string GenerateSeason(int n) {
  std::string list = "Date,Matchday,HomeTeam,AwayTeam,FTHG,FTAG\n";
  const int rounds = n - 1;
  for (int leg = 0; leg < 2; ++leg) {
    for (int r = 0; r < rounds; ++r) {
      const int round = leg * rounds + r;
      const int days = 7 * round;
      const std::string date = "20" + std::to_string(30 + days / 365) + "-" +
                               std::to_string(101 + days % 365 / 31).substr(1) + "-" +
                               std::to_string(101 + days % 365 % 31 % 28).substr(1);
      for (int i = 0; i < n / 2; ++i) {
        const int a = i == 0 ? 0 : 1 + (i + r - 1) % (n - 1);
        const int b = 1 + (n - 2 - i + r) % (n - 1);
        const int host = leg == 0 ? a : b;
        const int guest = leg == 0 ? b : a;
        list += date + "," + std::to_string(round + 1) + ",Club " + std::to_string(host + 1) + ",Club " +
                std::to_string(guest + 1) + "," + std::to_string((host * 7 + guest * 3 + round) % 5) + "," +
                std::to_string((host * 2 + guest * 5 + round) % 4) + "\n";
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
    std::ofstream(path_, std::ios::binary) << (meetings == 0   ? GenerateList(n)
                                               : meetings < 0 ? GenerateSeason(n)
                                                              : GenerateMeetings(n, meetings));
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
    const std::optional<ListCrossTable> list = ReadListToConvert(settings, RunRequest(), pane);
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

// The tables a league secretary prints (the defaults), with or without the
// progress table.
void BM_SeasonTables(benchmark::State& state) {
  const ListFile file(static_cast<int>(state.range(0)), -1);
  Settings settings;
  settings.league_file = file.path();
  settings.league = "season";
  settings.show_progress_table = state.range(1);
  RunTables tables;
  ColumnWidths widths;
  SilentPane pane;
  DiscardedFiles files;
  for (auto _ : state) {
    if (!CreateTables(settings, RunRequest(), tables, widths, pane, files).made)
      state.SkipWithError("the season was not read");
  }
  ReportPeakMemory(state);
}

BENCHMARK(BM_ListTableRun)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListToCrossTable)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonTables)->Args({20, 0})->Args({20, 1})->Args({200, 0})->Args({200, 1})->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_ListOfMeetings)->Args({10, 2})->Args({200, 2})->Args({200, 4})->Args({1000, 2})->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace rankora

BENCHMARK_MAIN();
