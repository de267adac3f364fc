#include "core/settings.h"

#include <charconv>

namespace rankora {

namespace {

constexpr std::string_view kPoints = "System punktacji";
constexpr std::string_view kCriteria = "Kryteria";
constexpr std::string_view kTables = "Tabele";
constexpr std::string_view kMarks = "Oznaczenia";

constexpr SettingKind kInt = SettingKind::kInteger;
constexpr SettingKind kText = SettingKind::kText;

template <typename SettingsT, typename Field>
Field* IntegerFieldOf(SettingsT& s, std::string_view key) {
  struct Entry {
    std::string_view key;
    Field* field;
  };
  const Entry entries[] = {
      {"punkty_za_zwyciestwo", &s.points_for_win},
      {"system_polski", &s.polish_system},
      {"system_albanski", &s.albanian_system},
      {"system_bulgarski", &s.bulgarian_system},
      {"system_francuski", &s.french_system},
      {"system_grecki", &s.greek_system},
      {"system_iracki", &s.iraqi_system},
      {"system_irlandzki", &s.irish_system},
      {"system_radziecki", &s.soviet_system},
      {"limit_remisow", &s.draw_limit},
      {"liczba_punktow", &s.rank_by_points},
      {"srednia_punktow", &s.rank_by_points_per_game},
      {"iloraz_punktow", &s.rank_by_points_ratio},
      {"kryterium_meczow_bezposrednich", &s.head_to_head},
      {"kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie", &s.head_to_head_only_when_complete},
      {"powtarzaj_kryterium_meczow_bezposrednich", &s.repeat_head_to_head},
      {"kryterium_ilorazu_bramek", &s.by_goal_average},
      {"kryterium_roznicy_bramek", &s.by_goal_difference},
      {"kryterium_bramek_zdobytych", &s.by_goals_scored},
      {"kryterium_liczby_zwyciestw", &s.by_wins},
      {"kryterium_liczby_zwyciestw_na_wyjezdzie", &s.by_away_wins},
      {"kryterium_rankingu", &s.by_ranking},
      {"kryterium_losowania", &s.by_lots},
      {"kryterium_roznicy_bramek_w_minitabelce_dla_2", &s.mini_by_goal_difference[0]},
      {"kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_2", &s.mini_by_away_goals[0]},
      {"kryterium_bramek_zdobytych_w_minitabelce_dla_2", &s.mini_by_goals_scored[0]},
      {"kryterium_roznicy_bramek_w_minitabelce_dla_3", &s.mini_by_goal_difference[1]},
      {"kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_3", &s.mini_by_away_goals[1]},
      {"kryterium_bramek_zdobytych_w_minitabelce_dla_3", &s.mini_by_goals_scored[1]},
      {"wynik_jako_tabela_istotna", &s.show_essential_table},
      {"wynik_jako_tabela_standardowa", &s.show_standard_table},
      {"wynik_jako_tabela_pelna", &s.show_full_table},
      {"wynik_jako_posortowana_tabela_krzyzowa", &s.show_cross_table},
      {"zapis_wyniku_do_pliku_txt", &s.write_txt_files},
      {"zapis_wyniku_do_pliku_csv", &s.write_csv_files},
      {"pomin_1_linie_w_pliku_csv_z_danymi", &s.skip_first_row},
      {"pomin_1_kolumne_w_pliku_csv_z_danymi", &s.skip_first_column},
      {"takie_samo_kodowanie_wynikowe", &s.same_encoding_for_output},
  };
  for (const Entry& entry : entries) {
    if (entry.key == key) return entry.field;
  }
  return nullptr;
}

template <typename SettingsT, typename Field>
Field* TextFieldOf(SettingsT& s, std::string_view key) {
  if (key == "separator_wyniku") return &s.result_separator;
  if (key == "oznaczenie_walkowera") return &s.forfeit_mark;
  if (key == "separator_danych_w_pliku_csv_z_danymi") return &s.data_separator;
  if (key == "kodowanie_znakow") return &s.input_encoding;
  return nullptr;
}

}  // namespace

void DeriveOutputEncoding(Settings& settings) {
  if (On(settings.same_encoding_for_output)) {
    settings.output_encoding = settings.input_encoding == "utf-8-sig" ? std::string("utf-8") : settings.input_encoding;
  } else {
    settings.output_encoding = "utf-8";
  }
}

const std::vector<SettingKey>& StoredSettingKeys() {
  static const std::vector<SettingKey> keys = {
      {kPoints, "punkty_za_zwyciestwo", kInt, "3"},
      {kPoints, "system_polski", kInt, "0"},
      {kPoints, "system_albanski", kInt, "0"},
      {kPoints, "system_bulgarski", kInt, "0"},
      {kPoints, "system_francuski", kInt, "0"},
      {kPoints, "system_grecki", kInt, "0"},
      {kPoints, "system_iracki", kInt, "0"},
      {kPoints, "system_irlandzki", kInt, "0"},
      {kPoints, "system_radziecki", kInt, "0"},
      {kPoints, "limit_remisow", kInt, "10"},
      {kCriteria, "liczba_punktow", kInt, "1"},
      {kCriteria, "srednia_punktow", kInt, "0"},
      {kCriteria, "iloraz_punktow", kInt, "0"},
      {kCriteria, "kryterium_meczow_bezposrednich", kInt, "1"},
      {kCriteria, "kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie", kInt, "1"},
      {kCriteria, "powtarzaj_kryterium_meczow_bezposrednich", kInt, "0"},
      {kCriteria, "kryterium_ilorazu_bramek", kInt, "0"},
      {kCriteria, "kryterium_roznicy_bramek", kInt, "1"},
      {kCriteria, "kryterium_bramek_zdobytych", kInt, "1"},
      {kCriteria, "kryterium_liczby_zwyciestw", kInt, "1"},
      {kCriteria, "kryterium_liczby_zwyciestw_na_wyjezdzie", kInt, "1"},
      {kCriteria, "kryterium_rankingu", kInt, "0"},
      {kCriteria, "kryterium_losowania", kInt, "0"},
      {kCriteria, "kryterium_roznicy_bramek_w_minitabelce_dla_2", kInt, "1"},
      {kCriteria, "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_2", kInt, "0"},
      {kCriteria, "kryterium_bramek_zdobytych_w_minitabelce_dla_2", kInt, "0"},
      {kCriteria, "kryterium_roznicy_bramek_w_minitabelce_dla_3", kInt, "1"},
      {kCriteria, "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_3", kInt, "0"},
      {kCriteria, "kryterium_bramek_zdobytych_w_minitabelce_dla_3", kInt, "0"},
      {kTables, "wynik_jako_tabela_istotna", kInt, "1"},
      {kTables, "wynik_jako_tabela_standardowa", kInt, "1"},
      {kTables, "wynik_jako_tabela_pelna", kInt, "1"},
      {kTables, "wynik_jako_posortowana_tabela_krzyzowa", kInt, "0"},
      {kTables, "zapis_wyniku_do_pliku_txt", kInt, "1"},
      {kTables, "zapis_wyniku_do_pliku_csv", kInt, "1"},
      {kMarks, "separator_wyniku", kText, "-"},
      {kMarks, "oznaczenie_walkowera", kText, "*"},
      {kMarks, "separator_danych_w_pliku_csv_z_danymi", kText, ";"},
      {kMarks, "pomin_1_linie_w_pliku_csv_z_danymi", kInt, "0"},
      {kMarks, "pomin_1_kolumne_w_pliku_csv_z_danymi", kInt, "0"},
      {kMarks, "kodowanie_znakow", kText, "utf-8-sig"},
      {kMarks, "takie_samo_kodowanie_wynikowe", kInt, "0"},
  };
  return keys;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

const SettingKey* FindSettingKey(std::string_view key) {
  for (const SettingKey& entry : StoredSettingKeys()) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

std::int64_t* IntegerField(Settings& settings, std::string_view key) {
  return IntegerFieldOf<Settings, std::int64_t>(settings, key);
}

const std::int64_t* IntegerField(const Settings& settings, std::string_view key) {
  return IntegerFieldOf<const Settings, const std::int64_t>(settings, key);
}

std::string* TextField(Settings& settings, std::string_view key) {
  return TextFieldOf<Settings, std::string>(settings, key);
}

const std::string* TextField(const Settings& settings, std::string_view key) {
  return TextFieldOf<const Settings, const std::string>(settings, key);
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool ParseWholeNumber(std::string_view text, std::int64_t& value) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // "+-5" and "+ 5" are not numbers; from_chars would not take a "+" anyway.
    if (text.empty() || text.front() == '-') return false;
  }
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '-' && (text.size() == 1)) return false;
  std::int64_t parsed = 0;
  auto [end, error] = std::from_chars(first, last, parsed);
  if (error != std::errc() || end != last) return false;
  value = parsed;
  return true;
}

}  // namespace rankora
