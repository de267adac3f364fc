#pragma once

// Where the lines of one table go: the pane always, and the table's TXT and
// CSV files when their switches are on. A file that cannot be created or
// written costs only that file: the other sinks still get every line, and the
// pane gets one line saying which file failed and why.

#include <memory>
#include <string>
#include <string_view>

#include "core/league_state.h"
#include "core/output_language.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/csv_line.h"
#include "output/output_files.h"
#include "output/table_data.h"

namespace rankora {

/// `text` made fit to stand in a file name: every character that some file
/// system refuses there (/ \ : * ? " < > | and control characters) becomes
/// "_", as do blanks and dots at either end; "_" when nothing is left.
std::string FileNamePart(std::string_view text);

/// The path of a table's output file: the output folder, the league name,
/// "_", the kind's word and `extension` (".txt" or ".csv").
std::string OutputFilePath(const Settings& settings, TableKind kind, std::string_view extension);

/// The path of a file that holds every table of a run (the HTML page, the
/// workbook): the output folder, the league name and `extension`.
std::string RunFilePath(const Settings& settings, std::string_view extension);

/// One output file of a table, or nothing when it is not wanted.
class FileSink {
 public:
  /// Tells the pane of a failure in `language`.
  explicit FileSink(OutputPane& pane, OutputLanguage language = OutputLanguage::kEnglish)
      : pane_(pane), language_(language) {}
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;
  ~FileSink();

  void Open(OutputFiles& files, std::string path, std::string_view encoding);
  /// Writes a line unless the file is not open or has already failed.
  void Write(std::string_view line);
  /// Closes the file, then tells the pane of the first failure, if any.
  void Close();

 private:
  OutputPane& pane_;
  OutputLanguage language_;
  std::string path_;
  std::unique_ptr<OutputFile> file_;
  std::string error_;
  bool open_ = false;
};

/// The sinks of the essential, standard and full tables: the TXT file is
/// opened before the CSV file and closed before it; each line goes to the
/// pane, then the TXT file, then its counterpart to the CSV file, and its
/// cells to the published table.
class StandingsSinks {
 public:
  StandingsSinks(const Settings& settings, TableKind kind, OutputPane& pane, OutputFiles& files, TableSink& published);
  /// A line of the pane and the TXT file that has no CSV counterpart.
  void WriteTxt(std::string_view txt_line);
  /// The same line in the output language for the pane, in English for the
  /// TXT file.
  void WriteTxt(std::string_view pane_line, std::string_view txt_line);
  void Write(std::string_view txt_line, std::string_view csv_line);
  /// The published table's title in place of its kind's.
  void set_title(std::string title) { title_ = std::move(title); }
  /// The heading line, and its heads, which start the published table. The
  /// pane shows the line in the output language.
  void WriteHeading(std::string_view txt_line, const TableRow& heads);
  /// The same with the pane's line given: a heading that is a sentence.
  void WriteHeading(std::string_view pane_line, std::string_view txt_line, const TableRow& heads);
  /// A line of heads without a CSV counterpart; the pane shows it in the
  /// output language.
  void WriteTxtHeading(std::string_view txt_line);
  void Write(std::string_view txt_line, const TableRow& row);
  /// A row in two languages: the pane's line and the published cells in the
  /// output language, the TXT line and the CSV cells in English.
  void Write(std::string_view pane_line, std::string_view txt_line, const TableRow& file_row,
             const TableRow& published_row);
  /// A line under the table: to the pane, the TXT file and the published
  /// table, never to the CSV file, whose rows other programs read.
  void WriteNote(std::string_view note);
  /// The same note in the output language for the pane and the published
  /// table, in English for the TXT file.
  void WriteNote(std::string_view pane_note, std::string_view txt_note);
  /// The notes of the point adjustments: English in the TXT file, in the
  /// output language in the pane and the published table.
  void WriteAdjustmentNotes(const LeagueState& state);
  /// Closes the files and ends the published table.
  void Close();

 private:
  void WriteLines(std::string_view txt_line, const TableRow& row);

  OutputPane& pane_;
  FileSink txt_;
  FileSink csv_;
  bool csv_wanted_;
  CsvLine csv_line_;
  TableSink& published_;
  TableKind kind_;
  OutputLanguage language_;
  std::string title_;
};

}  // namespace rankora
