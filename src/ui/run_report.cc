/*
 * Turns a run's counts into one sentence for the status line, testing the outcomes that printed
 * nothing before those that count tables and files.
 */
#include "ui/run_report.h"

#include "ui/qt_text.h"

namespace rankora {

QString RunStatus(const RunOutcome& outcome) {
  if (!outcome.made) {
    return WindowTr::tr("%1: the file could not be read; the pane on the Tables tab says where and why.")
        .arg(outcome.league);
  }
  if (outcome.tables == 0) {
    return WindowTr::tr("%1: read, but no table is ticked under “Preferred table”, so nothing was printed.")
        .arg(outcome.league);
  }
  const int tables = static_cast<int>(outcome.tables);
  QString line;
  if (outcome.files_written == 0) {
    line = WindowTr::tr("%1: %n table(s) in the pane, no file written", nullptr, tables).arg(outcome.league);
  } else {
    // One arg call fills all three places, so a league name that holds “%2” is not itself filled
    // in.
    line = WindowTr::tr("%1: %n table(s), %2 in %3", nullptr, tables)
               .arg(outcome.league, WindowTr::tr("%n file(s)", nullptr, static_cast<int>(outcome.files_written)),
                    outcome.folder);
  }
  // Added to either line: when every write failed, it follows “no file written”.
  if (outcome.files_failed > 0) {
    line += WindowTr::tr("; %n file(s) could not be written, see the pane", nullptr,
                         static_cast<int>(outcome.files_failed));
  }
  return line;
}

}  // namespace rankora
