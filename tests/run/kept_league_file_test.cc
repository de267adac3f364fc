#include "run/kept_league_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace rankora {
namespace {

// Kept while nothing it was loaded with changes; loaded again when the file
// is edited or read another way, and let go when it is gone.
TEST(KeptLeagueFile, LoadedAgainOnlyWhenStale) {
  testing::ScratchDir dir;
  Settings settings;
  settings.league_file = dir.Write("league.csv", "home;away;hg;ag\nAlpha;Bravo;1;0\n");
  KeptLeagueFile kept;
  const LeagueFile* first = kept.Get(settings);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(kept.Get(settings), first);
  settings.data_separator = ",";  // not what a list is loaded with
  EXPECT_EQ(kept.Get(settings), first);
  EXPECT_EQ(kept.loads(), 1u);

  dir.Write("league.csv", "home;away;hg;ag\nAlpha;Bravo;1;0\nBravo;Charlie;2;2\n");
  const LeagueFile* edited = kept.Get(settings);
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(edited->listed->matches.size(), 2u);
  settings.forfeit_mark = "wo";
  ASSERT_NE(kept.Get(settings), nullptr);
  settings.input_encoding = "windows-1250";
  ASSERT_NE(kept.Get(settings), nullptr);
  EXPECT_EQ(kept.loads(), 4u);

  // A file that cannot be read is kept as such: the run says why.
  settings.input_encoding = "no-such-encoding";
  EXPECT_EQ(kept.Get(settings), nullptr);
  EXPECT_EQ(kept.Get(settings), nullptr);
  EXPECT_EQ(kept.loads(), 5u);

  std::filesystem::remove(settings.league_file);
  EXPECT_EQ(kept.Get(settings), nullptr);
  EXPECT_EQ(kept.loads(), 5u);
}

}  // namespace
}  // namespace rankora
