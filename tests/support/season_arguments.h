#pragma once

// The settings of a real season, as its args.txt gives them.

#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"

namespace rankora::testing {

/// Applies the "--set KEY=VALUE" pairs of a season's args.txt to `settings`.
::testing::AssertionResult ApplySeasonArguments(const std::string& text, Settings& settings);

}  // namespace rankora::testing
