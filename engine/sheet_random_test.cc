#include "engine/sheet_random.h"

#include <gtest/gtest.h>

#include <array>

namespace periodos {
namespace {

TEST(SheetRandomTest, TheHashIsFnv1a) {
  EXPECT_EQ(HashBytes(""), 0xcbf29ce484222325u);
  EXPECT_EQ(HashBytes("a"), 0xaf63dc4c8601ec8cu);
  EXPECT_EQ(HashBytes("foobar"), 0x85944171f73967e8u);
  EXPECT_EQ(HashBytes("bar", HashBytes("foo")), HashBytes("foobar"));
}

// The stream is the sheets' promise: a code makes the same sheet in every later version.
TEST(SheetRandomTest, TheStreamNeverChanges) {
  SheetRandom random(HashBytes("X7Q2"));
  std::array<uint64_t, 3> first = {random.Next(), random.Next(), random.Next()};
  EXPECT_EQ(first, (std::array<uint64_t, 3>{0x81571a24a877968bu, 0xabb3431c3ebec539u,
                                            0x83c38c76f2ffc3e2u}));
  SheetRandom again(HashBytes("X7Q2"));
  EXPECT_EQ(again.Next(), first[0]);
  EXPECT_NE(SheetRandom(HashBytes("X7Q3")).Next(), first[0]);
}

TEST(SheetRandomTest, BelowIsEvenAndInRange) {
  SheetRandom random(1);
  for (int k = 0; k < 100; ++k) EXPECT_EQ(random.Below(1), 0u);
  std::array<int, 7> counts{};
  for (int k = 0; k < 70000; ++k) {
    uint64_t drawn = random.Below(7);
    ASSERT_LT(drawn, 7u);
    ++counts[drawn];
  }
  for (int count : counts) EXPECT_NEAR(count, 10000, 400);
  // A count just above half of 2^64 would give the lower half twice as often without the
  // draws that are thrown away.
  uint64_t big = (uint64_t{1} << 63) + 1;
  int low = 0;
  for (int k = 0; k < 4000; ++k) low += random.Below(big) < big / 2;
  EXPECT_NEAR(low, 2000, 200);
}

}  // namespace
}  // namespace periodos
