/*
 * Get takes a stamp of the settings and the file on disk, compares it with the stamp of the last
 * attempt to load, and reads the file anew when they differ.
 */
#include "run/kept_league_file.h"

#include <exception>
#include <system_error>

namespace rankora {

std::optional<KeptLeagueFile::Stamp> KeptLeagueFile::StampOf(const Settings& settings) {
  std::error_code error;
  const std::filesystem::path path(settings.league_file);
  if (settings.league_file.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  Stamp stamp{settings.league_file, settings.input_encoding, settings.forfeit_mark, 0, {}};
  stamp.size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  stamp.time = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return stamp;
}

const LeagueFile* KeptLeagueFile::Get(const Settings& settings) {
  std::optional<Stamp> stamp = StampOf(settings);
  if (!stamp) {
    stamp_.reset();
    file_.reset();
    return nullptr;
  }
  if (stamp_ == stamp) return file_ ? &*file_ : nullptr;
  // Stored before the load, so a file that fails to load is not tried again until its stamp
  // changes. The reset ends the life of the object an earlier Get returned.
  stamp_ = std::move(stamp);
  file_.reset();
  ++loads_;
  try {
    file_ = ReadLeagueFile(settings);
  } catch (const std::exception&) {
    // Kept as a failure: the run loads the file itself and reports why.
  }
  return file_ ? &*file_ : nullptr;
}

}  // namespace rankora
