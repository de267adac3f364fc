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
      {"punkty_za_zwyciestwo", &s.punkty_za_zwyciestwo},
      {"system_polski", &s.system_polski},
      {"system_albanski", &s.system_albanski},
      {"system_bulgarski", &s.system_bulgarski},
      {"system_francuski", &s.system_francuski},
      {"system_grecki", &s.system_grecki},
      {"system_iracki", &s.system_iracki},
      {"system_irlandzki", &s.system_irlandzki},
      {"system_radziecki", &s.system_radziecki},
      {"limit_remisow", &s.limit_remisow},
      {"liczba_punktow", &s.liczba_punktow},
      {"srednia_punktow", &s.srednia_punktow},
      {"iloraz_punktow", &s.iloraz_punktow},
      {"kryterium_meczow_bezposrednich", &s.kryterium_meczow_bezposrednich},
      {"kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie",
       &s.kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie},
      {"powtarzaj_kryterium_meczow_bezposrednich", &s.powtarzaj_kryterium_meczow_bezposrednich},
      {"kryterium_ilorazu_bramek", &s.kryterium_ilorazu_bramek},
      {"kryterium_roznicy_bramek", &s.kryterium_roznicy_bramek},
      {"kryterium_bramek_zdobytych", &s.kryterium_bramek_zdobytych},
      {"kryterium_liczby_zwyciestw", &s.kryterium_liczby_zwyciestw},
      {"kryterium_liczby_zwyciestw_na_wyjezdzie", &s.kryterium_liczby_zwyciestw_na_wyjezdzie},
      {"kryterium_rankingu", &s.kryterium_rankingu},
      {"kryterium_losowania", &s.kryterium_losowania},
      {"kryterium_roznicy_bramek_w_minitabelce_dla_2", &s.kryterium_roznicy_bramek_w_minitabelce[0]},
      {"kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_2",
       &s.kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce[0]},
      {"kryterium_bramek_zdobytych_w_minitabelce_dla_2", &s.kryterium_bramek_zdobytych_w_minitabelce[0]},
      {"kryterium_roznicy_bramek_w_minitabelce_dla_3", &s.kryterium_roznicy_bramek_w_minitabelce[1]},
      {"kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_3",
       &s.kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce[1]},
      {"kryterium_bramek_zdobytych_w_minitabelce_dla_3", &s.kryterium_bramek_zdobytych_w_minitabelce[1]},
      {"wynik_jako_tabela_istotna", &s.wynik_jako_tabela_istotna},
      {"wynik_jako_tabela_standardowa", &s.wynik_jako_tabela_standardowa},
      {"wynik_jako_tabela_pelna", &s.wynik_jako_tabela_pelna},
      {"wynik_jako_posortowana_tabela_krzyzowa", &s.wynik_jako_posortowana_tabela_krzyzowa},
      {"zapis_wyniku_do_pliku_txt", &s.zapis_wyniku_do_pliku_txt},
      {"zapis_wyniku_do_pliku_csv", &s.zapis_wyniku_do_pliku_csv},
      {"pomin_1_linie_w_pliku_csv_z_danymi", &s.pomin_1_linie_w_pliku_csv_z_danymi},
      {"pomin_1_kolumne_w_pliku_csv_z_danymi", &s.pomin_1_kolumne_w_pliku_csv_z_danymi},
      {"takie_samo_kodowanie_wynikowe", &s.takie_samo_kodowanie_wynikowe},
  };
  for (const Entry& entry : entries) {
    if (entry.key == key) return entry.field;
  }
  return nullptr;
}

template <typename SettingsT, typename Field>
Field* TextFieldOf(SettingsT& s, std::string_view key) {
  if (key == "separator_wyniku") return &s.separator_wyniku;
  if (key == "oznaczenie_walkowera") return &s.oznaczenie_walkowera;
  if (key == "separator_danych_w_pliku_csv_z_danymi") return &s.separator_danych_w_pliku_csv_z_danymi;
  if (key == "kodowanie_znakow") return &s.kodowanie_znakow;
  return nullptr;
}

}  // namespace

void UstalKodowanieWynikowe(Settings& settings) {
  if (On(settings.takie_samo_kodowanie_wynikowe)) {
    settings.kodowanie_znakow_wynikowe =
        settings.kodowanie_znakow == "utf-8-sig" ? std::string("utf-8") : settings.kodowanie_znakow;
  } else {
    settings.kodowanie_znakow_wynikowe = "utf-8";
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
