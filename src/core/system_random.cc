#include "core/system_random.h"

#include <unistd.h>

#include <random>

namespace rankora {

std::array<std::uint32_t, 8> SystemRandomWords() {
  std::array<std::uint32_t, 8> words{};
  if (::getentropy(words.data(), sizeof words) == 0) return words;
  // A system without the call still has a device.
  std::random_device device;
  for (std::uint32_t& word : words) word = device();
  return words;
}

}  // namespace rankora
