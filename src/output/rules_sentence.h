#pragma once

// The rules in force in one sentence: the basic rule and the point system,
// the teams moved to the bottom, and the tie-breakers in their order. The
// explanation of ties opens with it.

#include <string>
#include <vector>

#include "core/settings.h"

namespace rankora {

/// "Order: points (3-1-0); level teams by head-to-head among themselves
/// (points, goal difference), then goal difference, goals scored." for the
/// settings given.
std::string RulesSentence(const Settings& settings);

/// "A", "A and B", "A, B and C".
std::string NameList(const std::vector<std::string>& names);

}  // namespace rankora
