#include "core/error_text.h"

#include <string.h>

namespace rankora {

std::string ErrorText(int error_number) {
  char buffer[256];
  // The GNU strerror_r returns its words, in `buffer` or in a fixed string.
  return ::strerror_r(error_number, buffer, sizeof buffer);
}

}  // namespace rankora
