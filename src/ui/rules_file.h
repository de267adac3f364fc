#pragma once

// A competition's rules kept apart from rankora.ini, to use again or to
// share: a file in the settings file's format that holds every stored
// setting. The window's "Save rules as…" and "Load rules…" use it.

#include <string>

#include "core/settings.h"
#include "core/settings_file.h"

namespace rankora {

/// Writes every stored setting of `settings`, and its point adjustments, to `path` in the settings
/// file's format, replacing the file whole. Returns false and why when it
/// could not.
bool WriteRulesFile(const Settings& settings, const std::string& path, std::string& error);

enum class RulesProblem {
  kNone,
  kNoFile,      ///< nothing of that name, or not a regular file
  kUnreadable,  ///< the file could not be read
  kTooLarge,    ///< far larger than any rules file
  kNotText,     ///< holds bytes no text file holds
  kNoSetting,   ///< holds no stored setting in its own section
  kBadNumber,   ///< a number setting whose value is no whole number
};

struct RulesReading {
  RulesProblem problem = RulesProblem::kNone;
  std::string detail;  ///< for kBadNumber the line "key = value"
};

/// Reads the rules file at `path` into `rules`: its settings, and defaults
/// for those it leaves out. A file with any of the problems above is no
/// rules file: `rules` must then not be used. Never creates a file.
RulesReading ReadRulesFile(const std::string& path, Settings& rules);

/// Takes every stored setting of `rules` into `settings` and its file's
/// image, as if each control had been set to it; the point adjustments of
/// `rules` replace those of `settings`.
void ApplyRules(const Settings& rules, Settings& settings, SettingsImage& image);

}  // namespace rankora
