#include "run/create_tables.h"

#include <filesystem>
#include <system_error>

#include "output/cross_table.h"
#include "output/essential_table.h"
#include "output/standard_tables.h"
#include "run/table_run.h"

namespace rankora {

namespace {

using Printer = void (*)(const Settings&, const LeagueState&, const ColumnWidths&, OutputPane&, OutputFiles&);

struct EnabledTable {
  std::int64_t Settings::*flag;
  Printer print;
};

// In the order the tables are printed.
constexpr EnabledTable kTables[] = {
    {&Settings::show_essential_table, &PrintEssentialTable},
    {&Settings::show_standard_table, &PrintStandardTable},
    {&Settings::show_full_table, &PrintFullTable},
    {&Settings::show_cross_table, &PrintCrossTable},
};

}  // namespace

bool CreateTables(const Settings& settings, LeagueState& state, ColumnWidths& widths, OutputPane& pane,
                  OutputFiles& files) {
  if (!RunTable(settings, state, pane)) return false;
  MeasureColumnWidths(settings, state, widths);
  for (const EnabledTable& table : kTables) {
    if (!On(settings.*table.flag)) continue;
    pane.Print("");
    pane.Print(settings.league);
    table.print(settings, state, widths, pane, files);
  }
  return true;
}

std::size_t EnabledTableCount(const Settings& settings) {
  std::size_t count = 0;
  for (const EnabledTable& table : kTables) count += On(settings.*table.flag) ? 1 : 0;
  return count;
}

bool EnsureOutputFolder(const Settings& settings, std::string& error) {
  std::filesystem::path folder(settings.output_folder);
  // "Tables/" names the folder itself; asked with its slash, a file of that
  // name would look absent.
  if (!folder.has_filename()) folder = folder.parent_path();
  std::error_code code;
  // Whatever already stands under that name is left alone; writing a table
  // into it then fails and says so.
  if (std::filesystem::exists(folder, code) || std::filesystem::is_symlink(folder, code)) return true;
  std::filesystem::create_directories(folder, code);
  if (code) {
    error = "Could not create the folder " + settings.output_folder + ": " + code.message() + ".";
    return false;
  }
  return true;
}

}  // namespace rankora
