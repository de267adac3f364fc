/*
 * Names the output files and sends each line of a table to the pane, the wanted files and the
 * published sink. StandingsSinks opens its files when constructed; then come the heading, which
 * starts the published table, the rows, the notes and finally Close. FileSink keeps its first
 * error to itself until Close, so the lines for the other sinks go on.
 */
#include "output/table_files.h"

#include <algorithm>

#include "core/printable_text.h"
#include "output/adjustment_notes.h"
#include "output/translated_output.h"

namespace rankora {

std::string FileNamePart(std::string_view text) {
  std::string part(text);
  for (char& c : part) {
    // Where char is signed, the bytes of a UTF-8 letter are negative and would pass as control
    // characters; the cast keeps them.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  }
  // Windows drops them at the end, and a leading dot hides the file.
  for (std::size_t i = 0; i < part.size() && (part[i] == ' ' || part[i] == '.'); ++i) part[i] = '_';
  // Characters are replaced, not removed, so the length stays: ". a." becomes "__a_", and only an
  // empty text needs the "_" below.
  for (std::size_t i = part.size(); i > 0 && (part[i - 1] == ' ' || part[i - 1] == '.'); --i) part[i - 1] = '_';
  return part.empty() ? std::string("_") : part;
}

std::string OutputFilePath(const Settings& settings, TableKind kind, std::string_view extension) {
  // Nothing is put between folder and league name, so output_folder has to end with its own
  // separator. A kind with an empty word gets the league name and extension alone.
  std::string path = settings.output_folder + settings.league;
  if (const std::string_view word = TableKindWord(kind); !word.empty()) path.append("_").append(word);
  path.append(extension);
  return path;
}

std::string RunFilePath(const Settings& settings, std::string_view extension) {
  std::string path = settings.output_folder + settings.league;
  path.append(extension);
  return path;
}

// A printer always closes its files. After an early exit the table is not
// whole, so it is dropped unclosed and the earlier file stays.
FileSink::~FileSink() = default;

void FileSink::Open(OutputFiles& files, std::string path, std::string_view encoding) {
  path_ = std::move(path);
  // Set before the file is created, so that Close also reports a failed creation.
  open_ = true;
  std::string error;
  file_ = files.Create(path_, encoding, error);
  if (!file_) error_ = error.empty() ? "the file could not be created" : error;
}

void FileSink::Write(std::string_view line) {
  // After one failed line the later ones are not tried, which keeps the first error as the one
  // reported.
  if (!file_ || !error_.empty()) return;
  std::string error;
  if (!file_->WriteLine(line, error)) error_ = error.empty() ? "the file could not be written" : error;
}

void FileSink::Close() {
  // A sink that was never opened, or is already closed, does nothing here, so a failure is
  // reported once.
  if (!open_) return;
  open_ = false;
  if (file_) {
    std::string error;
    // The file is closed even after a failed write, but an error from closing does not replace an
    // earlier one.
    if (!file_->Close(error) && error_.empty()) error_ = error.empty() ? "the file could not be written" : error;
    file_.reset();
  }
  if (!error_.empty()) {
    pane_.Print(FillArguments(Translate(language_, RANKORA_TR("Output", "Could not write %1: %2.")),
                              {PrintableText(path_), error_}));
  }
}

StandingsSinks::StandingsSinks(const Settings& settings, TableKind kind, OutputPane& pane, OutputFiles& files,
                               TableSink& published)
    : pane_(pane),
      txt_(pane, OutputLanguageOf(settings)),
      csv_(pane, OutputLanguageOf(settings)),
      csv_wanted_(On(settings.write_csv_files)),
      published_(published),
      kind_(kind),
      language_(OutputLanguageOf(settings)) {
  if (On(settings.write_txt_files)) {
    txt_.Open(files, OutputFilePath(settings, kind, ".txt"), settings.output_encoding);
  }
  // csv_wanted_ follows the switch alone: if the file cannot be created, CSV lines are still built
  // and FileSink::Write drops them.
  if (csv_wanted_) {
    csv_.Open(files, OutputFilePath(settings, kind, ".csv"), settings.output_encoding);
  }
}

// Names also stand in the running text of a line (the explanation's
// groups, the notes): no control character of theirs reaches a terminal or
// splits a row of the TXT file.
void StandingsSinks::WriteTxt(std::string_view txt_line) { WriteTxt(txt_line, txt_line); }

void StandingsSinks::WriteTxt(std::string_view pane_line, std::string_view txt_line) {
  // Only plain ASCII passes unchanged; a line with a control character or a byte from 0x80 up goes
  // through PrintableText.
  const auto printable = [](std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte >= 0x20 && byte < 0x7F;
    });
  };
  const std::string txt_escaped = printable(txt_line) ? std::string(txt_line) : PrintableText(txt_line);
  // The one-argument overload passes the same view twice, and the escaped text then serves both.
  // Just the start addresses are compared, so two different lines must not begin at the same one.
  if (pane_line.data() == txt_line.data()) {
    pane_.Print(txt_escaped);
  } else {
    pane_.Print(printable(pane_line) ? std::string(pane_line) : PrintableText(pane_line));
  }
  txt_.Write(txt_escaped);
}

void StandingsSinks::WriteTxtHeading(std::string_view txt_line) {
  WriteTxt(PaneHeading(language_, kind_, txt_line), txt_line);
}

void StandingsSinks::Write(std::string_view txt_line, std::string_view csv_line) {
  WriteTxt(txt_line);
  // The CSV line is written as given, and the published table gets nothing from this overload.
  csv_.Write(csv_line);
}

void StandingsSinks::WriteLines(std::string_view txt_line, const TableRow& row) {
  WriteTxt(txt_line);
  if (!csv_wanted_) return;
  // The line object is reused, so without Clear the cells of the previous row would stay in front.
  csv_line_.Clear();
  csv_line_.Add(row);
  csv_.Write(csv_line_.text());
}

void StandingsSinks::WriteHeading(std::string_view txt_line, const TableRow& heads) {
  WriteHeading(PaneHeading(language_, kind_, txt_line), txt_line, heads);
}

void StandingsSinks::WriteHeading(std::string_view pane_line, std::string_view txt_line, const TableRow& heads) {
  WriteTxt(pane_line, txt_line);
  if (csv_wanted_) {
    csv_line_.Clear();
    csv_line_.Add(heads);
    csv_.Write(csv_line_.text());
  }
  // The title is read here, so set_title has to come before the heading to take effect. Rows and
  // notes belong after this call.
  published_.StartTable(title_.empty() ? TableTitle(kind_) : std::string_view(title_), heads);
}

void StandingsSinks::Write(std::string_view txt_line, const TableRow& row) {
  WriteLines(txt_line, row);
  published_.AddRow(row);
}

// Nothing checks the two rows against each other; the caller has to give both the same cells in
// the same order.
void StandingsSinks::Write(std::string_view pane_line, std::string_view txt_line, const TableRow& file_row,
                           const TableRow& published_row) {
  WriteTxt(pane_line, txt_line);
  if (csv_wanted_) {
    csv_line_.Clear();
    csv_line_.Add(file_row);
    csv_.Write(csv_line_.text());
  }
  published_.AddRow(published_row);
}

void StandingsSinks::WriteNote(std::string_view note) {
  WriteTxt(note);
  published_.AddNote(note);
}

void StandingsSinks::WriteNote(std::string_view pane_note, std::string_view txt_note) {
  WriteTxt(pane_note, txt_note);
  // The published table follows the pane's language, so it takes pane_note, not the TXT text.
  published_.AddNote(pane_note);
}

void StandingsSinks::WriteAdjustmentNotes(const LeagueState& state) {
  const std::vector<std::string> english = AdjustmentNotes(state, OutputLanguage::kEnglish);
  const std::vector<std::string> translated =
      language_ == OutputLanguage::kEnglish ? english : AdjustmentNotes(state, language_);
  // The two lists are paired by index, which relies on AdjustmentNotes giving the same notes in
  // the same order for either language.
  for (std::size_t i = 0; i < english.size(); ++i) {
    WriteTxt(translated[i], english[i]);
    published_.AddNote(translated[i]);
  }
}

// No destructor does this, so the caller must call it once the last row and note are written. A
// failed TXT file is reported before a failed CSV file.
void StandingsSinks::Close() {
  txt_.Close();
  csv_.Close();
  published_.EndTable();
}

}  // namespace rankora
