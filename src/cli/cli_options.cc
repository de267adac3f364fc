#include "cli/cli_options.h"

#include "core/printable_text.h"
#include "core/settings.h"

namespace rankora {

namespace {

constexpr std::string_view kUsage = "Usage: rankora-cli [--ini PATH] [--set KEY=VALUE]... [--exclude LIST] FILE\n";

constexpr std::string_view kDescription =
    "\n"
    "Makes the league tables of the cross-table FILE (a CSV file, one row per\n"
    "team) as one press of \"Create table\" in the window does: the enabled\n"
    "tables go to standard output and, as the settings ask, as TXT and CSV\n"
    "files into the folder \"Tables\" of the working directory, which is\n"
    "created when missing. The league name is FILE's name without \".csv\".\n"
    "\n"
    "Options:\n"
    "  --ini PATH       read the settings from PATH instead of rankora.ini in\n"
    "                   the working directory; no settings file is ever written\n"
    "  --set KEY=VALUE  change one stored setting (below) for this run, as the\n"
    "                   window would; may be given again, applied in order\n"
    "  --exclude LIST   move teams to the bottom: their 1-based data row\n"
    "                   numbers in FILE separated by commas, such as 5,18\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Exit status: 0 the tables were made, 1 FILE could not be read (the report\n"
    "is on standard output), 2 bad arguments, 3 any other failure, 4 the tables\n"
    "were made but some TXT or CSV file could not be written (each is named on\n"
    "standard output; every other file was written, and a file that could not\n"
    "be written keeps its earlier content).\n"
    "\n"
    "Settings, by section, with their defaults (flags are on only when 1).\n"
    "A point-system radio of the window sets punkty_za_zwyciestwo and the\n"
    "eight national flags together; here each is set on its own, such as\n"
    "--set punkty_za_zwyciestwo=2 --set system_polski=1 for the Polish one.\n";

struct KeyMeaning {
  std::string_view key;
  std::string_view meaning;
};

constexpr KeyMeaning kMeanings[] = {
    {"punkty_za_zwyciestwo", "points for a win in the chosen point system"},
    {"system_polski", "Polish point system"},
    {"system_albanski", "Albanian point system"},
    {"system_bulgarski", "Bulgarian point system"},
    {"system_francuski", "French point system"},
    {"system_grecki", "Greek point system"},
    {"system_iracki", "Iraqi point system"},
    {"system_irlandzki", "Irish point system"},
    {"system_radziecki", "Soviet point system with a draw limit"},
    {"limit_remisow", "the draw limit of the Soviet system"},
    {"liczba_punktow", "basic ranking rule: points"},
    {"srednia_punktow", "basic ranking rule: points per game"},
    {"iloraz_punktow", "basic ranking rule: points ratio"},
    {"kryterium_meczow_bezposrednich", "head-to-head tie-breaker"},
    {"kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie",
     "head-to-head only when all games among the tied teams have been played"},
    {"powtarzaj_kryterium_meczow_bezposrednich", "head-to-head repeated for a smaller tied subset"},
    {"kryterium_ilorazu_bramek", "goal average"},
    {"kryterium_roznicy_bramek", "goal difference"},
    {"kryterium_bramek_zdobytych", "goals scored"},
    {"kryterium_liczby_zwyciestw", "wins"},
    {"kryterium_liczby_zwyciestw_na_wyjezdzie", "away wins"},
    {"kryterium_rankingu", "additional ranking given in the file"},
    {"kryterium_losowania", "drawing lots"},
    {"kryterium_roznicy_bramek_w_minitabelce_dla_2", "mini-table of a group of two teams: goal difference"},
    {"kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_2", "mini-table of two teams: away goals"},
    {"kryterium_bramek_zdobytych_w_minitabelce_dla_2", "mini-table of two teams: goals scored"},
    {"kryterium_roznicy_bramek_w_minitabelce_dla_3", "mini-table of three or more teams: goal difference"},
    {"kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_3", "mini-table of three or more teams: away goals"},
    {"kryterium_bramek_zdobytych_w_minitabelce_dla_3", "mini-table of three or more teams: goals scored"},
    {"wynik_jako_tabela_istotna", "print the essential table"},
    {"wynik_jako_tabela_standardowa", "print the standard table"},
    {"wynik_jako_tabela_pelna", "print the full table"},
    {"wynik_jako_posortowana_tabela_krzyzowa", "print the cross-table sorted by positions"},
    {"zapis_wyniku_do_pliku_txt", "write every printed table also as a TXT file"},
    {"zapis_wyniku_do_pliku_csv", "write every printed table also as a CSV file"},
    {"separator_wyniku", "separates the two scores inside a result cell"},
    {"oznaczenie_walkowera", "mark that makes a result a forfeit"},
    {"separator_danych_w_pliku_csv_z_danymi", "field separator of the cross-table file"},
    {"pomin_1_linie_w_pliku_csv_z_danymi", "the file's first line holds headings and is skipped"},
    {"pomin_1_kolumne_w_pliku_csv_z_danymi",
     "the file's first column holds ranks and is dropped (team names stand in the second)"},
    {"kodowanie_znakow", "text encoding of the cross-table file"},
    {"takie_samo_kodowanie_wynikowe", "the output files use the input encoding as well"},
};

std::string_view MeaningOf(std::string_view key) {
  for (const KeyMeaning& entry : kMeanings) {
    if (entry.key == key) return entry.meaning;
  }
  return {};
}

// Arguments may hold any bytes; the message stays one line of UTF-8.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += PrintableText(text);
  quoted += '"';
  return quoted;
}

// "--name VALUE" or "--name=VALUE". Returns false when `arg` is not `name`;
// an error is set when it is but its value is missing.
bool TakeValue(std::string_view name, const std::vector<std::string_view>& args, std::size_t& i, std::string& value,
               std::string& error) {
  const std::string_view arg = args[i];
  if (arg.substr(0, name.size()) != name) return false;
  if (arg.size() == name.size()) {
    if (i + 1 >= args.size()) {
      error = std::string(name) + " needs a value (see rankora-cli --help)";
      return true;
    }
    value = args[++i];
    return true;
  }
  if (arg[name.size()] != '=') return false;
  value = arg.substr(name.size() + 1);
  return true;
}

bool TakeSetting(const std::string& text, CliOptions& options, std::string& error) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    error = "--set " + Quoted(text) + " is not KEY=VALUE";
    return false;
  }
  options.changes.push_back({text.substr(0, equals), text.substr(equals + 1)});
  return true;
}

bool TakeFile(std::string_view arg, CliOptions& options, std::string& error) {
  if (!options.file.empty()) {
    error = "unexpected argument " + Quoted(arg) + " after the file " + Quoted(options.file);
    return false;
  }
  if (arg.empty()) {
    error = "the file name is empty";
    return false;
  }
  options.file = arg;
  return true;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string_view>& args, CliOptions& options, std::string& error) {
  error.clear();
  bool only_files = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string value;
    if (only_files || arg == "-" || arg.substr(0, 1) != "-") {
      if (!TakeFile(arg, options, error)) return false;
    } else if (arg == "--") {
      only_files = true;
    } else if (arg == "--help" || arg == "-h") {
      options.action = CliOptions::Action::kHelp;
      return true;
    } else if (arg == "--version") {
      options.action = CliOptions::Action::kVersion;
      return true;
    } else if (TakeValue("--ini", args, i, value, error)) {
      if (!error.empty()) return false;
      options.ini_path = value;
      options.ini_given = true;
    } else if (TakeValue("--set", args, i, value, error)) {
      if (!error.empty() || !TakeSetting(value, options, error)) return false;
    } else if (TakeValue("--exclude", args, i, value, error)) {
      if (!error.empty()) return false;
      options.excluded = value;
    } else {
      error = "unknown option " + Quoted(arg) + " (see rankora-cli --help)";
      return false;
    }
  }
  if (options.file.empty()) {
    error = "no cross-table file given (see rankora-cli --help)";
    return false;
  }
  return true;
}

std::string HelpText() {
  std::string text(kUsage);
  text += kDescription;
  std::string_view section;
  for (const SettingKey& key : StoredSettingKeys()) {
    if (key.section != section) {
      section = key.section;
      text += "\n  [" + std::string(section) + "]\n";
    }
    text += "    " + std::string(key.key) + " = " + std::string(key.default_text) + "\n";
    text += "        " + std::string(MeaningOf(key.key)) + "\n";
  }
  return text;
}

std::string VersionText() { return std::string("rankora-cli ") + RANKORA_VERSION + "\n"; }

}  // namespace rankora
