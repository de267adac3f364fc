#pragma once

// Rules that turn what the user typed into settings, shared by the window
// and rankora-cli so that both read input the same way.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/settings_file.h"

namespace rankora {

/// The stored flags the window shows as check boxes, in the order the
/// window copies them.
inline constexpr std::array<std::string_view, 25> kCheckBoxSettings = {
    "kryterium_meczow_bezposrednich",
    "kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie",
    "powtarzaj_kryterium_meczow_bezposrednich",
    "kryterium_ilorazu_bramek",
    "kryterium_roznicy_bramek",
    "kryterium_bramek_zdobytych",
    "kryterium_liczby_zwyciestw",
    "kryterium_liczby_zwyciestw_na_wyjezdzie",
    "kryterium_rankingu",
    "kryterium_losowania",
    "kryterium_roznicy_bramek_w_minitabelce_dla_2",
    "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_2",
    "kryterium_bramek_zdobytych_w_minitabelce_dla_2",
    "kryterium_roznicy_bramek_w_minitabelce_dla_3",
    "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_3",
    "kryterium_bramek_zdobytych_w_minitabelce_dla_3",
    "wynik_jako_tabela_istotna",
    "wynik_jako_tabela_standardowa",
    "wynik_jako_tabela_pelna",
    "wynik_jako_posortowana_tabela_krzyzowa",
    "zapis_wyniku_do_pliku_txt",
    "zapis_wyniku_do_pliku_csv",
    "pomin_1_linie_w_pliku_csv_z_danymi",
    "pomin_1_kolumne_w_pliku_csv_z_danymi",
    "takie_samo_kodowanie_wynikowe",
};

/// A check box shows ticked for any non-zero flag, so such a flag is stored
/// as 1 and counts as on, as the window's box does; the output encoding is
/// derived again. rankora-cli calls this so that it makes the same tables
/// from a settings file as the window.
void CountTickedFlagsAsOn(Settings& settings, SettingsImage& image);

/// The league name of a cross-table path: the part after its last "/" (the
/// whole text when there is none) with every ".csv" removed (case-sensitive).
std::string LeagueNameFromPath(std::string_view path);

/// Reads a list of teams moved to the bottom, such as "5,18": blanks are
/// removed, the text is split at "," and each piece must be a whole number.
/// Returns false, leaving `teams` empty, when any piece is not (an empty
/// piece included, so an empty text too).
bool ParseExcludedTeams(std::string_view text, std::vector<std::int64_t>& teams);

}  // namespace rankora
