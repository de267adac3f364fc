/*
 * Builds one flat list of paths: an argument that is a folder goes through AddFolder, which
 * appends its sorted matches, and any other argument is appended untouched. CheckLeagueNames runs
 * only on the finished list, so a file named directly is also compared with those found in
 * folders. The first failure ends the work with its message in `error`, and `files` may then be
 * partly filled.
 */
#include "cli/league_files.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "cli/cli_options.h"
#include "core/front_end_rules.h"

namespace rankora {

namespace {

namespace fs = std::filesystem;

// The comparison is case-sensitive, so "A.CSV" does not count as a league file.
bool IsLeagueFileName(const std::string& name) {
  for (const char* extension : {".csv", ".txt", ".json"}) {
    if (name.ends_with(extension)) return true;
  }
  return false;
}

bool AddFolder(const std::string& folder, std::vector<std::string>& paths, std::string& error) {
  std::vector<std::string> names;
  std::error_code code;
  // With an error_code the iterator reports a failure in `code` instead of throwing, and a failed
  // increment also ends the iteration. Only the test after the loop tells a broken listing from a
  // complete one.
  for (fs::directory_iterator entry(folder, code), end; !code && entry != end; entry.increment(code)) {
    const std::string name = entry->path().filename().string();
    std::error_code ignored;
    // A folder named "x.csv" is no league; a link to a file is one.
    if (IsLeagueFileName(name) && !entry->is_directory(ignored)) names.push_back(name);
  }
  if (code) {
    error = "the folder " + Quoted(folder) + " cannot be listed: " + code.message();
    return false;
  }
  if (names.empty()) {
    error = "the folder " + Quoted(folder) + " holds no league file (.csv, .txt or .json)";
    return false;
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) paths.push_back((fs::path(folder) / name).string());
  return true;
}

// Two leagues of one name write the same table files, and whichever ends
// last would win; refused before either starts.
bool CheckLeagueNames(const std::vector<std::string>& paths, std::string& error) {
  std::map<std::string, const std::string*> first_of;
  for (const std::string& path : paths) {
    // emplace keeps an entry that is already there, so on a clash at->second is still the earlier
    // path.
    const auto [at, added] = first_of.emplace(LeagueNameFromPath(path), &path);
    if (added) continue;
    error = Quoted(*at->second) + " and " + Quoted(path) + " are both the league " + Quoted(at->first) +
            ", whose tables would overwrite each other; rename one of them";
    return false;
  }
  return true;
}

}  // namespace

bool ListLeagueFiles(const std::vector<std::string>& args, LeagueFiles& files, std::string& error) {
  files = LeagueFiles{};
  files.many = args.size() > 1;
  for (const std::string& arg : args) {
    std::error_code ignored;
    // An error here reads as "not a folder", so a missing path stays in the list as a file.
    if (!fs::is_directory(arg, ignored)) {
      files.paths.push_back(arg);
      continue;
    }
    files.many = true;
    if (!AddFolder(arg, files.paths, error)) return false;
  }
  return CheckLeagueNames(files.paths, error);
}

}  // namespace rankora
