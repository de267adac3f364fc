// Writes a generated cross-table to standard output, for bench/compare.sh.
//
//   rankora_league_generator random TEAMS SEED [windows-1250]
//     a double round robin with every result present, goals drawn from a
//     fixed-seed generator; team names carry Polish letters, written as
//     UTF-8 or, when asked, as windows-1250 bytes;
//   rankora_league_generator ladder TEAMS
//     the worst case of repeated head-to-head: every team level on points,
//     and each repetition separates only one team (see LadderGoals).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace {

struct Goals {
  int host = 0;
  int guest = 0;
};

// "Łódź" in either encoding: the names make the decoder do real work.
std::string TeamName(int team, bool windows_1250) {
  const std::string town = windows_1250 ? "\xA3\xF3"
                                          "d\x9F"
                                        : "\xC5\x81\xC3\xB3"
                                          "d\xC5\xBA";
  return "Klub " + town + " " + std::to_string(team + 1);
}

// Few goals are usual, many are rare; the draw does not depend on the
// standard library's distributions, so a seed gives the same league anywhere.
int DrawGoals(std::mt19937_64& random) {
  static constexpr int kWeights[] = {25, 32, 22, 12, 6, 2, 1};  // 0 to 6 goals, per cent
  int left = static_cast<int>(random() % 100);
  for (int goals = 0;; ++goals) {
    left -= kWeights[goals];
    if (left < 0) return goals;
  }
}

// Every pair plays one home win each, so every team ends level on points,
// and also in every group that stays level. Teams t and t + 1 differ: t + 1
// wins its home game by n - t goals, so that in the group {t, ..., n - 1}
// team t alone has a lower goal difference (-(n - 1 - t)) and all the others
// stand at +1. Each repetition then sends one team down and recomputes the
// rest.
Goals LadderGoals(int n, int host, int guest) {
  if (host == guest + 1) return {n - guest, 0};
  return {1, 0};
}

void WriteLeague(int n, bool ladder, std::uint64_t seed, bool windows_1250) {
  std::mt19937_64 random(seed);
  std::string line;
  for (int host = 0; host < n; ++host) {
    line = TeamName(host, windows_1250);
    for (int guest = 0; guest < n; ++guest) {
      line += ';';
      if (host == guest) continue;
      const Goals goals = ladder ? LadderGoals(n, host, guest) : Goals{DrawGoals(random), DrawGoals(random)};
      line += std::to_string(goals.host);
      line += '-';
      line += std::to_string(goals.guest);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
}

int Usage() {
  std::fputs(
      "usage: rankora_league_generator random TEAMS SEED [windows-1250]\n"
      "       rankora_league_generator ladder TEAMS\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string_view kind = argv[1];
  const int n = std::atoi(argv[2]);
  if (n < 0) return Usage();
  if (kind == "ladder" && argc == 3) {
    WriteLeague(n, true, 0, false);
  } else if (kind == "random" && (argc == 4 || argc == 5)) {
    const bool windows_1250 = argc == 5 && std::string_view(argv[4]) == "windows-1250";
    if (argc == 5 && !windows_1250) return Usage();
    WriteLeague(n, false, std::strtoull(argv[3], nullptr, 10), windows_1250);
  } else {
    return Usage();
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
