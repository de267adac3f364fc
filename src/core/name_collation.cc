/*
 * Ranks names by giving each an ICU sort key and then sorting indices by those keys, so the names
 * themselves never move. One collator serves the whole call; if ICU gives none, the call throws
 * before any key is made.
 */
#include "core/name_collation.h"

// Sort keys are made once per name, so sorting compares bytes, not whole
// collations.

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>

namespace rankora {

namespace {

std::unique_ptr<icu::Collator> RootCollator() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || collator == nullptr) {
    throw std::runtime_error(std::string("the collation of team names is not available (") + u_errorName(status) + ")");
  }
  return collator;
}

std::string SortKey(const icu::Collator& collator, const std::string& name) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
  std::string key(64, '\0');
  // getSortKey returns the length the whole key needs, its ending zero byte included, even when
  // the buffer is too short. A key of 150 bytes thus fails the first pass at 64, and the second
  // pass writes it whole into 150.
  for (;;) {
    const std::int32_t size =
        collator.getSortKey(text, reinterpret_cast<std::uint8_t*>(key.data()), static_cast<std::int32_t>(key.size()));
    if (size <= static_cast<std::int32_t>(key.size())) {
      key.resize(static_cast<std::size_t>(size));
      return key;
    }
    key.resize(static_cast<std::size_t>(size));
  }
}

}  // namespace

std::vector<std::size_t> CollationOrder(const std::vector<std::string>& names) {
  const std::unique_ptr<icu::Collator> collator = RootCollator();
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string& name : names) keys.push_back(SortKey(*collator, name));
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // std::string orders chars as unsigned bytes, as ICU sort keys require.
    if (keys[a] != keys[b]) return keys[a] < keys[b];
    return names[a] < names[b];
  });
  return order;
}

}  // namespace rankora
