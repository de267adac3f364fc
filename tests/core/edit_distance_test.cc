#include "core/edit_distance.h"

#include <gtest/gtest.h>

namespace rankora {
namespace {

TEST(EditDistance, CountsCharactersNotBytes) {
  struct Case {
    const char* a;
    const char* b;
    std::size_t distance;
  } cases[] = {
      {"", "", 0},
      {"", "Ajax", 4},
      {"Ajax", "", 4},
      {"Ajax", "Ajax", 0},
      {"kitten", "sitting", 3},
      {"Bravo", "Brovo", 1},
      {"Unitd", "United", 1},
      // ASCII letters compare without case; other letters as they are.
      {"AJAX", "ajax", 0},
      {"Malaga CF", "Málaga CF", 1},
      {"ŁÓDŹ", "łódź", 3},
      {"Łódź", "Lodz", 3},
      // A stray byte is one character, whatever follows it.
      {"A\xC3", "A", 1},
      {"\xFF\xFE", "x", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(EditDistance(c.a, c.b), c.distance);
    EXPECT_EQ(EditDistance(c.b, c.a), c.distance);
  }
}

}  // namespace
}  // namespace rankora
