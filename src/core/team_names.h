#pragma once

// Team names compared as a reader sees them: Unicode lets one name be typed
// in several ways (é as one character or as e and an accent), and those
// must be one team.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rankora {

/// `name` in Unicode's composed form (NFC). A name already in that form,
/// as nearly all are, is returned as it is without converting it; one that
/// is not valid UTF-8 is returned unchanged.
std::string ComposedName(std::string_view name);

/// The pairs of `names` that differ only by case ("Bravo" and "bravo"),
/// each as (earlier, later) in the order of `names`, ordered by the later.
std::vector<std::pair<std::string, std::string>> NamesDifferingOnlyByCase(const std::vector<std::string>& names);

}  // namespace rankora
