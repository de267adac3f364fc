#pragma once

// The rules in force in one sentence: the basic rule and the point system,
// the teams moved to the bottom, and the tie-breakers in their order. The
// explanation of ties opens with it.

#include <string>
#include <vector>

#include "core/output_language.h"
#include "core/settings.h"

namespace rankora {

/// "Order: points (3-1-0); level teams by head-to-head among themselves
/// (points, goal difference), then goal difference, goals scored." for the
/// settings given, in `language`.
std::string RulesSentence(const Settings& settings, OutputLanguage language = OutputLanguage::kEnglish);

/// "A", "A and B", "A, B and C", the "and" in `language`.
std::string NameList(const std::vector<std::string>& names, OutputLanguage language = OutputLanguage::kEnglish);

}  // namespace rankora
