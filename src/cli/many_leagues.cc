#include "cli/many_leagues.h"

// Each league runs on a thread of its own with its own settings, state and
// files; they share only the read-only settings they are copied from. The
// main thread prints: a league's text waits in memory until every league
// before it is printed, so the output is the same whatever the order in
// which they end.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>

#include "cli/cli_run.h"
#include "core/printable_text.h"
#include "run/run_report.h"

namespace rankora {

namespace {

// How often the waiting printer looks at the clock for the progress line.
constexpr std::chrono::milliseconds kProgressTick{100};

std::string Tr(OutputLanguage language, std::string_view text) { return std::string(Translate(language, text)); }

// The pane's text kept for later.
class KeptPane final : public OutputPane {
 public:
  void Print(std::string_view line) override {
    text_.append(line);
    text_ += '\n';
  }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

// Where the run failed, or the first file it could not write, for the summary.
std::string FailureOf(int exit_code, const RunReport& report, OutputLanguage language) {
  if (exit_code == kExitReadingFailed) {
    if (report.failure && !report.failure->location.empty()) return report.failure->location;
    return Tr(language, RANKORA_TR("Output", "not read"));
  }
  if (exit_code == kExitFilesNotWritten) {
    const FileFailure& first = report.files.failed.front();
    return FillArguments(Tr(language, RANKORA_TR("Output", "could not write %1")), {first.path + ": " + first.why});
  }
  return {};
}

int Severity(int exit_code) {
  switch (exit_code) {
    case kExitSuccess:
      return 0;
    case kExitFilesNotWritten:
      return 1;
    case kExitReadingFailed:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

LeagueOutcome RunLeague(const Settings& settings, const RunRequest& request, const std::string& path) {
  LeagueOutcome outcome;
  const OutputLanguage language = OutputLanguageOf(settings);
  KeptPane pane;
  try {
    const RunReport report = MakeLeagueTables(SettingsForLeague(settings, path), request, pane);
    outcome.exit_code = ExitCodeOf(report);
    if (!report.json.empty()) outcome.json = report.json + '\n';
    outcome.failure = FailureOf(outcome.exit_code, report, language);
  } catch (const std::exception& failure) {
    outcome.exit_code = kExitUnexpected;
    outcome.failure =
        FillArguments(Tr(language, RANKORA_TR("Output", "unexpected failure: %1")), {PrintableText(failure.what())});
  } catch (...) {
    outcome.exit_code = kExitUnexpected;
    outcome.failure = Tr(language, RANKORA_TR("Output", "unexpected failure"));
  }
  outcome.text = std::move(pane.text());
  return outcome;
}

int WorseExitCode(int a, int b) { return Severity(b) > Severity(a) ? b : a; }

std::string SummaryLine(const std::vector<std::string>& paths, const std::vector<LeagueOutcome>& outcomes,
                        OutputLanguage language) {
  std::string failures;
  std::size_t made = 0;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    if (outcomes[i].exit_code == kExitSuccess) {
      ++made;
      continue;
    }
    failures += failures.empty() ? " (" : "; ";
    failures += PrintableText(std::filesystem::path(paths[i]).filename().string()) + ": " + outcomes[i].failure;
  }
  if (!failures.empty()) failures += ")";
  return FillArguments(TranslateCount(language, RANKORA_TR_N("Output", "%n leagues: %1 made, %2 failed%3"),
                                      static_cast<std::int64_t>(outcomes.size())),
                       {std::to_string(made), std::to_string(outcomes.size() - made), failures});
}

int RunLeagues(const Settings& settings, const RunRequest& request, const std::vector<std::string>& paths,
               unsigned jobs, const LeagueStreams& out, ProgressLine& progress, std::vector<LeagueOutcome>& outcomes) {
  const std::size_t total = paths.size();
  outcomes.assign(total, LeagueOutcome{});
  std::vector<char> done(total, 0);
  std::size_t done_count = 0;
  std::mutex mutex;
  std::condition_variable ended;
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < total; i = next++) {
      LeagueOutcome outcome = RunLeague(settings, request, paths[i]);
      {
        const std::lock_guard lock(mutex);
        outcomes[i] = std::move(outcome);
        done[i] = 1;
        ++done_count;
      }
      ended.notify_one();
    }
  };
  std::vector<std::jthread> workers;
  for (std::size_t i = 0; i < std::min<std::size_t>(std::max(jobs, 1u), total); ++i) workers.emplace_back(work);

  int worst = kExitSuccess;
  for (std::size_t printed = 0; printed < total; ++printed) {
    for (;;) {
      std::unique_lock lock(mutex);
      if (done[printed]) break;
      if (!progress.shown()) {
        ended.wait(lock, [&] { return done[printed] != 0; });
        break;
      }
      ended.wait_for(lock, kProgressTick);
      const std::size_t count = done_count;
      lock.unlock();
      progress.Update(count, total, ProgressLine::Clock::now());
    }
    // Done leagues are no longer touched by their workers.
    LeagueOutcome& outcome = outcomes[printed];
    const bool wiped = progress.Clear();
    out.text << outcome.text;
    out.documents << outcome.json;
    if (wiped) out.text.flush();
    std::string().swap(outcome.text);
    std::string().swap(outcome.json);
    worst = WorseExitCode(worst, outcome.exit_code);
  }
  progress.Clear();
  return worst;
}

}  // namespace rankora
