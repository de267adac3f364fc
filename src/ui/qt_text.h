#pragma once

// The engine speaks UTF-8; Qt speaks QString.

#include <QString>
#include <string_view>

namespace rankora {

inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rankora
