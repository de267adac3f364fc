#pragma once

// The FILE arguments of rankora-cli turned into the league files to run.

#include <string>
#include <vector>

namespace rankora {

struct LeagueFiles {
  std::vector<std::string> paths;  ///< in the order of the arguments, each folder's files sorted by name
  bool many = false;               ///< more than one argument, or a folder: a call of many leagues
};

/// A file argument stands for itself; a folder for every .csv, .txt and
/// .json file directly inside it, by name in byte order, so the order is
/// the same on every system. Returns false with a one-line message when a
/// folder cannot be listed or holds no such file, or when two files give
/// one league name, whose tables would overwrite each other's. Whether a
/// file argument is a readable file is left to the caller.
bool ListLeagueFiles(const std::vector<std::string>& args, LeagueFiles& files, std::string& error);

}  // namespace rankora
