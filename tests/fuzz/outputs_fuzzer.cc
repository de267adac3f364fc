// Fuzz target: every file a run writes, read back as the programs that open
// them would. The input is a settings file, a line "#csv" and the bytes of a
// league file, as for the pipeline target, with every table and every file
// switched on; the section "Fuzz" may name teams moved to the bottom
// ("exclude") and the team the charts highlight ("highlight"). After a run
// that makes the standings, the HTML page's tags must balance, each SVG
// chart (alone or inline) and each XML part of the workbook must be
// well-formed, each CSV file must re-read to the cells of its table, and
// the folder must hold no file but the tables.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/front_end_rules.h"
#include "core/league_state.h"
#include "core/settings_file.h"
#include "core/text_encoding.h"
#include "fuzz_support.h"
#include "input/csv_splitter.h"
#include "output/column_widths.h"
#include "output/cross_table.h"
#include "output/essential_table.h"
#include "output/output_files.h"
#include "output/progress_table.h"
#include "output/standard_tables.h"
#include "output/table_data.h"
#include "output/tie_explanation.h"
#include "published_checks.h"
#include "run/create_tables.h"

namespace {

namespace fs = std::filesystem;
using rankora::fuzzing::Check;

// A folder of its own for each process: the league file, and the output
// folder that each input starts empty.
class Workspace {
 public:
  Workspace()
      : root_(fs::temp_directory_path() / ("rankora-fuzz-outputs-" + std::to_string(::getpid()))),
        league_(root_ / "league.csv") {
    fs::create_directories(root_);
  }
  ~Workspace() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  fs::path tables() const { return root_ / "Tables"; }
  std::string StartInput(std::string_view league_bytes) const {
    std::error_code ignored;
    fs::remove_all(tables(), ignored);
    return league_.Write(league_bytes);
  }

 private:
  fs::path root_;
  rankora::fuzzing::LeagueFile league_;
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void SwitchEverythingOn(rankora::Settings& settings) {
  for (std::int64_t rankora::Settings::*flag :
       {&rankora::Settings::show_essential_table, &rankora::Settings::show_standard_table,
        &rankora::Settings::show_full_table, &rankora::Settings::show_cross_table,
        &rankora::Settings::show_tie_explanation, &rankora::Settings::show_progress_table,
        &rankora::Settings::write_txt_files, &rankora::Settings::write_csv_files, &rankora::Settings::write_html_file,
        &rankora::Settings::write_xlsx_file}) {
    settings.*flag = 1;
  }
}

// The cells each table's CSV file must hold, in the order its printer
// publishes them, names guarded against formulas as the CSV file guards them.
class ExpectedCells final : public rankora::TableSink {
 public:
  void StartTable(std::string_view, const rankora::TableRow& heads) override { AddRow(heads); }
  void AddRow(const rankora::TableRow& row) override {
    std::vector<std::string>& record = records.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) {
      const rankora::Cell cell = row[i];
      const bool formula = cell.kind == rankora::CellKind::kName && !cell.csv.empty() &&
                           std::string_view("=+-@\t\r").find(cell.csv.front()) != std::string_view::npos;
      record.push_back((formula ? "'" : "") + std::string(cell.csv));
    }
  }
  void EndTable() override {}
  std::vector<std::vector<std::string>> records;
};

// Keeps only the paths of the CSV files a printer starts.
class CsvPaths final : public rankora::OutputFiles {
 public:
  std::unique_ptr<rankora::OutputFile> Create(const std::string& path, std::string_view, std::string& error) override {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".csv") == 0) paths.push_back(path);
    rankora::DiscardedFiles discarded;
    return discarded.Create(path, "utf-8", error);
  }
  std::vector<std::string> paths;
};

// A cell as the file holds it after the output encoding: what the encoding
// lacks becomes "?", and the dash of the tables a hyphen.
std::string AsWritten(const std::string& cell, const std::string& encoding) {
  if (rankora::IsUtf8Encoding(encoding)) return cell;
  std::string bytes;
  std::string cause;
  std::string dash;
  rankora::EncodeText("\u2014", encoding, dash, cause);
  std::string text = cell;
  if (dash.find('?') != std::string::npos) {
    for (std::size_t at = text.find("\u2014"); at != std::string::npos; at = text.find("\u2014", at)) {
      text.replace(at, 3, "-");
    }
  }
  std::string decoded;
  Check(rankora::EncodeText(text, encoding, bytes, cause) && rankora::DecodeText(bytes, encoding, decoded, cause),
        "a cell does not encode and decode in the output encoding");
  return decoded;
}

std::vector<std::vector<std::string>> ReadCsv(const std::string& path, const std::string& encoding) {
  std::string text;
  std::string cause;
  Check(rankora::DecodeText(ReadBytes(path), encoding, text, cause), "a CSV file does not decode");
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::vector<std::string>> records;
  rankora::CsvCursor cursor(text, ";");
  std::string copy;
  while (cursor.StartRecord()) {
    std::vector<std::string>& record = records.emplace_back();
    while (cursor.HasCell()) record.emplace_back(cursor.NextCell(copy));
  }
  return records;
}

std::string Joined(const std::vector<std::string>& cells) {
  std::string text;
  for (const std::string& cell : cells) text += "[" + cell + "]";
  return text;
}

// Says where a CSV file and its table part, for the one who reads the finding.
void ReportDifference(const std::string& path, const std::vector<std::vector<std::string>>& read,
                      const std::vector<std::vector<std::string>>& expected) {
  std::fprintf(stderr, "%s: %zu records read, %zu expected\n", path.c_str(), read.size(), expected.size());
  for (std::size_t i = 0; i < std::max(read.size(), expected.size()); ++i) {
    const std::vector<std::string> none;
    const std::vector<std::string>& a = i < read.size() ? read[i] : none;
    const std::vector<std::string>& b = i < expected.size() ? expected[i] : none;
    if (a == b) continue;
    std::fprintf(stderr, "record %zu read:     %s\nrecord %zu expected: %s\n", i, Joined(a).c_str(), i,
                 Joined(b).c_str());
    return;
  }
}

using Printer = void (*)(const rankora::Settings&, const rankora::LeagueState&, const rankora::ColumnWidths&,
                         rankora::OutputPane&, rankora::OutputFiles&, rankora::TableSink&);

// Prints each table again, keeping its cells, and reads its CSV file back.
// The CSV files are English whatever the output language, so the cells they
// must hold are those an English run publishes.
void CheckCsvFiles(const rankora::Settings& run_settings, const rankora::LeagueState& state,
                   const rankora::ColumnWidths& widths, const rankora::CountingFiles& written) {
  rankora::Settings settings = run_settings;
  settings.output_language = "en";
  for (const Printer print :
       {&rankora::PrintEssentialTable, &rankora::PrintTieExplanation, &rankora::PrintStandardTable,
        &rankora::PrintFullTable, &rankora::PrintCrossTable, &rankora::PrintProgressTable}) {
    rankora::SilentPane pane;
    CsvPaths files;
    ExpectedCells expected;
    print(settings, state, widths, pane, files, expected);
    if (files.paths.empty()) continue;
    Check(files.paths.size() == 1, "a table has more than one CSV file");
    if (!fs::exists(files.paths.front())) {
      Check(written.failed() > 0, "a CSV file is missing, and no failure was reported");
      continue;
    }
    for (std::vector<std::string>& record : expected.records) {
      for (std::string& cell : record) cell = AsWritten(cell, settings.output_encoding);
    }
    const std::vector<std::vector<std::string>> read = ReadCsv(files.paths.front(), settings.output_encoding);
    if (read != expected.records) ReportDifference(files.paths.front(), read, expected.records);
    Check(read == expected.records, "a CSV file does not re-read to the cells of its table");
  }
}

void CheckPublishedFile(const fs::path& path) {
  const std::string extension = path.extension().string();
  if (extension == ".txt" || extension == ".csv") return;
  const std::string bytes = ReadBytes(path);
  std::string fault;
  if (extension == ".html") {
    Check(rankora::fuzzing::IsUtf8(bytes), "the page is not UTF-8");
    fault = rankora::fuzzing::CheckHtmlTags(bytes);
  } else if (extension == ".svg") {
    fault = rankora::fuzzing::CheckXml(bytes, "svg");
  } else if (extension == ".xlsx") {
    fault = rankora::fuzzing::CheckWorkbook(bytes);
  } else {
    fault = "a file that is no table: " + path.filename().string();
  }
  if (!fault.empty()) std::fprintf(stderr, "%s: %s\n", path.c_str(), fault.c_str());
  Check(fault.empty(), "a published file does not read back");
}

// The page and the workbook are there, unless the pane says why not.
void CheckWritten(const fs::path& path, const rankora::RecordingPane& pane) {
  if (fs::exists(path)) return;
  const std::string name = path.filename().string();
  const bool reported = std::any_of(pane.lines.begin(), pane.lines.end(),
                                    [&](const std::string& line) { return line.find(name) != std::string::npos; });
  if (!reported) {
    for (const std::string& line : pane.lines) std::fprintf(stderr, "pane: %s\n", line.c_str());
  }
  Check(reported, "the page or the workbook is missing, and the pane does not say why");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Workspace workspace;
  std::string_view ini;
  std::string_view league;
  rankora::fuzzing::SplitInput(std::string_view(reinterpret_cast<const char*>(data), size), ini, league);
  rankora::Settings settings;
  rankora::SettingsImage image;
  rankora::LoadSettingsText(ini, settings, image);
  rankora::CountTickedFlagsAsOn(settings, image);
  rankora::ParseExcludedTeams(rankora::fuzzing::FuzzEntry(image, "exclude"), settings.moved_to_bottom);
  rankora::RunRequest request;
  request.highlight = rankora::fuzzing::FuzzEntry(image, "highlight");
  SwitchEverythingOn(settings);
  settings.league = "league";
  settings.league_file = workspace.StartInput(league);
  settings.output_folder = workspace.tables().string() + "/";
  rankora::RunTables tables;
  rankora::LeagueState& state = tables.league;
  rankora::ColumnWidths widths;
  rankora::RecordingPane pane;
  std::string error;
  Check(rankora::EnsureOutputFolder(settings, error), "the output folder could not be made");
  rankora::DiskOutputFiles disk;
  rankora::CountingFiles files(disk);
  if (!rankora::CreateTables(settings, request, tables, widths, pane, files, "2026-01-01").made) return 0;
  CheckWritten(workspace.tables() / "league.html", pane);
  CheckWritten(workspace.tables() / "league.xlsx", pane);
  for (const fs::directory_entry& entry : fs::directory_iterator(workspace.tables())) {
    CheckPublishedFile(entry.path());
  }
  CheckCsvFiles(settings, state, widths, files);
  return 0;
}
