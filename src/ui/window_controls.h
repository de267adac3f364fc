#pragma once

// The window's controls as data: each control's key (its widget's object
// name), its label and the stored setting it shows. The layout builds the
// widgets from these tables and the event handling finds them again by key.
// Labels are English, marked for translation; the window shows them in the
// user's language.

#include <QtGlobal>
#include <array>
#include <string_view>

#include "core/front_end_rules.h"
#include "core/settings_registry.h"

namespace rankora {

/// The frame a check box sits in.
enum class BoxFrame { kTiebreakers, kMini2, kMini3, kPreferredTable, kPlaceRanking, kExport, kFileLayout, kEncoding };

struct CheckBoxControl {
  BoxFrame frame;
  std::string_view key;
  std::string_view label;
  SettingId setting;
};

/// Every check box, in the order the window copies them into the settings.
inline constexpr std::array<CheckBoxControl, 31> kCheckBoxes = {{
    {BoxFrame::kTiebreakers, "-MECZE_BEZPOSREDNIE-", QT_TRANSLATE_NOOP("Window", "head-to-head"),
     SettingId::kHeadToHead},
    {BoxFrame::kTiebreakers, "-MECZE_BEZPOSREDNIE_TYLKO_WSZYSTKIE-",
     QT_TRANSLATE_NOOP("Window", "... after all games have been played"), SettingId::kHeadToHeadOnlyWhenComplete},
    {BoxFrame::kTiebreakers, "-POWTARZAJ_MECZE_BEZPOSREDNIE-",
     QT_TRANSLATE_NOOP("Window", "... repeat for a smaller subset"), SettingId::kRepeatHeadToHead},
    {BoxFrame::kTiebreakers, "-ILORAZ_BRAMEK-", QT_TRANSLATE_NOOP("Window", "goal average"), SettingId::kByGoalAverage},
    {BoxFrame::kTiebreakers, "-ROZNICA_BRAMEK-", QT_TRANSLATE_NOOP("Window", "goal difference"),
     SettingId::kByGoalDifference},
    {BoxFrame::kTiebreakers, "-BRAMKI_ZDOBYTE-", QT_TRANSLATE_NOOP("Window", "goals scored"),
     SettingId::kByGoalsScored},
    {BoxFrame::kTiebreakers, "-ZWYCIESTWA-", QT_TRANSLATE_NOOP("Window", "wins"), SettingId::kByWins},
    {BoxFrame::kTiebreakers, "-ZWYCIESTWA_WYJAZD-", QT_TRANSLATE_NOOP("Window", "away wins"), SettingId::kByAwayWins},
    {BoxFrame::kTiebreakers, "-RANKING-", QT_TRANSLATE_NOOP("Window", "additional ranking"), SettingId::kByRanking},
    {BoxFrame::kTiebreakers, "-LOSOWANIE-", QT_TRANSLATE_NOOP("Window", "drawing lots"), SettingId::kByLots},
    {BoxFrame::kMini2, "-MINI_2_ROZNICA_BRAMEK-", QT_TRANSLATE_NOOP("Window", "goal difference"),
     SettingId::kMiniByGoalDifferenceFor2},
    {BoxFrame::kMini2, "-MINI_2_BRAMKI_WYJAZD-", QT_TRANSLATE_NOOP("Window", "away goals"),
     SettingId::kMiniByAwayGoalsFor2},
    {BoxFrame::kMini2, "-MINI_2_BRAMKI_ZDOBYTE-", QT_TRANSLATE_NOOP("Window", "goals scored"),
     SettingId::kMiniByGoalsScoredFor2},
    {BoxFrame::kMini3, "-MINI_3_ROZNICA_BRAMEK-", QT_TRANSLATE_NOOP("Window", "goal difference"),
     SettingId::kMiniByGoalDifferenceFor3},
    {BoxFrame::kMini3, "-MINI_3_BRAMKI_WYJAZD-", QT_TRANSLATE_NOOP("Window", "away goals"),
     SettingId::kMiniByAwayGoalsFor3},
    {BoxFrame::kMini3, "-MINI_3_BRAMKI_ZDOBYTE-", QT_TRANSLATE_NOOP("Window", "goals scored"),
     SettingId::kMiniByGoalsScoredFor3},
    {BoxFrame::kPreferredTable, "-TABELA_ISTOTNA-", QT_TRANSLATE_NOOP("Window", "essential table"),
     SettingId::kShowEssentialTable},
    {BoxFrame::kPreferredTable, "-TABELA_STANDARDOWA-", QT_TRANSLATE_NOOP("Window", "standard table"),
     SettingId::kShowStandardTable},
    {BoxFrame::kPreferredTable, "-TABELA_PELNA-", QT_TRANSLATE_NOOP("Window", "full table"), SettingId::kShowFullTable},
    {BoxFrame::kPreferredTable, "-POSORTOWANA_TABELA_KRZYZOWA-",
     QT_TRANSLATE_NOOP("Window", "cross-table sorted by positions"), SettingId::kShowCrossTable},
    {BoxFrame::kExport, "-ZAPIS_DO_PLIKU_TXT-", QT_TRANSLATE_NOOP("Window", "as *.txt file"),
     SettingId::kWriteTxtFiles},
    {BoxFrame::kExport, "-ZAPIS_DO_PLIKU_CSV-", QT_TRANSLATE_NOOP("Window", "as *.csv file"),
     SettingId::kWriteCsvFiles},
    {BoxFrame::kPreferredTable, "-WYJASNIENIE_REMISOW-", QT_TRANSLATE_NOOP("Window", "explanation of ties"),
     SettingId::kShowTieExplanation},
    {BoxFrame::kExport, "-ZAPIS_DO_PLIKU_HTML-", QT_TRANSLATE_NOOP("Window", "as *.html file"),
     SettingId::kWriteHtmlFile},
    {BoxFrame::kExport, "-ZAPIS_DO_PLIKU_XLSX-", QT_TRANSLATE_NOOP("Window", "as *.xlsx file"),
     SettingId::kWriteXlsxFile},
    {BoxFrame::kPreferredTable, "-POSTEP_SEZONU-", QT_TRANSLATE_NOOP("Window", "progress round by round"),
     SettingId::kShowProgressTable},
    {BoxFrame::kPlaceRanking, "-RANKING_MIEJSCA-", QT_TRANSLATE_NOOP("Window", "rank one place of every group"),
     SettingId::kShowPlaceRanking},
    {BoxFrame::kExport, "-ZAPIS_DO_PLIKU_JSON-", QT_TRANSLATE_NOOP("Window", "as *.json file"),
     SettingId::kWriteJsonFile},
    {BoxFrame::kFileLayout, "-PIERWSZA_LINIA-",
     QT_TRANSLATE_NOOP("Window", "headings in the top row (e.g. names, abbreviations, numbers)"),
     SettingId::kSkipFirstRow},
    {BoxFrame::kFileLayout, "-PIERWSZA_KOLUMNA-",
     QT_TRANSLATE_NOOP("Window", "ranks in the first column, team names in the second column"),
     SettingId::kSkipFirstColumn},
    {BoxFrame::kEncoding, "-WYNIKOWE_KODOWANIE-", QT_TRANSLATE_NOOP("Window", "also apply to output files"),
     SettingId::kSameEncodingForOutput},
}};

/// A whole number typed in a box of its own.
struct NumberInput {
  std::string_view key;
  std::string_view label;
  SettingId setting;
};

/// Beside the box of the ranking across groups: the place it ranks and how
/// many of that ranking qualify.
inline constexpr std::array<NumberInput, 2> kPlaceRankingInputs = {{
    {"-MIEJSCE_W_RANKINGU-", QT_TRANSLATE_NOOP("Window", "place"), SettingId::kRankedPlace},
    {"-LICZBA_AWANSUJACYCH-", QT_TRANSLATE_NOOP("Window", "qualifying"), SettingId::kQualifyingCount},
}};

// Every check box of the registry has a box of its own, in registry order.
constexpr bool CheckBoxesMatchTheRegistry() {
  std::size_t box = 0;
  for (const SettingKey& key : kSettingKeys) {
    if (key.kind != SettingKind::kCheckBox) continue;
    if (box >= kCheckBoxes.size() || kCheckBoxes[box].setting != key.id) return false;
    ++box;
  }
  return box == kCheckBoxes.size();
}
static_assert(CheckBoxesMatchTheRegistry());

struct PointSystemRadio {
  std::string_view key;
  std::string_view label;
  int row;
  PointSystem system;
};

/// In layout order, which is also the order of the engine's choices.
inline constexpr std::array<PointSystemRadio, 10> kPointSystemRadios = {{
    {"-PUNKTACJA_3-", "3-1-0", 0, PointSystem::k310},
    {"-PUNKTACJA_2-", "2-1-0", 0, PointSystem::k210},
    {"-PUNKTACJA_ALBANSKA-", QT_TRANSLATE_NOOP("Window", "Albanian"), 1, PointSystem::kAlbanian},
    {"-PUNKTACJA_BULGARSKA-", QT_TRANSLATE_NOOP("Window", "Bulgarian"), 1, PointSystem::kBulgarian},
    {"-PUNKTACJA_FRANCUSKA-", QT_TRANSLATE_NOOP("Window", "French"), 1, PointSystem::kFrench},
    {"-PUNKTACJA_GRECKA-", QT_TRANSLATE_NOOP("Window", "Greek"), 1, PointSystem::kGreek},
    {"-PUNKTACJA_IRACKA-", QT_TRANSLATE_NOOP("Window", "Iraqi"), 2, PointSystem::kIraqi},
    {"-PUNKTACJA_IRLANDZKA-", QT_TRANSLATE_NOOP("Window", "Irish"), 2, PointSystem::kIrish},
    {"-PUNKTACJA_POLSKA-", QT_TRANSLATE_NOOP("Window", "Polish"), 2, PointSystem::kPolish},
    {"-PUNKTACJA_RADZIECKA-", QT_TRANSLATE_NOOP("Window", "Soviet with limit"), 2, PointSystem::kSoviet},
}};

struct BasicRuleRadio {
  std::string_view key;
  std::string_view label;
  BasicRule rule;
};

inline constexpr std::array<BasicRuleRadio, 3> kBasicRuleRadios = {{
    {"-LICZBA_PUNKTOW-", QT_TRANSLATE_NOOP("Window", "points"), BasicRule::kPoints},
    {"-SREDNIA_PUNKTOW-", QT_TRANSLATE_NOOP("Window", "points per game"), BasicRule::kPointsPerGame},
    {"-ILORAZ_PUNKTOW-", QT_TRANSLATE_NOOP("Window", "points ratio"), BasicRule::kPointsRatio},
}};

struct EncodingRadio {
  std::string_view name;  // the radio's key is "KOD-" followed by the name
  std::string_view label;
  int row;
};

inline constexpr std::string_view kEncodingKeyPrefix = "KOD-";

inline constexpr std::array<EncodingRadio, 9> kEncodingRadios = {{
    {"utf-8-sig", "Unicode (UTF-8)", 0},
    {"windows-1250", "Windows-1250", 0},
    {"mac_latin2", "Mac OS CE", 0},
    {"iso-8859-2", "ISO-8859-2", 0},
    {"windows-1251", "Windows-1251", 1},
    {"windows-1252", "Windows-1252", 1},
    {"windows-1257", "Windows-1257", 1},
    {"iso-8859-1", "ISO-8859-1", 1},
    {"ascii", "ASCII", 2},
}};

struct TextSettingInput {
  std::string_view key;
  std::string_view label;
  SettingId setting;
};

/// The inputs that store their text unchanged.
inline constexpr std::array<TextSettingInput, 3> kTextSettingInputs = {{
    {"-SEPARATOR_WYNIKU-", QT_TRANSLATE_NOOP("Window", "result separator"), SettingId::kResultSeparator},
    {"-OZNACZENIE_WALKOWERA-", QT_TRANSLATE_NOOP("Window", "forfeit indication"), SettingId::kForfeitMark},
    {"-SEPARATOR_DANYCH-", QT_TRANSLATE_NOOP("Window", "data separator in a CSV file"), SettingId::kDataSeparator},
}};

// Keys of the controls that are not in the tables above.
inline constexpr char kTabGroupKey[] = "-TABGROUP-";
inline constexpr char kSeasonTabKey[] = "-TAB4-";
inline constexpr char kDrawLimitKey[] = "-LIMIT_REMISOW-";
inline constexpr char kCsvPathKey[] = "-WYBOR_PLIKU_CSV-";
/// The stage selector: its first item counts every match, the others carry
/// the file's stages as their data.
inline constexpr char kStageKey[] = "-ETAP-";
/// The point of the season the tables show: its first item counts every
/// match, the others carry a round (kUntilRoundRole) or a day
/// (kUntilDateRole) of the chosen file.
inline constexpr char kUntilKey[] = "-STAN_NA-";
/// The team the Season tab's charts draw in colour; its first item none.
inline constexpr char kHighlightKey[] = "-PODSWIETLENIE-";
inline constexpr char kCreateTableKey[] = "-TWORZ-TABELE-";
inline constexpr char kSaveCrossTableKey[] = "-ZAPISZ_JAKO_TABELE_KRZYZOWA-";
inline constexpr char kPrintKey[] = "-DRUKUJ-";
inline constexpr char kPaneKey[] = "-OKIENKO_NOTATNIKA-";
inline constexpr char kExcludedTeamsKey[] = "-WYKLUCZENI-";
inline constexpr char kOtherEncodingKey[] = "-INNY-KOD-";
inline constexpr char kOtherEncodingNameKey[] = "-INNY_KOD-WARTOSC-";
/// The language of the output: its items carry the stored values as data.
inline constexpr char kOutputLanguageKey[] = "-JEZYK_WYNIKOW-";
inline constexpr char kHelpKey[] = "-URL_POMOC-";
inline constexpr char kWebsiteKey[] = "-URL_STRONA-";
// The file chooser has no key of its own; this name lets tests press it.
inline constexpr char kSearchButtonName[] = "search-csv";
// Controls of the window that no setting stands behind.
inline constexpr char kRecentFilesName[] = "recent-files";
inline constexpr char kSaveRulesName[] = "save-rules";
inline constexpr char kLoadRulesName[] = "load-rules";
inline constexpr char kStatusLineName[] = "status-line";
inline constexpr char kSeasonNoteName[] = "season-note";
inline constexpr char kPositionsChartName[] = "positions-chart";
inline constexpr char kPointsChartName[] = "points-chart";
inline constexpr char kPrintChartsName[] = "print-charts";

}  // namespace rankora
