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
#include "run/table_run.h"

namespace rankora {

namespace {

// How often the waiting printer looks at the clock for the progress line.
constexpr std::chrono::milliseconds kProgressTick{100};

std::string Tr(OutputLanguage language, std::string_view text) { return std::string(Translate(language, text)); }

// What the pane's line of a file not written begins with: its pattern up
// to the file's path.
std::string NotWrittenLead(OutputLanguage language) {
  const std::string pattern = Tr(language, RANKORA_TR("Output", "Could not write %1: %2."));
  return pattern.substr(0, pattern.find("%1"));
}

// The pane's text kept for later, with the first place of failure it names.
// The pane speaks the output language, so its leads are looked for in it.
class KeptPane final : public OutputPane {
 public:
  explicit KeptPane(OutputLanguage language)
      : language_(language),
        location_lead_(Translate(language, kErrorLocationLead)),
        not_written_lead_(NotWrittenLead(language)) {}

  void Print(std::string_view line) override {
    text_.append(line);
    text_ += '\n';
    if (location_.empty() && line.starts_with(location_lead_)) {
      location_ = line.substr(location_lead_.size());
    } else if (not_written_.empty() && line.starts_with(not_written_lead_)) {
      line.remove_suffix(line.ends_with('.') ? 1 : 0);
      not_written_ = FillArguments(Tr(language_, RANKORA_TR("Output", "could not write %1")),
                                   {line.substr(not_written_lead_.size())});
    }
  }

  std::string& text() { return text_; }
  const std::string& location() const { return location_; }
  const std::string& not_written() const { return not_written_; }

 private:
  OutputLanguage language_;
  std::string location_lead_;
  std::string not_written_lead_;
  std::string text_;
  std::string location_;     // where the reading failed; empty while it did not
  std::string not_written_;  // the first file not written; empty while none
};

std::string FailureOf(int exit_code, const KeptPane& pane, OutputLanguage language) {
  if (exit_code == kExitReadingFailed) {
    return pane.location().empty() ? Tr(language, RANKORA_TR("Output", "not read")) : pane.location();
  }
  if (exit_code == kExitFilesNotWritten) {
    return pane.not_written().empty() ? Tr(language, RANKORA_TR("Output", "not written")) : pane.not_written();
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

LeagueOutcome RunLeague(const Settings& settings, const std::string& path) {
  LeagueOutcome outcome;
  const OutputLanguage language = OutputLanguageOf(settings);
  KeptPane pane(language);
  try {
    outcome.exit_code = MakeLeagueTables(SettingsForLeague(settings, path), pane);
    outcome.failure = FailureOf(outcome.exit_code, pane, language);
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

int RunLeagues(const Settings& settings, const std::vector<std::string>& paths, unsigned jobs, std::ostream& out,
               ProgressLine& progress, std::vector<LeagueOutcome>& outcomes) {
  const std::size_t total = paths.size();
  outcomes.assign(total, LeagueOutcome{});
  std::vector<char> done(total, 0);
  std::size_t done_count = 0;
  std::mutex mutex;
  std::condition_variable ended;
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < total; i = next++) {
      LeagueOutcome outcome = RunLeague(settings, paths[i]);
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
    out << outcome.text;
    if (wiped) out.flush();
    std::string().swap(outcome.text);
    worst = WorseExitCode(worst, outcome.exit_code);
  }
  progress.Clear();
  return worst;
}

}  // namespace rankora
