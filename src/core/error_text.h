#pragma once

#include <string>

namespace rankora {

/// The system's words for the errno value `error_number`, such as "No space
/// left on device". Unlike std::strerror, safe while other threads ask too.
std::string ErrorText(int error_number);

}  // namespace rankora
