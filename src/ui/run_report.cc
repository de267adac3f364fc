#include "ui/run_report.h"

#include "ui/qt_text.h"

namespace rankora {

class CountedFile final : public OutputFile {
 public:
  CountedFile(std::unique_ptr<OutputFile> file, CountingFiles& counts) : file_(std::move(file)), counts_(counts) {}
  bool WriteLine(std::string_view line, std::string& error) override {
    const bool written = file_->WriteLine(line, error);
    ok_ = ok_ && written;
    return written;
  }
  bool Close(std::string& error) override {
    const bool closed = file_->Close(error);
    ++(ok_ && closed ? counts_.written_ : counts_.failed_);
    return closed;
  }

 private:
  std::unique_ptr<OutputFile> file_;
  CountingFiles& counts_;
  bool ok_ = true;
};

std::unique_ptr<OutputFile> CountingFiles::Create(const std::string& path, std::string_view encoding,
                                                  std::string& error) {
  std::unique_ptr<OutputFile> file = files_.Create(path, encoding, error);
  if (!file) {
    ++failed_;
    return nullptr;
  }
  return std::make_unique<CountedFile>(std::move(file), *this);
}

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
    line = WindowTr::tr("%1: %n table(s), %2 in %3", nullptr, tables)
               .arg(outcome.league, WindowTr::tr("%n file(s)", nullptr, static_cast<int>(outcome.files_written)),
                    outcome.folder);
  }
  if (outcome.files_failed > 0) {
    line += WindowTr::tr("; %n file(s) could not be written, see the pane", nullptr,
                         static_cast<int>(outcome.files_failed));
  }
  return line;
}

}  // namespace rankora
