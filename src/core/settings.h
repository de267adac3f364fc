#pragma once

// Every user setting of Rankora, held once by the program's top level and
// passed by reference to whatever needs it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rankora {

/// The nine encodings that have a radio of their own in the window, in order.
inline constexpr std::array<std::string_view, 9> kListedEncodings = {"utf-8-sig",    "windows-1250", "iso-8859-2",
                                                                     "mac_latin2",   "iso-8859-1",   "windows-1251",
                                                                     "windows-1252", "windows-1257", "ascii"};

struct Settings {
  // [System punktacji]
  std::int64_t points_for_win = 3;
  std::int64_t polish_system = 0;
  std::int64_t albanian_system = 0;
  std::int64_t bulgarian_system = 0;
  std::int64_t french_system = 0;
  std::int64_t greek_system = 0;
  std::int64_t iraqi_system = 0;
  std::int64_t irish_system = 0;
  std::int64_t soviet_system = 0;
  std::int64_t draw_limit = 10;

  // [Kryteria]
  std::int64_t rank_by_points = 1;
  std::int64_t rank_by_points_per_game = 0;
  std::int64_t rank_by_points_ratio = 0;
  std::int64_t head_to_head = 1;
  std::int64_t head_to_head_only_when_complete = 1;
  std::int64_t repeat_head_to_head = 0;
  std::int64_t by_goal_average = 0;
  std::int64_t by_goal_difference = 1;
  std::int64_t by_goals_scored = 1;
  std::int64_t by_wins = 1;
  std::int64_t by_away_wins = 1;
  std::int64_t by_ranking = 0;
  std::int64_t by_lots = 0;
  // Mini-table criteria: element 0 serves a tied group of two teams,
  // element 1 a group of three or more.
  std::array<std::int64_t, 2> mini_by_goal_difference = {1, 1};
  std::array<std::int64_t, 2> mini_by_away_goals = {0, 0};
  std::array<std::int64_t, 2> mini_by_goals_scored = {0, 0};

  // [Tabele]
  std::int64_t show_essential_table = 1;
  std::int64_t show_standard_table = 1;
  std::int64_t show_full_table = 1;
  std::int64_t show_cross_table = 0;
  std::int64_t write_txt_files = 1;
  std::int64_t write_csv_files = 1;

  // [Oznaczenia]
  std::string result_separator = "-";
  std::string forfeit_mark = "*";
  std::string data_separator = ";";
  std::int64_t skip_first_row = 0;
  std::int64_t skip_first_column = 0;
  std::string input_encoding = "utf-8-sig";
  std::int64_t same_encoding_for_output = 0;

  // Not stored in the settings file.
  std::string output_encoding = "utf-8";
  std::string output_folder = "Tables/";
  std::string league;
  std::string league_file;
  std::vector<std::int64_t> moved_to_bottom;
};

/// A flag counts as on only when it holds exactly 1.
inline bool On(std::int64_t flag) { return flag == 1; }

/// Under the Irish or the Albanian system an away win is worth more, so games
/// as host and as guest are counted apart.
inline bool HomeAwayGames(const Settings& settings) {
  return On(settings.irish_system) || On(settings.albanian_system);
}

/// Sets output_encoding from input_encoding and
/// same_encoding_for_output.
void DeriveOutputEncoding(Settings& settings);

// The 42 stored keys, in the order the settings file reads and writes them.
enum class SettingKind { kInteger, kText };

struct SettingKey {
  std::string_view section;
  std::string_view key;
  SettingKind kind;
  std::string_view default_text;
};

/// The four sections in their fixed order.
inline constexpr std::array<std::string_view, 4> kSettingSections = {
    "System punktacji", "Kryteria", "Tabele", "Oznaczenia"};

/// The 42 stored keys with their sections and defaults, in file order.
const std::vector<SettingKey>& StoredSettingKeys();

/// The text with ASCII capitals made small. Every key the program knows is
/// ASCII, and a foreign key with other letters keeps its bytes.
std::string LowerAscii(std::string_view text);

/// The stored key of that name (exact, lower case), or nullptr.
const SettingKey* FindSettingKey(std::string_view key);

/// The integer field a key names (a mini-table key names one element of
/// its pair), or nullptr for a text key.
std::int64_t* IntegerField(Settings& settings, std::string_view key);
const std::int64_t* IntegerField(const Settings& settings, std::string_view key);

/// The text field a key names, or nullptr for an integer key.
std::string* TextField(Settings& settings, std::string_view key);
const std::string* TextField(const Settings& settings, std::string_view key);

/// The text without the blanks (spaces, tabs, line breaks) at its ends.
std::string_view TrimBlanks(std::string_view text);

/// Reads an optional sign and decimal digits, blanks around them allowed.
/// Fails (returns false) on anything else, and on a value that does not fit.
bool ParseWholeNumber(std::string_view text, std::int64_t& value);

}  // namespace rankora
