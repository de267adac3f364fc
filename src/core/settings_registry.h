#pragma once

// The settings registry: one row per stored setting, in the order the
// settings file reads and writes them. Everything that names a stored key
// (the settings file, rankora-cli's --set and --help, the window's check
// boxes, the manual's table of keys) reads it from here, so the Polish keys
// of the file format appear in this file alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace rankora {

/// How a stored setting is shown and typed.
enum class SettingKind {
  kCheckBox,     ///< a flag of its own
  kRadioFlag,    ///< a flag set together with the others of its radio group
  kWholeNumber,  ///< any whole number that fits 64 bits
  kText,         ///< any text on one line
};

/// Every stored setting, in file order.
enum class SettingId {
  kPointsForWin,
  kPolishSystem,
  kAlbanianSystem,
  kBulgarianSystem,
  kFrenchSystem,
  kGreekSystem,
  kIraqiSystem,
  kIrishSystem,
  kSovietSystem,
  kDrawLimit,
  kRankByPoints,
  kRankByPointsPerGame,
  kRankByPointsRatio,
  kHeadToHead,
  kHeadToHeadOnlyWhenComplete,
  kRepeatHeadToHead,
  kByGoalAverage,
  kByGoalDifference,
  kByGoalsScored,
  kByWins,
  kByAwayWins,
  kByRanking,
  kByLots,
  kMiniByGoalDifferenceFor2,
  kMiniByAwayGoalsFor2,
  kMiniByGoalsScoredFor2,
  kMiniByGoalDifferenceFor3,
  kMiniByAwayGoalsFor3,
  kMiniByGoalsScoredFor3,
  kTieOrder,
  kAcrossGroupsOrder,
  kShowEssentialTable,
  kShowStandardTable,
  kShowFullTable,
  kShowCrossTable,
  kWriteTxtFiles,
  kWriteCsvFiles,
  kShowTieExplanation,
  kWriteHtmlFile,
  kWriteXlsxFile,
  kShowProgressTable,
  kShowPlaceRanking,
  kRankedPlace,
  kQualifyingCount,
  kCountOnlyTop,
  kLeagueTitle,
  kTableZones,
  kOutputLanguage,
  kWriteJsonFile,
  kResultSeparator,
  kForfeitMark,
  kDataSeparator,
  kSkipFirstRow,
  kSkipFirstColumn,
  kInputEncoding,
  kSameEncodingForOutput,
};

struct SettingKey {
  SettingId id;
  std::string_view section;  ///< the section of the settings file
  std::string_view key;      ///< the key as stored, lower case
  SettingKind kind;
  std::string_view default_text;        ///< the default as the file holds it
  std::string_view code_name;           ///< the English name: the field, or the pair element
  std::string_view meaning;             ///< one line for --help and the manual
  std::int64_t* (*integer)(Settings&);  ///< the field of a flag or number; null for text
  std::string* (*text)(Settings&);      ///< the field of a text; null for numbers
};

/// The four sections in their fixed order.
inline constexpr std::array<std::string_view, 4> kSettingSections = {"System punktacji", "Kryteria", "Tabele",
                                                                     "Oznaczenia"};

namespace registry {

inline constexpr std::string_view kPoints = kSettingSections[0];
inline constexpr std::string_view kCriteria = kSettingSections[1];
inline constexpr std::string_view kTables = kSettingSections[2];
inline constexpr std::string_view kMarks = kSettingSections[3];
inline constexpr SettingKind kBox = SettingKind::kCheckBox;
inline constexpr SettingKind kRadio = SettingKind::kRadioFlag;
inline constexpr SettingKind kNumber = SettingKind::kWholeNumber;
inline constexpr SettingKind kText = SettingKind::kText;
using Id = SettingId;

}  // namespace registry

// clang-format off
inline constexpr std::array<SettingKey, 56> kSettingKeys = [] {
  using namespace registry;
  return std::array<SettingKey, 56>{{
    {Id::kPointsForWin, kPoints, "punkty_za_zwyciestwo", kNumber, "3", "points_for_win",
     "points for a win in the chosen point system",
     [](Settings& s) { return &s.points_for_win; }, nullptr},
    {Id::kPolishSystem, kPoints, "system_polski", kRadio, "0", "polish_system", "Polish point system",
     [](Settings& s) { return &s.polish_system; }, nullptr},
    {Id::kAlbanianSystem, kPoints, "system_albanski", kRadio, "0", "albanian_system", "Albanian point system",
     [](Settings& s) { return &s.albanian_system; }, nullptr},
    {Id::kBulgarianSystem, kPoints, "system_bulgarski", kRadio, "0", "bulgarian_system", "Bulgarian point system",
     [](Settings& s) { return &s.bulgarian_system; }, nullptr},
    {Id::kFrenchSystem, kPoints, "system_francuski", kRadio, "0", "french_system", "French point system",
     [](Settings& s) { return &s.french_system; }, nullptr},
    {Id::kGreekSystem, kPoints, "system_grecki", kRadio, "0", "greek_system", "Greek point system",
     [](Settings& s) { return &s.greek_system; }, nullptr},
    {Id::kIraqiSystem, kPoints, "system_iracki", kRadio, "0", "iraqi_system", "Iraqi point system",
     [](Settings& s) { return &s.iraqi_system; }, nullptr},
    {Id::kIrishSystem, kPoints, "system_irlandzki", kRadio, "0", "irish_system", "Irish point system",
     [](Settings& s) { return &s.irish_system; }, nullptr},
    {Id::kSovietSystem, kPoints, "system_radziecki", kRadio, "0", "soviet_system",
     "Soviet point system with a draw limit",
     [](Settings& s) { return &s.soviet_system; }, nullptr},
    {Id::kDrawLimit, kPoints, "limit_remisow", kNumber, "10", "draw_limit", "the draw limit of the Soviet system",
     [](Settings& s) { return &s.draw_limit; }, nullptr},
    {Id::kRankByPoints, kCriteria, "liczba_punktow", kRadio, "1", "rank_by_points", "basic ranking rule: points",
     [](Settings& s) { return &s.rank_by_points; }, nullptr},
    {Id::kRankByPointsPerGame, kCriteria, "srednia_punktow", kRadio, "0", "rank_by_points_per_game",
     "basic ranking rule: points per game",
     [](Settings& s) { return &s.rank_by_points_per_game; }, nullptr},
    {Id::kRankByPointsRatio, kCriteria, "iloraz_punktow", kRadio, "0", "rank_by_points_ratio",
     "basic ranking rule: points ratio",
     [](Settings& s) { return &s.rank_by_points_ratio; }, nullptr},
    {Id::kHeadToHead, kCriteria, "kryterium_meczow_bezposrednich", kBox, "1", "head_to_head",
     "head-to-head tie-breaker",
     [](Settings& s) { return &s.head_to_head; }, nullptr},
    {Id::kHeadToHeadOnlyWhenComplete, kCriteria, "kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie", kBox,
     "1", "head_to_head_only_when_complete",
     "head-to-head only when all games among the tied teams have been played",
     [](Settings& s) { return &s.head_to_head_only_when_complete; }, nullptr},
    {Id::kRepeatHeadToHead, kCriteria, "powtarzaj_kryterium_meczow_bezposrednich", kBox, "0", "repeat_head_to_head",
     "head-to-head repeated for a smaller tied subset",
     [](Settings& s) { return &s.repeat_head_to_head; }, nullptr},
    {Id::kByGoalAverage, kCriteria, "kryterium_ilorazu_bramek", kBox, "0", "by_goal_average", "goal average",
     [](Settings& s) { return &s.by_goal_average; }, nullptr},
    {Id::kByGoalDifference, kCriteria, "kryterium_roznicy_bramek", kBox, "1", "by_goal_difference", "goal difference",
     [](Settings& s) { return &s.by_goal_difference; }, nullptr},
    {Id::kByGoalsScored, kCriteria, "kryterium_bramek_zdobytych", kBox, "1", "by_goals_scored", "goals scored",
     [](Settings& s) { return &s.by_goals_scored; }, nullptr},
    {Id::kByWins, kCriteria, "kryterium_liczby_zwyciestw", kBox, "1", "by_wins", "wins",
     [](Settings& s) { return &s.by_wins; }, nullptr},
    {Id::kByAwayWins, kCriteria, "kryterium_liczby_zwyciestw_na_wyjezdzie", kBox, "1", "by_away_wins", "away wins",
     [](Settings& s) { return &s.by_away_wins; }, nullptr},
    {Id::kByRanking, kCriteria, "kryterium_rankingu", kBox, "0", "by_ranking", "additional ranking given in the file",
     [](Settings& s) { return &s.by_ranking; }, nullptr},
    {Id::kByLots, kCriteria, "kryterium_losowania", kBox, "0", "by_lots", "drawing lots",
     [](Settings& s) { return &s.by_lots; }, nullptr},
    {Id::kMiniByGoalDifferenceFor2, kCriteria, "kryterium_roznicy_bramek_w_minitabelce_dla_2", kBox, "1",
     "mini_by_goal_difference_for_2", "mini-table of a group of two teams: goal difference",
     [](Settings& s) { return &s.mini_by_goal_difference[0]; }, nullptr},
    {Id::kMiniByAwayGoalsFor2, kCriteria, "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_2", kBox, "0",
     "mini_by_away_goals_for_2", "mini-table of two teams: away goals",
     [](Settings& s) { return &s.mini_by_away_goals[0]; }, nullptr},
    {Id::kMiniByGoalsScoredFor2, kCriteria, "kryterium_bramek_zdobytych_w_minitabelce_dla_2", kBox, "0",
     "mini_by_goals_scored_for_2", "mini-table of two teams: goals scored",
     [](Settings& s) { return &s.mini_by_goals_scored[0]; }, nullptr},
    {Id::kMiniByGoalDifferenceFor3, kCriteria, "kryterium_roznicy_bramek_w_minitabelce_dla_3", kBox, "1",
     "mini_by_goal_difference_for_3", "mini-table of three or more teams: goal difference",
     [](Settings& s) { return &s.mini_by_goal_difference[1]; }, nullptr},
    {Id::kMiniByAwayGoalsFor3, kCriteria, "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_3", kBox, "0",
     "mini_by_away_goals_for_3", "mini-table of three or more teams: away goals",
     [](Settings& s) { return &s.mini_by_away_goals[1]; }, nullptr},
    {Id::kMiniByGoalsScoredFor3, kCriteria, "kryterium_bramek_zdobytych_w_minitabelce_dla_3", kBox, "0",
     "mini_by_goals_scored_for_3", "mini-table of three or more teams: goals scored",
     [](Settings& s) { return &s.mini_by_goals_scored[1]; }, nullptr},
    // Added later: after the older keys of its section, where loading an
    // older file appends it. The default is the order that used to be fixed.
    {Id::kTieOrder, kCriteria, "kolejnosc_kryteriow",  kText,
     "head-to-head,goal-average,goal-difference,goals-scored,wins,away-wins,ranking,lots", "tie_order",
     "the tie-breakers in the order they apply, by name, separated by commas",
     nullptr, [](Settings& s) { return &s.tie_order; }},
    {Id::kAcrossGroupsOrder, kCriteria, "kolejnosc_kryteriow_miedzy_grupami", kText,
     "goal-difference,goals-scored,wins,ranking,lots", "across_groups_order",
     "the tie-breakers after points that rank one place across the groups, separated by commas",
     nullptr, [](Settings& s) { return &s.across_groups_order; }},
    {Id::kShowEssentialTable, kTables, "wynik_jako_tabela_istotna", kBox, "1", "show_essential_table",
     "print the essential table",
     [](Settings& s) { return &s.show_essential_table; }, nullptr},
    {Id::kShowStandardTable, kTables, "wynik_jako_tabela_standardowa", kBox, "1", "show_standard_table",
     "print the standard table",
     [](Settings& s) { return &s.show_standard_table; }, nullptr},
    {Id::kShowFullTable, kTables, "wynik_jako_tabela_pelna", kBox, "1", "show_full_table", "print the full table",
     [](Settings& s) { return &s.show_full_table; }, nullptr},
    {Id::kShowCrossTable, kTables, "wynik_jako_posortowana_tabela_krzyzowa", kBox, "0", "show_cross_table",
     "print the cross-table sorted by positions",
     [](Settings& s) { return &s.show_cross_table; }, nullptr},
    {Id::kWriteTxtFiles, kTables, "zapis_wyniku_do_pliku_txt", kBox, "1", "write_txt_files",
     "write every printed table also as a TXT file",
     [](Settings& s) { return &s.write_txt_files; }, nullptr},
    {Id::kWriteCsvFiles, kTables, "zapis_wyniku_do_pliku_csv", kBox, "1", "write_csv_files",
     "write every printed table also as a CSV file",
     [](Settings& s) { return &s.write_csv_files; }, nullptr},
    // Keys added later stand after the older ones of their section, where
    // loading an older file appends them.
    {Id::kShowTieExplanation, kTables, "wynik_jako_wyjasnienie_remisow", kBox, "1", "show_tie_explanation",
     "print the explanation of every tie the table broke",
     [](Settings& s) { return &s.show_tie_explanation; }, nullptr},
    {Id::kWriteHtmlFile, kTables, "zapis_wyniku_do_pliku_html", kBox, "0", "write_html_file",
     "write the printed tables also as one HTML page",
     [](Settings& s) { return &s.write_html_file; }, nullptr},
    {Id::kWriteXlsxFile, kTables, "zapis_wyniku_do_pliku_xlsx", kBox, "0", "write_xlsx_file",
     "write the printed tables also as an Excel workbook",
     [](Settings& s) { return &s.write_xlsx_file; }, nullptr},
    {Id::kShowProgressTable, kTables, "wynik_jako_postep_sezonu", kBox, "0", "show_progress_table",
     "print each team's position and points after every round, and its form",
     [](Settings& s) { return &s.show_progress_table; }, nullptr},
    {Id::kShowPlaceRanking, kTables, "wynik_jako_ranking_miejsca_w_grupach", kBox, "0", "show_place_ranking",
     "print the teams of one place of every group ranked together",
     [](Settings& s) { return &s.show_place_ranking; }, nullptr},
    {Id::kRankedPlace, kTables, "miejsce_w_rankingu_grup", kNumber, "3", "ranked_place",
     "the place of every group that the ranking across groups ranks",
     [](Settings& s) { return &s.ranked_place; }, nullptr},
    {Id::kQualifyingCount, kTables, "liczba_awansujacych_z_rankingu_grup", kNumber, "0", "qualifying_count",
     "how many teams of the ranking across groups qualify (0 marks none)",
     [](Settings& s) { return &s.qualifying_count; }, nullptr},
    {Id::kCountOnlyTop, kTables, "tylko_mecze_z_pierwszymi_w_grupie", kNumber, "0", "count_only_top",
     "in the ranking across groups, count only the games against the teams placed 1 to this (0 counts all)",
     [](Settings& s) { return &s.count_only_top; }, nullptr},
    {Id::kLeagueTitle, kTables, "tytul_ligi", kText, "", "league_title",
     "the league's title in the headings, the page, the print and the workbook; empty for the name the file "
     "gives, or the file's name",
     nullptr, [](Settings& s) { return &s.league_title; }},
    {Id::kTableZones, kTables, "strefy_tabeli", kText, "", "table_zones",
     "zones of final places, FROM-TO:LABEL separated by commas, e.g. 1-4:Champions League,18-20:Relegation",
     nullptr, [](Settings& s) { return &s.table_zones; }},
    {Id::kOutputLanguage, kTables, "jezyk_wynikow", kText, "en", "output_language",
     "language of the pane, the explanation, the page and the workbook: en or pl (TXT and CSV files stay English)",
     nullptr, [](Settings& s) { return &s.output_language; }},
    {Id::kWriteJsonFile, kTables, "zapis_wyniku_do_pliku_json", kBox, "0", "write_json_file",
     "write the tables also as one JSON document, for other programs to read",
     [](Settings& s) { return &s.write_json_file; }, nullptr},
    {Id::kResultSeparator, kMarks, "separator_wyniku", kText, "-", "result_separator",
     "separates the two scores inside a result cell",
     nullptr, [](Settings& s) { return &s.result_separator; }},
    {Id::kForfeitMark, kMarks, "oznaczenie_walkowera", kText, "*", "forfeit_mark",
     "mark that makes a result a forfeit",
     nullptr, [](Settings& s) { return &s.forfeit_mark; }},
    {Id::kDataSeparator, kMarks, "separator_danych_w_pliku_csv_z_danymi", kText, ";", "data_separator",
     "field separator of the cross-table file",
     nullptr, [](Settings& s) { return &s.data_separator; }},
    {Id::kSkipFirstRow, kMarks, "pomin_1_linie_w_pliku_csv_z_danymi", kBox, "0", "skip_first_row",
     "the file's first line holds headings and is skipped",
     [](Settings& s) { return &s.skip_first_row; }, nullptr},
    {Id::kSkipFirstColumn, kMarks, "pomin_1_kolumne_w_pliku_csv_z_danymi", kBox, "0", "skip_first_column",
     "the file's first column holds ranks and is dropped (team names stand in the second)",
     [](Settings& s) { return &s.skip_first_column; }, nullptr},
    {Id::kInputEncoding, kMarks, "kodowanie_znakow", kText, "utf-8-sig", "input_encoding",
     "text encoding of the cross-table file",
     nullptr, [](Settings& s) { return &s.input_encoding; }},
    {Id::kSameEncodingForOutput, kMarks, "takie_samo_kodowanie_wynikowe", kBox, "0", "same_encoding_for_output",
     "the output files use the input encoding as well",
     [](Settings& s) { return &s.same_encoding_for_output; }, nullptr},
  }};
}();
// clang-format on

/// The section that holds the point adjustments, one numbered entry each:
/// every field of entry N is stored under its key, "_" and N ("punkty_2").
inline constexpr std::string_view kAdjustmentSection = "Korekty";

/// A field of a stored point adjustment.
struct AdjustmentFieldKey {
  std::string_view key;        ///< the key as stored, before "_" and the entry's number
  std::string_view code_name;  ///< the field of PointAdjustment
};

/// In the order the fields of one entry are written.
inline constexpr std::array<AdjustmentFieldKey, 4> kAdjustmentFieldKeys = {{
    {"druzyna", "team"},
    {"punkty", "points"},
    {"powod", "reason"},
    {"data", "date"},
}};

/// The row of a stored setting.
constexpr const SettingKey& Setting(SettingId id) { return kSettingKeys[static_cast<std::size_t>(id)]; }

/// The row whose stored key is `key` (exact, lower case), or nullptr.
const SettingKey* FindSettingKey(std::string_view key);

/// The row named by its stored key or its English code name, in any case
/// of ASCII letters, or nullptr.
const SettingKey* FindSettingByName(std::string_view name);

/// The field of a flag or number, or nullptr for a text setting.
std::int64_t* IntegerField(Settings& settings, const SettingKey& key);
const std::int64_t* IntegerField(const Settings& settings, const SettingKey& key);

/// The field of a text setting, or nullptr for a flag or number.
std::string* TextField(Settings& settings, const SettingKey& key);
const std::string* TextField(const Settings& settings, const SettingKey& key);

/// A flag or number's value; the setting must not be a text.
inline std::int64_t FlagValue(const Settings& settings, SettingId id) { return *IntegerField(settings, Setting(id)); }

}  // namespace rankora
