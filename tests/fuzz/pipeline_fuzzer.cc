// Fuzz target: the whole "Create table" sequence, settings included. The
// input is a settings file, a line "#csv" and the bytes of a cross-table
// file; an input without that line is a cross-table read with the default
// settings. A foreign key "exclude" in a section "Fuzz" lists the teams
// moved to the bottom. The run must end in tables or in a reading report,
// and every line it prints or writes must be valid UTF-8. The cross-table's
// coded grid must print what the cell-by-cell one prints.

#include <memory>
#include <string>
#include <vector>

#include "core/front_end_rules.h"
#include "core/league_state.h"
#include "core/settings_file.h"
#include "fuzz_support.h"
#include "output/column_widths.h"
#include "output/cross_table.h"
#include "output/output_files.h"
#include "output/table_data.h"
#include "run/create_tables.h"

namespace {

using rankora::fuzzing::Check;
using rankora::fuzzing::FuzzEntry;
using rankora::fuzzing::IsUtf8;
using rankora::fuzzing::LeagueFile;
using rankora::fuzzing::SplitInput;

class CheckedPane : public rankora::OutputPane {
 public:
  void Print(std::string_view line) override { Check(IsUtf8(line), "a pane line is not UTF-8"); }
};

class CheckedFile : public rankora::OutputFile {
 public:
  bool WriteLine(std::string_view line, std::string&) override {
    Check(IsUtf8(line), "a file line is not UTF-8");
    return true;
  }
  bool Close(std::string&) override { return true; }
};

// Files in memory; as on disk, an encoding that cannot be written fails.
class CheckedFiles : public rankora::OutputFiles {
 public:
  std::unique_ptr<rankora::OutputFile> Create(const std::string&, std::string_view encoding,
                                              std::string& error) override {
    std::string bytes;
    if (!rankora::EncodeText("\n", encoding, bytes, error)) return nullptr;
    return std::make_unique<CheckedFile>();
  }
};

// Every line printed or written, in order, each file's lines after its path.
class Lines : public rankora::OutputPane, public rankora::OutputFiles {
 public:
  class File : public rankora::OutputFile {
   public:
    explicit File(std::vector<std::string>& lines) : lines_(lines) {}
    bool WriteLine(std::string_view line, std::string&) override {
      lines_.emplace_back(line);
      return true;
    }
    bool Close(std::string&) override { return true; }

   private:
    std::vector<std::string>& lines_;
  };

  void Print(std::string_view line) override { lines.emplace_back(line); }
  std::unique_ptr<rankora::OutputFile> Create(const std::string& path, std::string_view, std::string&) override {
    lines.push_back("file " + path);
    return std::make_unique<File>(lines);
  }
  std::vector<std::string> lines;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const LeagueFile league_file;
  std::string_view ini;
  std::string_view csv;
  SplitInput(std::string_view(reinterpret_cast<const char*>(data), size), ini, csv);
  rankora::Settings settings;
  rankora::SettingsImage image;
  rankora::LoadSettingsText(ini, settings, image);
  // As rankora-cli makes the tables from a settings file.
  rankora::CountTickedFlagsAsOn(settings, image);
  rankora::ParseExcludedTeams(FuzzEntry(image, "exclude"), settings.moved_to_bottom);
  settings.league = "league";
  settings.league_file = league_file.Write(csv);
  rankora::RunTables tables;
  rankora::LeagueState& state = tables.league;
  rankora::ColumnWidths widths;
  CheckedPane pane;
  CheckedFiles files;
  if (!rankora::CreateTables(settings, rankora::RunRequest(), tables, widths, pane, files).made) return 0;
  Lines coded;
  Lines cell_by_cell;
  rankora::NoTableSink no_table;
  rankora::PrintCrossTable(settings, state, widths, coded, coded, no_table);
  rankora::PrintCrossTableCellByCell(settings, state, cell_by_cell, cell_by_cell, no_table);
  Check(coded.lines == cell_by_cell.lines, "the coded cross-table differs from the cell-by-cell one");
  return 0;
}
