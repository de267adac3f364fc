#pragma once

// The real seasons of the shared seasons folder, read with the settings that
// their args.txt gives.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/settings.h"

namespace rankora::testing {

/// Applies the "--set KEY=VALUE" pairs of a season's args.txt to `settings`.
::testing::AssertionResult ApplySeasonArguments(const std::string& text, Settings& settings);

/// Settings for the season in `folder`: its league.csv as the file, its
/// folder name as the league, and the "--set KEY=VALUE" pairs of its
/// args.txt applied in order. Fails on a pair it cannot apply.
::testing::AssertionResult SeasonSettings(const std::filesystem::path& folder, Settings& settings);

}  // namespace rankora::testing
