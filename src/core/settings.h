#pragma once

// Every user setting of Rankora, held once by the program's top level and
// passed by reference to whatever needs it. The stored settings take their
// defaults, keys and meanings from the settings registry; a flag is on only
// when it holds exactly 1 (a hand-edited file may hold anything else).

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

/// A number of points given to or taken from one team, whatever its results.
struct PointAdjustment {
  std::string team;         ///< the team's name as the league file has it
  std::int64_t points = 0;  ///< added to the team's points; negative for a deduction
  std::string reason;       ///< why, for the notes under the tables; may be empty
  std::string date;         ///< "YYYY-MM-DD" from which it counts, or empty; every adjustment counts for now
  bool operator==(const PointAdjustment&) const = default;
};

/// Whether `date` is empty or a real day written YYYY-MM-DD.
bool IsAdjustmentDate(std::string_view date);

enum class FrontEnd { kWindow, kCommandLine };

struct Settings {
  /// Every stored setting at its registry default; the league unset.
  Settings();

  // Point system.
  std::int64_t points_for_win;    ///< points for a win before any national bonus; may be any whole number
  std::int64_t polish_system;     ///< flag: +1 to the winner, -1 to the loser of a win by 3 or more, forfeits excepted
  std::int64_t albanian_system;   ///< flag: +1 for an away win; ratios weigh home and away games apart
  std::int64_t bulgarian_system;  ///< flag: -1 each for a goalless draw
  std::int64_t french_system;     ///< flag: +1 to each side that scores 3 or more goals
  std::int64_t greek_system;      ///< flag: +1 to the loser of a match played, and to both sides of a draw
  std::int64_t iraqi_system;      ///< flag: +1 for a win by 3 or more
  std::int64_t irish_system;      ///< flag: +1 for an away win or an away draw; ratios weigh home and away apart
  std::int64_t soviet_system;     ///< flag: draws beyond draw_limit earn nothing
  std::int64_t draw_limit;        ///< the Soviet system's draws that still score, base draws included

  // Basic ranking rule: the first flag that is on decides; none on ranks by points.
  std::int64_t rank_by_points;           ///< flag
  std::int64_t rank_by_points_per_game;  ///< flag
  std::int64_t rank_by_points_ratio;     ///< flag: points over the most the games could give

  // Tie-breakers, applied in the order of tie_order.
  std::int64_t head_to_head;                     ///< flag: mini-table of the tied teams' games among themselves
  std::int64_t head_to_head_only_when_complete;  ///< flag: the mini-table counts only when every pair met twice
  std::int64_t repeat_head_to_head;              ///< flag: a smaller group still tied gets a mini-table of its own
  std::int64_t by_goal_average;                  ///< flag
  std::int64_t by_goal_difference;               ///< flag
  std::int64_t by_goals_scored;                  ///< flag
  std::int64_t by_wins;                          ///< flag
  std::int64_t by_away_wins;                     ///< flag
  std::int64_t by_ranking;                       ///< flag: the ranking column of the file, higher first
  std::int64_t by_lots;                          ///< flag: lots drawn afresh for every run
  /// Mini-table criteria after its points: element 0 serves a tied group of
  /// two teams, element 1 a group of three or more. Flags.
  std::array<std::int64_t, 2> mini_by_goal_difference;
  std::array<std::int64_t, 2> mini_by_away_goals;
  std::array<std::int64_t, 2> mini_by_goals_scored;
  /// The tie-breakers in the order they apply, as names separated by commas
  /// (core/tie_criteria.h reads it); a listed criterion whose flag is off is
  /// skipped. Always a readable list: the load and every change refuse others.
  std::string tie_order;
  /// The criteria after the basic rule that order the teams of one place
  /// across the groups, in the same form as tie_order; always readable.
  std::string across_groups_order;

  // Tables printed and files written.
  std::int64_t show_essential_table;  ///< flag
  std::int64_t show_standard_table;   ///< flag
  std::int64_t show_full_table;       ///< flag
  std::int64_t show_cross_table;      ///< flag: the cross-table sorted by positions
  std::int64_t write_txt_files;       ///< flag: each printed table also as a TXT file
  std::int64_t write_csv_files;       ///< flag: each printed table also as a CSV file
  std::int64_t show_tie_explanation;  ///< flag: the explanation of every tie broken
  std::int64_t write_html_file;       ///< flag: the printed tables also as one HTML page
  std::int64_t write_xlsx_file;       ///< flag: the printed tables also as an Excel workbook
  std::int64_t show_progress_table;   ///< flag: positions and points round by round, and form
  std::int64_t show_place_ranking;    ///< flag: the teams of one place of every group ranked together
  std::int64_t ranked_place;          ///< that place, 1-based; below 1 makes no ranking
  std::int64_t qualifying_count;      ///< how many of that ranking qualify; 0 marks none
  /// Only the games against the teams placed 1 to this in their group count
  /// in that ranking (groups of unequal size); 0 counts every game.
  std::int64_t count_only_top;
  /// The league's name in the headings, the page, the print and the
  /// workbook; blank for the name the league file gives, or its file name.
  std::string league_title;
  /// The zones of the final places, "FROM-TO:LABEL" items separated by
  /// commas (core/table_zones.h reads it); empty for none. Always a
  /// readable list: the load and every change refuse others.
  std::string table_zones;
  /// What a person reads (the pane, the explanation, the page and the
  /// workbook) is in this language: "en" or "pl" (core/output_language.h).
  std::string output_language;
  std::int64_t write_json_file;  ///< flag: the tables also as one JSON document (Tables/<league>.json)

  // The cross-table file.
  std::string result_separator;           ///< between the two scores of a result; may be empty or longer
  std::string forfeit_mark;               ///< marks a forfeit result; empty marks none
  std::string data_separator;             ///< cell separator; must be one character to read
  std::int64_t skip_first_row;            ///< flag: the first row holds headings
  std::int64_t skip_first_column;         ///< flag: the first column holds ranks, names the second
  std::string input_encoding;             ///< an encoding name; "utf-8-sig" drops one byte-order mark
  std::int64_t same_encoding_for_output;  ///< flag: output files in input_encoding too

  // Stored in a section of their own, as numbered entries.
  std::vector<PointAdjustment> adjustments;  ///< in the order entered; applied after the league is read

  // Not stored in the settings file.
  std::string output_encoding = "utf-8";      ///< derived by DeriveOutputEncoding
  std::string output_folder = "Tables/";      ///< ends in "/"
  std::string league;                         ///< the league name: the file name without ".csv", ".txt" or ".json"
  std::string league_file;                    ///< the chosen file; empty for none
  std::vector<std::int64_t> moved_to_bottom;  ///< team numbers + 1, as typed; may name a team twice
  /// The program the user works in, whose own words a message uses to say
  /// where a setting is changed.
  FrontEnd front_end = FrontEnd::kWindow;
};

/// A flag counts as on only when it holds exactly 1.
inline bool On(std::int64_t flag) { return flag == 1; }

/// Under the Irish or the Albanian system an away win is worth more, so games
/// as host and as guest are counted apart.
inline bool HomeAwayGames(const Settings& settings) {
  return On(settings.irish_system) || On(settings.albanian_system);
}

/// Sets output_encoding from input_encoding and same_encoding_for_output.
void DeriveOutputEncoding(Settings& settings);

/// The text with ASCII capitals made small. Every key the program knows is
/// ASCII, and a foreign key with other letters keeps its bytes.
std::string LowerAscii(std::string_view text);

/// The text without the blanks (spaces, tabs, line breaks) at its ends.
std::string_view TrimBlanks(std::string_view text);

/// Reads an optional sign and decimal digits, blanks around them allowed.
/// Fails (returns false) on anything else, and on a value that does not fit.
bool ParseWholeNumber(std::string_view text, std::int64_t& value);

}  // namespace rankora
