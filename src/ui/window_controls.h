#pragma once

// The window's controls as data: each control's key (its widget's object
// name), its label and the stored setting it shows. The layout builds the
// widgets from these tables and the event handling finds them again by key.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/front_end_rules.h"

namespace rankora {

/// The frame a check box sits in.
enum class BoxFrame { kTiebreakers, kMini2, kMini3, kPreferredTable, kExport, kFileLayout, kEncoding };

struct CheckBoxControl {
  BoxFrame frame;
  std::string_view key;
  std::string_view label;
  std::string_view setting;
};

/// Every check box, in the order the window copies them into the settings.
inline constexpr std::array<CheckBoxControl, 25> kCheckBoxes = {{
    {BoxFrame::kTiebreakers, "-MECZE_BEZPOSREDNIE-", "head-to-head", "kryterium_meczow_bezposrednich"},
    {BoxFrame::kTiebreakers, "-MECZE_BEZPOSREDNIE_TYLKO_WSZYSTKIE-", "... after all games have been played",
     "kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie"},
    {BoxFrame::kTiebreakers, "-POWTARZAJ_MECZE_BEZPOSREDNIE-", "... repeat for a smaller subset",
     "powtarzaj_kryterium_meczow_bezposrednich"},
    {BoxFrame::kTiebreakers, "-ILORAZ_BRAMEK-", "goal average", "kryterium_ilorazu_bramek"},
    {BoxFrame::kTiebreakers, "-ROZNICA_BRAMEK-", "goal difference", "kryterium_roznicy_bramek"},
    {BoxFrame::kTiebreakers, "-BRAMKI_ZDOBYTE-", "goals scored", "kryterium_bramek_zdobytych"},
    {BoxFrame::kTiebreakers, "-ZWYCIESTWA-", "wins", "kryterium_liczby_zwyciestw"},
    {BoxFrame::kTiebreakers, "-ZWYCIESTWA_WYJAZD-", "away wins", "kryterium_liczby_zwyciestw_na_wyjezdzie"},
    {BoxFrame::kTiebreakers, "-RANKING-", "additional ranking", "kryterium_rankingu"},
    {BoxFrame::kTiebreakers, "-LOSOWANIE-", "drawing lots", "kryterium_losowania"},
    {BoxFrame::kMini2, "-MINI_2_ROZNICA_BRAMEK-", "goal difference", "kryterium_roznicy_bramek_w_minitabelce_dla_2"},
    {BoxFrame::kMini2, "-MINI_2_BRAMKI_WYJAZD-", "away goals",
     "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_2"},
    {BoxFrame::kMini2, "-MINI_2_BRAMKI_ZDOBYTE-", "goals scored", "kryterium_bramek_zdobytych_w_minitabelce_dla_2"},
    {BoxFrame::kMini3, "-MINI_3_ROZNICA_BRAMEK-", "goal difference", "kryterium_roznicy_bramek_w_minitabelce_dla_3"},
    {BoxFrame::kMini3, "-MINI_3_BRAMKI_WYJAZD-", "away goals",
     "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_3"},
    {BoxFrame::kMini3, "-MINI_3_BRAMKI_ZDOBYTE-", "goals scored", "kryterium_bramek_zdobytych_w_minitabelce_dla_3"},
    {BoxFrame::kPreferredTable, "-TABELA_ISTOTNA-", "essential table", "wynik_jako_tabela_istotna"},
    {BoxFrame::kPreferredTable, "-TABELA_STANDARDOWA-", "standard table", "wynik_jako_tabela_standardowa"},
    {BoxFrame::kPreferredTable, "-TABELA_PELNA-", "full table", "wynik_jako_tabela_pelna"},
    {BoxFrame::kPreferredTable, "-POSORTOWANA_TABELA_KRZYZOWA-", "cross-table sorted by positions",
     "wynik_jako_posortowana_tabela_krzyzowa"},
    {BoxFrame::kExport, "-ZAPIS_DO_PLIKU_TXT-", "as *.txt file", "zapis_wyniku_do_pliku_txt"},
    {BoxFrame::kExport, "-ZAPIS_DO_PLIKU_CSV-", "as *.csv file", "zapis_wyniku_do_pliku_csv"},
    {BoxFrame::kFileLayout, "-PIERWSZA_LINIA-", "headings in the top row (e.g. names, abbreviations, numbers)",
     "pomin_1_linie_w_pliku_csv_z_danymi"},
    {BoxFrame::kFileLayout, "-PIERWSZA_KOLUMNA-", "ranks in the first column, team names in the second column",
     "pomin_1_kolumne_w_pliku_csv_z_danymi"},
    {BoxFrame::kEncoding, "-WYNIKOWE_KODOWANIE-", "also apply to output files", "takie_samo_kodowanie_wynikowe"},
}};

// rankora-cli treats the same flags as check boxes; the two lists must agree.
constexpr bool CheckBoxesMatchTheEngine() {
  for (std::size_t i = 0; i < kCheckBoxes.size(); ++i) {
    if (kCheckBoxes[i].setting != kCheckBoxSettings[i]) return false;
  }
  return kCheckBoxes.size() == kCheckBoxSettings.size();
}
static_assert(CheckBoxesMatchTheEngine());

struct PointSystemRadio {
  std::string_view key;
  std::string_view label;
  int row;
  std::int64_t points;    // points_for_win under this system
  std::string_view flag;  // the national flag it sets, empty for none
};

/// In layout order, which is also the order of the starting rule.
inline constexpr std::array<PointSystemRadio, 10> kPointSystemRadios = {{
    {"-PUNKTACJA_3-", "3-1-0", 0, 3, ""},
    {"-PUNKTACJA_2-", "2-1-0", 0, 2, ""},
    {"-PUNKTACJA_ALBANSKA-", "Albanian", 1, 2, "system_albanski"},
    {"-PUNKTACJA_BULGARSKA-", "Bulgarian", 1, 2, "system_bulgarski"},
    {"-PUNKTACJA_FRANCUSKA-", "French", 1, 2, "system_francuski"},
    {"-PUNKTACJA_GRECKA-", "Greek", 1, 3, "system_grecki"},
    {"-PUNKTACJA_IRACKA-", "Iraqi", 2, 3, "system_iracki"},
    {"-PUNKTACJA_IRLANDZKA-", "Irish", 2, 3, "system_irlandzki"},
    {"-PUNKTACJA_POLSKA-", "Polish", 2, 2, "system_polski"},
    {"-PUNKTACJA_RADZIECKA-", "Soviet with limit", 2, 2, "system_radziecki"},
}};

/// The eight national flags in the order a point-system choice stores them.
inline constexpr std::array<std::string_view, 8> kNationalFlags = {
    "system_polski", "system_albanski", "system_bulgarski", "system_francuski",
    "system_grecki", "system_iracki",   "system_irlandzki", "system_radziecki"};

struct BasicRuleRadio {
  std::string_view key;
  std::string_view label;
  std::string_view setting;
};

inline constexpr std::array<BasicRuleRadio, 3> kBasicRuleRadios = {{
    {"-LICZBA_PUNKTOW-", "points", "liczba_punktow"},
    {"-SREDNIA_PUNKTOW-", "points per game", "srednia_punktow"},
    {"-ILORAZ_PUNKTOW-", "points ratio", "iloraz_punktow"},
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
  std::string_view setting;
};

/// The inputs that store their text unchanged.
inline constexpr std::array<TextSettingInput, 3> kTextSettingInputs = {{
    {"-SEPARATOR_WYNIKU-", "result separator", "separator_wyniku"},
    {"-OZNACZENIE_WALKOWERA-", "forfeit indication", "oznaczenie_walkowera"},
    {"-SEPARATOR_DANYCH-", "data separator in a CSV file", "separator_danych_w_pliku_csv_z_danymi"},
}};

// Keys of the controls that are not in the tables above.
inline constexpr char kTabGroupKey[] = "-TABGROUP-";
inline constexpr char kDrawLimitKey[] = "-LIMIT_REMISOW-";
inline constexpr char kCsvPathKey[] = "-WYBOR_PLIKU_CSV-";
inline constexpr char kCreateTableKey[] = "-TWORZ-TABELE-";
inline constexpr char kPaneKey[] = "-OKIENKO_NOTATNIKA-";
inline constexpr char kExcludedTeamsKey[] = "-WYKLUCZENI-";
inline constexpr char kOtherEncodingKey[] = "-INNY-KOD-";
inline constexpr char kOtherEncodingNameKey[] = "-INNY_KOD-WARTOSC-";
inline constexpr char kHelpKey[] = "-URL_POMOC-";
inline constexpr char kWebsiteKey[] = "-URL_STRONA-";
// The file chooser has no key of its own; this name lets tests press it.
inline constexpr char kSearchButtonName[] = "search-csv";

}  // namespace rankora
