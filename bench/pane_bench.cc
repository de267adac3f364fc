// How long the window's pane takes to show what a run prints, beside the run
// itself: a generated league of 2000 teams prints about 16 MB into the pane,
// most of it the cross-table by positions. Runs on the offscreen platform:
//   rankora_pane_bench --benchmark_filter=/2000
// PaneOnly is the pane's own share: the lines of one run handed to the pane
// and flushed into it, then the pane laid out and painted once, as the
// window does at the end of "Create table".

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "run/create_tables.h"
#include "ui/text_pane.h"

namespace rankora {
namespace {

namespace fs = std::filesystem;

// A double round robin with a result in every match, the goals from a fixed
// formula, in a file of its own that is removed afterwards.
class LeagueFile {
 public:
  explicit LeagueFile(int n)
      : path_(fs::temp_directory_path() /
              ("rankora-pane-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".csv")) {
    std::ofstream csv(path_, std::ios::binary);
    for (int host = 0; host < n; ++host) {
      csv << "Club " << host + 1;
      for (int guest = 0; guest < n; ++guest) {
        csv << ';';
        if (host != guest) csv << (host * 7 + guest * 3) % 5 << '-' << (host * 2 + guest * 5) % 4;
      }
      csv << '\n';
    }
  }
  ~LeagueFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  Settings EveryTable() const {
    Settings settings;
    settings.league_file = path_.string();
    settings.league = "bench";
    settings.show_cross_table = 1;
    return settings;
  }

 private:
  fs::path path_;
};

// The window's pane, shown, at the size it takes on a 1366 x 768 screen.
struct ShownPane {
  ShownPane() : pane(widget) {
    widget.resize(780, 300);
    widget.show();
    QApplication::processEvents();
  }
  // Lays out and paints what is now at the end, as the event loop would.
  void Show() {
    widget.repaint();
    QApplication::processEvents();
  }
  PaneWidget widget;
  TextPane pane;
};

void BM_RunOnly(benchmark::State& state) {
  const LeagueFile file(static_cast<int>(state.range(0)));
  const Settings settings = file.EveryTable();
  RunTables tables;
  ColumnWidths widths;
  DiscardedFiles files;
  RecordingPane pane;
  for (auto _ : state) {
    pane.lines.clear();
    if (!CreateTables(settings, RunRequest(), tables, widths, pane, files).made)
      state.SkipWithError("the league was not read");
  }
  std::size_t bytes = 0;
  for (const std::string& line : pane.lines) bytes += line.size() + 1;
  state.counters["pane_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_RunIntoPane(benchmark::State& state) {
  const LeagueFile file(static_cast<int>(state.range(0)));
  const Settings settings = file.EveryTable();
  RunTables tables;
  ColumnWidths widths;
  DiscardedFiles files;
  for (auto _ : state) {
    state.PauseTiming();
    auto shown = std::make_unique<ShownPane>();
    state.ResumeTiming();
    if (!CreateTables(settings, RunRequest(), tables, widths, shown->pane, files).made)
      state.SkipWithError("the league was not read");
    shown->pane.Flush();
    shown->Show();
    state.PauseTiming();
    shown.reset();
    state.ResumeTiming();
  }
}

// A second run's tables appended below the first run's, as the pane keeps
// every run.
void BM_PaneOnly(benchmark::State& state) {
  const LeagueFile file(static_cast<int>(state.range(0)));
  const Settings settings = file.EveryTable();
  RunTables tables;
  ColumnWidths widths;
  DiscardedFiles files;
  RecordingPane recorded;
  CreateTables(settings, RunRequest(), tables, widths, recorded, files);
  const bool second_run = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto shown = std::make_unique<ShownPane>();
    if (second_run) {
      for (const std::string& line : recorded.lines) shown->pane.Print(line);
      shown->pane.Flush();
      shown->Show();
    }
    state.ResumeTiming();
    for (const std::string& line : recorded.lines) shown->pane.Print(line);
    shown->pane.Flush();
    shown->Show();
    state.PauseTiming();
    shown.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_RunOnly)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunIntoPane)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaneOnly)->Args({200, 0})->Args({2000, 0})->Args({2000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rankora

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
