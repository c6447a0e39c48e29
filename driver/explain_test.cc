/*
 * Checks RunExplain from the outside, by the text that arrives in a pipe and by the Ending it
 * returns. One helper runs it and hands back both, and the tests look for the headings, the
 * results and their order. The failure case swaps the pipe for a device that refuses each write.
 */
#include "driver/explain.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "system/fakes.h"

namespace periodos {
namespace {

// What RunExplain writes into a pipe.
std::string Written(Fraction fraction, const std::vector<int>& bases, Ending* ending) {
  OutputPipe out;
  *ending = RunExplain(fraction, bases, out.fd());
  return out.Text();
}

TEST(ExplainTest, EachBaseInTurnWithABlankLineBetween) {
  Ending ending;
  std::string text = Written({1, 3}, {2, 10}, &ending);
  EXPECT_EQ(ending.status, Ending::kDone);
  size_t second = text.find("\n\n1/3 in base 10, by long division:\n");
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_EQ(text.rfind("1/3 in base 2, by long division:\n", 0), 0u) << text;
  // In base 2 the remainders of 1/3 go 1, 2, 1, which gives the digits 0 and 1 and then repeats.
  EXPECT_NE(text.find("1/3 = 0.(01) (base 2)\n"), std::string::npos) << text;
  EXPECT_LT(text.find("1/3 = 0.(01) (base 2)\n"), second);
  EXPECT_TRUE(text.ends_with("\n1/3 = 0.(3)\n")) << text;
}

// The whole part first, then the division of what is left: 10/7 is 1 and 3/7.
TEST(ExplainTest, AnImproperFraction) {
  Ending ending;
  std::string text = Written({10, 7}, {10, 16}, &ending);
  EXPECT_EQ(ending.status, Ending::kDone);
  EXPECT_NE(text.find("\n10/7 = 1.(428571)\n"), std::string::npos) << text;
  // 3/7 in base 16: 48 gives 6 and leaves 6, 96 gives D and leaves 5, 80 gives B and leaves 3
  // again.
  EXPECT_TRUE(text.ends_with("\n10/7 = 1.(6DB) (base 16)\n")) << text;
}

TEST(ExplainTest, AWriteThatFailsIsToldInWords) {
  int null = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(null, 0);
  Ending ending = RunExplain({3, 7}, {10}, null);
  close(null);
  EXPECT_EQ(ending.status, Ending::kFailed);
  EXPECT_EQ(ending.said, "periodos: cannot write the explanation: No space left on device\n");
}

}  // namespace
}  // namespace periodos
