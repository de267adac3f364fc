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
inline constexpr std::array<std::string_view, 9> lista_kodowan_domyslnych = {
    "utf-8-sig",   "windows-1250", "iso-8859-2",   "mac_latin2", "iso-8859-1",
    "windows-1251", "windows-1252", "windows-1257", "ascii"};

struct Settings {
  // [System punktacji]
  std::int64_t punkty_za_zwyciestwo = 3;
  std::int64_t system_polski = 0;
  std::int64_t system_albanski = 0;
  std::int64_t system_bulgarski = 0;
  std::int64_t system_francuski = 0;
  std::int64_t system_grecki = 0;
  std::int64_t system_iracki = 0;
  std::int64_t system_irlandzki = 0;
  std::int64_t system_radziecki = 0;
  std::int64_t limit_remisow = 10;

  // [Kryteria]
  std::int64_t liczba_punktow = 1;
  std::int64_t srednia_punktow = 0;
  std::int64_t iloraz_punktow = 0;
  std::int64_t kryterium_meczow_bezposrednich = 1;
  std::int64_t kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie = 1;
  std::int64_t powtarzaj_kryterium_meczow_bezposrednich = 0;
  std::int64_t kryterium_ilorazu_bramek = 0;
  std::int64_t kryterium_roznicy_bramek = 1;
  std::int64_t kryterium_bramek_zdobytych = 1;
  std::int64_t kryterium_liczby_zwyciestw = 1;
  std::int64_t kryterium_liczby_zwyciestw_na_wyjezdzie = 1;
  std::int64_t kryterium_rankingu = 0;
  std::int64_t kryterium_losowania = 0;
  // Mini-table criteria: element 0 serves a tied group of two teams,
  // element 1 a group of three or more.
  std::array<std::int64_t, 2> kryterium_roznicy_bramek_w_minitabelce = {1, 1};
  std::array<std::int64_t, 2> kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce = {0, 0};
  std::array<std::int64_t, 2> kryterium_bramek_zdobytych_w_minitabelce = {0, 0};

  // [Tabele]
  std::int64_t wynik_jako_tabela_istotna = 1;
  std::int64_t wynik_jako_tabela_standardowa = 1;
  std::int64_t wynik_jako_tabela_pelna = 1;
  std::int64_t wynik_jako_posortowana_tabela_krzyzowa = 0;
  std::int64_t zapis_wyniku_do_pliku_txt = 1;
  std::int64_t zapis_wyniku_do_pliku_csv = 1;

  // [Oznaczenia]
  std::string separator_wyniku = "-";
  std::string oznaczenie_walkowera = "*";
  std::string separator_danych_w_pliku_csv_z_danymi = ";";
  std::int64_t pomin_1_linie_w_pliku_csv_z_danymi = 0;
  std::int64_t pomin_1_kolumne_w_pliku_csv_z_danymi = 0;
  std::string kodowanie_znakow = "utf-8-sig";
  std::int64_t takie_samo_kodowanie_wynikowe = 0;

  // Not stored in the settings file.
  std::string kodowanie_znakow_wynikowe = "utf-8";
  std::string folder_dla_zapisu_wyniku = "Tables/";
  std::string liga;
  std::string liga_plik;
  std::vector<std::int64_t> wykluczeni;
};

/// A flag counts as on only when it holds exactly 1.
inline bool On(std::int64_t flag) { return flag == 1; }

/// Under the Irish or the Albanian system an away win is worth more, so games
/// as host and as guest are counted apart.
inline bool HomeAwayGames(const Settings& settings) {
  return On(settings.system_irlandzki) || On(settings.system_albanski);
}

/// Sets kodowanie_znakow_wynikowe from kodowanie_znakow and
/// takie_samo_kodowanie_wynikowe.
void UstalKodowanieWynikowe(Settings& settings);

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
