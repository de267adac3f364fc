#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/league_state.h"
#include "core/settings.h"

namespace rankora {

/// A failure to read the cross-table file. Carries the file cell that was
/// being read (its spreadsheet name) and the cause in plain words.
class ReadError : public std::runtime_error {
 public:
  ReadError(std::string cell_name, std::string cause)
      : std::runtime_error(cause), cell_name_(std::move(cell_name)), cause_(std::move(cause)) {}
  const std::string& cell_name() const { return cell_name_; }
  const std::string& cause() const { return cause_; }

 private:
  std::string cell_name_;
  std::string cause_;
};

/// Reads settings.liga_plik into the reading fields of `state`, scoring every
/// result under the active point system. Throws ReadError on the first fault.
void WczytajDaneOrazPoliczPunktyIBramki(const Settings& settings, LeagueState& state);

struct MatchPoints {
  std::int64_t host = 0;
  std::int64_t guest = 0;
};

/// Points of host and guest for one match under the active point system
/// (the Soviet draw limit is not part of it).
MatchPoints PoliczPunktyMeczu(const Settings& settings, std::int64_t host_goals, std::int64_t guest_goals,
                              bool forfeit);

}  // namespace rankora
