/*
 * Checks the printed working through a pipe, a write that fails, and the wording of each fault of
 * a value. The fault cases send the text through ReadWrittenExpansion first, so they pin down both
 * which fault the reader reports and how ReadingFaultText words it. A change to either side, or to
 * a message, shows up here.
 */
#include "driver/fraction.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "system/fakes.h"

namespace periodos {
namespace {

TEST(FractionTest, TheWorkingOnStandardOutput) {
  OutputPipe out;
  // The parts are the whole part, the digits before the period and the period. The result checked
  // below is (2954 - 29) / 9900 = 2925/9900, which is 13/44 after dividing by 225.
  Ending ending = RunFraction({"0", "29", "54"}, 10, out.fd());
  std::string text = out.Text();
  EXPECT_EQ(ending.status, Ending::kDone);
  EXPECT_EQ(text.rfind("The fraction of 0.29(54), as the textbook works it out:\n", 0), 0u);
  EXPECT_TRUE(text.ends_with("\n0.29(54) = 13/44\n")) << text;
}

TEST(FractionTest, AWriteThatFailsIsToldInWords) {
  // On Linux a write to /dev/full fails with ENOSPC, although opening it succeeds.
  int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  // An empty middle part means that the period starts right after the radix mark: 0.(3).
  Ending ending = RunFraction({"0", "", "3"}, 10, full);
  close(full);
  EXPECT_EQ(ending.status, Ending::kFailed);
  EXPECT_EQ(ending.said, "periodos: cannot write the working: No space left on device\n");
}

TEST(FractionTest, EachFaultOfTheValueIsNamed) {
  // Some values have more than one fault, and the case fixes which one is told: "(3)" lacks a
  // whole part and a radix mark, and the missing whole part is named. "0,1.2" shows that a comma
  // counts as a radix mark too.
  struct Case {
    std::string text;
    int base;
    const char* said;
  } cases[] = {
      {"0.(3", 10,
       "'0.(3' is not an expansion in base 10: the period's parenthesis is never closed"},
      {"0.()", 10, "'0.()' is not an expansion in base 10: the period has no digits"},
      {"0.3)", 10,
       "'0.3)' is not an expansion in base 10: a parenthesis closes that was never opened"},
      {"(3)", 10,
       "'(3)' is not an expansion in base 10: a whole part comes first, as in 0.5 and 0.(3)"},
      {"", 10, "'' is not an expansion in base 10: the value is empty"},
      {"abc", 10, "'abc' is not an expansion in base 10: 'a' is not a digit of base 10"},
      {"0.(2)", 2, "'0.(2)' is not an expansion in base 2: '2' is not a digit of base 2"},
      {"0.(G)", 16, "'0.(G)' is not an expansion in base 16: 'G' is not a digit of base 16"},
      {"1.2(3)4", 10, "'1.2(3)4' is not an expansion in base 10: nothing comes after the period"},
      {"0..1", 10, "'0..1' is not an expansion in base 10: it has two radix marks"},
      {"0,1.2", 10, "'0,1.2' is not an expansion in base 10: it has two radix marks"},
      {"-1", 10, "'-1' is not an expansion in base 10: an expansion here has no sign"},
      {"0.(3)(4)", 10,
       "'0.(3)(4)' is not an expansion in base 10: an expansion has one period only"},
      {"0.5 ", 10, "'0.5 ' is not an expansion in base 10: a space is no part of an expansion"},
      {"7.", 10, "'7.' is not an expansion in base 10: no digits follow the radix mark"},
      {"1(3)", 10,
       "'1(3)' is not an expansion in base 10: the period comes after the radix mark, as in 0.(3)"},
      // Under the tests' C locale a character outside ASCII is shown escaped.
      {"0.\xd9\xa5", 10,
       "'0.\\331\\245' is not an expansion in base 10: '\\331\\245' is not a digit of base 10"},
  };
  for (const Case& c : cases) {
    ExpansionReading reading = ReadWrittenExpansion(c.text, c.base);
    // The value is added to a failure's output, since the loop would not otherwise tell which case
    // failed.
    EXPECT_EQ(ReadingFaultText(c.text, c.base, reading), c.said) << c.text;
  }
}

TEST(FractionTest, ALongValueIsCutInItsMessage) {
  // 30004 characters in all, over the limit of 20000 that the message names.
  std::string text = "0.(" + std::string(30000, '3') + ")";
  // The 40 characters shown are the three of "0.(" and 37 digits.
  EXPECT_EQ(ReadingFaultText(text, 10, ReadWrittenExpansion(text, 10)),
            "'0.(" + std::string(37, '3') +
                "...' is not an expansion in base 10: it is longer than 20000 characters");
}

}  // namespace
}  // namespace periodos
