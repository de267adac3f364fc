#include "core/table_run.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "input/cell_name.h"
#include "input/cross_table_reader.h"
#include "standings/standings.h"

namespace rankora {

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

bool IsExistingFile(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// The cell being read when a failure other than a reading fault stopped the
// reader, counted in the file as it stands; A1 before the first cell.
std::string CellBeingRead(const Settings& settings, const LeagueState& state) {
  if (state.wiersz < 0 || state.kolumna < 0) return CellName(0, 1);
  const std::uint64_t column =
      static_cast<std::uint64_t>(state.kolumna) + (On(settings.pomin_1_kolumne_w_pliku_csv_z_danymi) ? 1 : 0);
  const std::uint64_t row =
      static_cast<std::uint64_t>(state.wiersz) + 1 + (On(settings.pomin_1_linie_w_pliku_csv_z_danymi) ? 1 : 0);
  return CellName(column, row);
}

void PrintReadError(const Settings& settings, OutputPane& pane, const std::string& cell_name,
                    const std::string& cause) {
  pane.Print("");
  pane.Print(settings.liga + ".csv");
  pane.Print("Error reading the file.");
  pane.Print(
      "Check that all the data in the file is correct and that there are no unnecessary fields besides the table.");
  pane.Print("Probable location of the error: cell " + cell_name);
  pane.Print(cause);
}

// Reads the file; on failure prints the report and returns false.
bool ReadLeague(const Settings& settings, LeagueState& state, OutputPane& pane) {
  state.blad_pliku = 0;
  try {
    WczytajDaneOrazPoliczPunktyIBramki(settings, state);
    return true;
  } catch (const ReadError& error) {
    PrintReadError(settings, pane, error.cell_name(), error.cause());
  } catch (const std::exception& error) {
    PrintReadError(settings, pane, CellBeingRead(settings, state),
                   std::string("The file could not be read: ") + error.what() + ".");
  }
  state.blad_pliku = 1;
  return false;
}

// Head-to-head levels: one per possible smaller tied group with repetition,
// else just the first.
int HeadToHeadLevels(const Settings& settings, int n) {
  if (!On(settings.powtarzaj_kryterium_meczow_bezposrednich)) return 1;
  return n <= 1 ? 0 : n - 1;
}

}  // namespace

// Levels are only listed here; a level's mini rows are allocated when a
// mini-table of that level starts.
void PrepareRunFields(const Settings& settings, LeagueState& state) {
  const std::size_t n = At(state.n);
  const std::size_t levels = At(HeadToHeadLevels(settings, state.n));
  state.punkty_oryginal.assign(n, 0);
  state.lista_remisujacych_na_liscie_punktowej.assign(levels, {});
  state.lista_zastosowano_kryterium_meczow_bezposrednich.assign(levels, {});
  const bool head_to_head = On(settings.kryterium_meczow_bezposrednich);
  const bool home_away = HomeAwayGames(settings);
  for (auto* rows :
       {&state.mini_mecze, &state.mini_punkty, &state.mini_zbramki, &state.mini_sbramki, &state.mini_zbramki_wyjazd}) {
    rows->assign(head_to_head ? levels : 0, {});
  }
  for (auto* rows : {&state.mini_mecze_dom, &state.mini_mecze_wyjazd}) {
    rows->assign(head_to_head && home_away ? levels : 0, {});
  }
  state.miejsce.assign(n, 0);
  state.ex_aequo.clear();
  state.liczba_powtorzen_kryterium_meczow_bezposrednich = 0;
  state.losowanie.clear();
}

bool TworzTabele(const Settings& settings, LeagueState& state, OutputPane& pane, std::mt19937_64& random) {
  if (!IsExistingFile(settings.liga_plik)) return false;
  if (!ReadLeague(settings, state, pane)) return false;
  PrepareRunFields(settings, state);
  if (On(settings.kryterium_losowania)) {
    state.losowanie.assign(At(state.n), 0);
    PrzeprowadzLosowanie(state, random);
  }
  UporzadkujTabele(settings, state);
  return true;
}

bool TworzTabele(const Settings& settings, LeagueState& state, OutputPane& pane) {
  // Seeded afresh for every run, so that a tie the lots decide is drawn anew.
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
  std::mt19937_64 random(seed);
  return TworzTabele(settings, state, pane, random);
}

}  // namespace rankora
