#pragma once

// Team names in the order a person sorts them.

#include <cstddef>
#include <string>
#include <vector>

namespace rankora {

/// The indices of `names` (UTF-8) in the order of ICU's collation for the
/// root locale: "Çaykur" among the C's, "SPAL" after "Sampdoria", digits
/// before letters. Names the collation holds equal keep the order of their
/// bytes, so the order never depends on where the names came from. Throws
/// std::runtime_error when ICU cannot give a collator.
std::vector<std::size_t> CollationOrder(const std::vector<std::string>& names);

}  // namespace rankora
