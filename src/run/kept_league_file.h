#pragma once

// A league file kept loaded between runs, as the window keeps the file it
// shows: loaded once when chosen, and again only when something it was
// loaded with has changed (the path, the encoding, the forfeit mark) or the
// file itself has (its size or its time), so that an edit saved from a
// spreadsheet between two runs is never missed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/settings.h"
#include "input/league_file.h"

namespace rankora {

class KeptLeagueFile {
 public:
  /// The file settings.league_file names, as loaded under `settings`; null
  /// when there is no such file or it cannot be loaded, which a run then
  /// loads itself to say why. Loads only when what it kept is stale.
  const LeagueFile* Get(const Settings& settings);

  /// How many times a file was loaded: tests hold the window to one load.
  std::size_t loads() const { return loads_; }

 private:
  struct Stamp {
    std::string path;
    std::string encoding;
    std::string forfeit_mark;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool operator==(const Stamp&) const = default;
  };
  static std::optional<Stamp> StampOf(const Settings& settings);

  std::optional<Stamp> stamp_;  ///< what the kept file (or the failure to load it) was loaded with
  std::optional<LeagueFile> file_;
  std::size_t loads_ = 0;
};

}  // namespace rankora
