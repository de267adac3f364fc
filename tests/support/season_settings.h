#pragma once

// The settings of a real season: its folder's league.csv read under the
// rules its args.txt sets, as rankora-cli would be called for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings.h"

namespace rankora::testing {

/// Applies the "--set KEY=VALUE" pairs of an args.txt to `settings`.
::testing::AssertionResult ApplySetArguments(const std::string& text, Settings& settings);

/// Settings for the season in `folder`: its league file and name, and its
/// args.txt applied.
::testing::AssertionResult SeasonSettings(const std::filesystem::path& folder, Settings& settings);

}  // namespace rankora::testing
