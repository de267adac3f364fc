#pragma once

// Randomness from the operating system, for seeds. One system call:
// std::random_device first asks the processor what it can do, which in a
// virtual machine costs more than a small league's whole table.

#include <array>
#include <cstdint>

namespace rankora {

/// Eight 32-bit words that nobody can foresee.
std::array<std::uint32_t, 8> SystemRandomWords();

}  // namespace rankora
