/*
 * Feeds tables of command lines to ParseCommandLine and compares the ParsedCommandLine it returns
 * with what each row expects. An accepted line must come back with an empty error, after which its
 * options are compared; a refused line must give its message to the letter. The tables for the
 * modes and the worksheet also fix the defaults, since a row that leaves an option out states what
 * stands in its place. The last test looks at the usage text alone.
 */
#include "driver/options.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

// Help and version win over faults elsewhere on the line: "-x --help --frobnicate" is kHelp
// without an error, while "-x" alone is refused in the Errors test.
TEST(OptionsTest, CommandLines) {
  struct Case {
    std::vector<std::string> arguments;
    Mode mode;
    // The value runs to the end of its argument: "--dir=a=b" is split at the first "=" only and
    // gives "a=b".
    std::string directory;
    // In order of first appearance and compared by value: "7 13 7 0007 13" gives {7, 13}, since
    // 0007 is 7 again.
    std::vector<int> denominators;
  } cases[] = {
      {{}, Mode::kInteractive, "", {}},
      {{"-h"}, Mode::kHelp, "", {}},
      {{"--help"}, Mode::kHelp, "", {}},
      {{"--he"}, Mode::kHelp, "", {}},
      {{"-V"}, Mode::kVersion, "", {}},
      {{"--version"}, Mode::kVersion, "", {}},
      {{"7", "-V", "-h"}, Mode::kHelp, "", {7}},  // help before the version, both before work
      {{"--version", "extra"}, Mode::kVersion, "", {}},  // whatever else the line holds
      {{"-x", "--help", "--frobnicate"}, Mode::kHelp, "", {}},
      {{"-s", "-V"}, Mode::kVersion, "", {}},
      {{"-hx"}, Mode::kHelp, "", {}},
      {{"7", "13", "7", "0007", "13"}, Mode::kBatch, "", {7, 13}},  // each denominator once
      {{"-f", "7"}, Mode::kBatch, "", {7}},
      {{"7", "--force"}, Mode::kBatch, "", {7}},
      {{"941"}, Mode::kBatch, "", {941}},
      {{"3", "9999", "0007"}, Mode::kBatch, "", {3, 9999, 7}},
      {{"-C", "lesson", "7"}, Mode::kBatch, "lesson", {7}},
      {{"-Clesson", "7"}, Mode::kBatch, "lesson", {7}},
      {{"--directory=lesson", "7"}, Mode::kBatch, "lesson", {7}},
      {{"--directory", "lesson", "7"}, Mode::kBatch, "lesson", {7}},
      {{"--dir=a=b", "7"}, Mode::kBatch, "a=b", {7}},
      {{"7", "-C", "lesson", "13"}, Mode::kBatch, "lesson", {7, 13}},  // options after
      {{"-s", "7"}, Mode::kSummary, "", {7}},
      {{"--summary", "7", "13"}, Mode::kSummary, "", {7, 13}},
      {{"-sC", "lesson", "7"}, Mode::kSummary, "lesson", {7}},
      {{"-C", "-s", "7"}, Mode::kBatch, "-s", {7}},  // a value may start with "-"
      {{"--", "7"}, Mode::kBatch, "", {7}},
      {{"-C", "d", "--", "8"}, Mode::kBatch, "d", {8}},
      {{"-C", "a", "-C", "b", "7"}, Mode::kBatch, "b", {7}},  // the last one counts
      {{"--greek"}, Mode::kInteractive, "", {}},
      {{"--gr", "-C", "x"}, Mode::kInteractive, "x", {}},
  };
  for (const Case& c : cases) {
    std::string line;
    // A blank follows each argument, the last one too, because the check of force below searches
    // for "-f " and " --force" with their blanks.
    for (const std::string& argument : c.arguments) line += argument + " ";
    ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.error, "") << line;
    EXPECT_FALSE(parsed.wrong) << line;
    EXPECT_EQ(parsed.options.mode, c.mode) << line;
    EXPECT_EQ(parsed.options.directory, c.directory) << line;
    EXPECT_EQ(parsed.options.denominators, c.denominators) << line;
    // The expected value is read off the line instead of standing in the table: "--gr" is found in
    // both "--greek" and its abbreviation, and in no other row.
    EXPECT_EQ(parsed.options.greek, line.find("--gr") != std::string::npos) << line;
    // Also derived from the line, so rows must keep to two forms: "-f" as the first argument, as
    // in "-f 7 ", or "--force" after another one, as in "7 --force ". A new row that places them
    // otherwise needs a wider condition.
    EXPECT_EQ(parsed.options.force,
              line.find("-f ") == 0 || line.find(" --force") != std::string::npos)
        << line;
  }
}

// The default bases depend on the mode: 2 to 10 for --lesson and --summary, 10 alone for --explain
// and --fraction. A --base list replaces them whole, and a second --base replaces the first: "-b 7
// -b 3" gives {3}, not {7, 3}.
TEST(OptionsTest, ModesAndTheirBases) {
  const std::vector<int> all = {2, 3, 4, 5, 6, 7, 8, 9, 10};
  struct Case {
    std::vector<std::string> arguments;
    Mode mode;
    std::vector<int> denominators;
    // Kept in the order written: "11,2,16" stays unsorted, and "10,2,10" becomes {10, 2}.
    std::vector<int> bases;
    // Holds the numbers as typed, not reduced: 2/4 stays {2, 4} and 14/7 stays {14, 7}. Rows
    // without --explain expect a value-initialised Fraction.
    Fraction explained;
  } cases[] = {
      {{"--lesson", "7", "12"}, Mode::kLesson, {7, 12}, all, {}},
      {{"-l", "-C", "lesson", "9967"}, Mode::kLesson, {9967}, all, {}},
      {{"-lb", "2,6,10", "7"}, Mode::kLesson, {7}, {2, 6, 10}, {}},
      {{"--les", "--base=10", "7"}, Mode::kLesson, {7}, {10}, {}},
      {{"-e", "3/7"}, Mode::kExplain, {}, {10}, {3, 7}},
      {{"--explain=1/12"}, Mode::kExplain, {}, {10}, {1, 12}},
      {{"--explain", "2/4", "-b", "2"}, Mode::kExplain, {}, {2}, {2, 4}},
      {{"-e1/2", "-b10,2,10"}, Mode::kExplain, {}, {10, 2}, {1, 2}},  // each base once
      {{"-e", "9998/9999", "-b", "7", "-b", "3"}, Mode::kExplain, {}, {3}, {9998, 9999}},
      {{"-sb", "8", "7"}, Mode::kSummary, {7}, {8}, {}},
      {{"-s", "7"}, Mode::kSummary, {7}, all, {}},
      {{"-e", "10/7"}, Mode::kExplain, {}, {10}, {10, 7}},  // improper fractions too
      {{"-e", "99999999/9999", "-b", "16"}, Mode::kExplain, {}, {16}, {99999999, 9999}},
      {{"-e", "14/7", "-b", "11,2,16"}, Mode::kExplain, {}, {11, 2, 16}, {14, 7}},
      {{"-sb", "16,12", "7"}, Mode::kSummary, {7}, {16, 12}, {}},
      {{"-lb", "13", "7"}, Mode::kLesson, {7}, {13}, {}},
      {{"-F", "0,29(54)"}, Mode::kFraction, {}, {10}, {}},
      {{"--fraction=0.(745d1)", "-b", "16"}, Mode::kFraction, {}, {16}, {}},
      {{"-b2", "--frac", "0.(1)"}, Mode::kFraction, {}, {2}, {}},        // the base may come first
      {{"-F0.1", "-b", "16", "-b", "2"}, Mode::kFraction, {}, {2}, {}},  // the last base counts
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.error, "") << line;
    EXPECT_FALSE(parsed.wrong) << line;
    EXPECT_EQ(parsed.options.mode, c.mode) << line;
    EXPECT_EQ(parsed.options.denominators, c.denominators) << line;
    EXPECT_EQ(parsed.options.bases, c.bases) << line;
    EXPECT_EQ(parsed.options.explained, c.explained) << line;
  }
}

// The expansion is split into the digits before the point, those between point and period, and the
// period itself, with letters turned into capitals: "fF.7(Fa)" gives "FF", "7" and "FA".
TEST(OptionsTest, TheExpansionOfFractionIsReadInItsBase) {
  // The base comes after the expansion it belongs to. F is no digit of the default base 10, so the
  // digits can be judged only once the base is known.
  ParsedCommandLine parsed = ParseCommandLine({"-F", "fF.7(Fa)", "-b", "16"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.expansion, (WrittenExpansion{"FF", "7", "FA"}));
  EXPECT_EQ(ParseCommandLine({"-F", "2,29(54)"}).options.expansion,
            (WrittenExpansion{"2", "29", "54"}));
}

// A leading "-" makes an option unless "--" came before it: "-7" is an invalid option, while "--
// -7" is a bad denominator. The escapes in the expected messages are octal or a letter: the byte
// 0x1b becomes \033, the bell \a.
TEST(OptionsTest, Errors) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"-x"}, "invalid option -- 'x'"},
      {{"-sx"}, "invalid option -- 'x'"},
      {{"--frobnicate"}, "unrecognized option '--frobnicate'"},
      {{"--help=yes"}, "option '--help' doesn't allow an argument"},
      {{"-C"}, "option requires an argument -- 'C'"},
      {{"--directory"}, "option '--directory' requires an argument"},
      {{"--directory="}, "the directory name is empty"},
      {{"2"}, "'2' is not a denominator from 3 to 9999"},
      {{"10000"}, "'10000' is not a denominator from 3 to 9999"},
      {{"7.5"}, "'7.5' is not a denominator from 3 to 9999"},
      {{"-7"}, "invalid option -- '7'"},
      {{"--", "-7"}, "'-7' is not a denominator from 3 to 9999"},
      {{"1e3"}, "'1e3' is not a denominator from 3 to 9999"},
      {{"-"}, "'-' is not a denominator from 3 to 9999"},
      {{"99999999999"}, "'99999999999' is not a denominator from 3 to 9999"},
      {{"-s"}, "--summary needs at least one denominator"},
      {{"-f"}, "--force is for batch runs only"},
      {{"--force", "-s", "7"}, "--force is for batch runs only"},
      {{"-g"}, "invalid option -- 'g'"},
      {{"--greek=yes"}, "option '--greek' doesn't allow an argument"},
      {{"7", "x", "-y"}, "'x' is not a denominator from 3 to 9999"},  // the first fault
      {{"-l"}, "--lesson needs at least one denominator"},
      {{"-l", "2"}, "'2' is not a denominator from 3 to 9999"},
      {{"-e"}, "option requires an argument -- 'e'"},
      {{"-e", "3/7", "7"}, "--explain takes its fraction and no denominators"},
      {{"-e", "3/7", "-l", "7"},
       "--summary, --lesson, --explain, --fraction and --worksheet go alone"},
      {{"-s", "-l", "7"}, "--summary, --lesson, --explain, --fraction and --worksheet go alone"},
      {{"-F", "0.5", "-e", "1/2"},
       "--summary, --lesson, --explain, --fraction and --worksheet go alone"},
      {{"-b", "2", "7"},
       "--base is for --summary, --lesson, --explain, --fraction and --worksheet only"},
      {{"-b", "2"},
       "--base is for --summary, --lesson, --explain, --fraction and --worksheet only"},
      {{"-b", "16", "7"},
       "--base is for --summary, --lesson, --explain, --fraction and --worksheet only"},
      {{"-F"}, "option requires an argument -- 'F'"},
      {{"--fraction"}, "option '--fraction' requires an argument"},
      {{"-F", "0.5", "7"}, "--fraction takes its expansion and no denominators"},
      {{"-F", "0.5", "-b", "2,10"}, "--fraction takes one base, not a list"},
      {{"-F", "0.(2)", "-b", "2"},
       "'0.(2)' is not an expansion in base 2: '2' is not a digit of base 2"},
      {{"-F", "0.5", "-f"}, "--force is for batch runs only"},
      {{"--format=csv", "-F", "0.5"}, "--format is for --summary only"},
      // A control character would act on the terminal: it is shown escaped.
      {{"\x1b[2J"}, "'\\033[2J' is not a denominator from 3 to 9999"},
      {{"7", "\x1b]0;owned\a"}, "'\\033]0;owned\\a' is not a denominator from 3 to 9999"},
      {{"-\x1b"}, "invalid option -- '\\033'"},
      {{"--\r"}, "unrecognized option '--\\r'"},
      {{"-s", "--format=\x1b[2J", "7"},
       "'\\033[2J' is not a format of the summary: table, csv or tsv"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.error, c.error) << c.arguments[0];
    EXPECT_TRUE(parsed.wrong) << c.arguments[0];
  }
}

// The limits are tried from just outside: 1/1 and 1/10000 miss B from 2 to 9999, 0/7 and
// 100000000/7 miss N from 1 to 99999999, and the bases 1 and 17 miss 2 to 16.
TEST(OptionsTest, BadFractionsAndBases) {
  // "-3/7" stands after --explain and so is taken as its value; it is refused as a fraction, not
  // as an unknown option.
  for (const char* fraction : {"3/0", "x/7", "0/7", "1/1", "1/10000", "100000000/7", "3/", "/7",
                               "3", "-3/7", "3/7/2", "1/2.5", "", "3 /7"}) {
    EXPECT_EQ(ParseCommandLine({"--explain", fraction}).error,
              "'" + std::string(fraction) +
                  "' is not a fraction N/B with B from 2 to 9999 and N from 1 to 99999999")
        << fraction;
  }
  // One bad entry spoils the whole list: "10,17" is refused although 10 is a base, and so is
  // "2,,3" for its empty entry.
  for (const char* bases :
       {"1", "17", "0", "x", "", "2,", ",2", "2,,3", "2;3", "10,17", "+2", "a"}) {
    EXPECT_EQ(ParseCommandLine({"-e", "3/7", "-b", bases}).error,
              "'" + std::string(bases) +
                  "' is not a base from 2 to 16, nor a list of them such as 2,6,10")
        << bases;
    // With --fraction the entries are judged before the length of the list: "10,17" gets this
    // message and not the one about taking a single base.
    EXPECT_EQ(ParseCommandLine({"-F", "0.5", "-b", bases}).error,
              "'" + std::string(bases) +
                  "' is not a base from 2 to 16, nor a list of them such as 2,6,10")
        << bases;
  }
}

// What a row does not set keeps its default: all three kinds, base 10, ten exercises, level 1, one
// variant, no code and no answer bank.
TEST(OptionsTest, Worksheets) {
  using K = ExerciseKind;
  const std::vector<K> all = {K::kDigits, K::kFraction, K::kOther};
  struct Case {
    // "--exe" is enough to mean --exercises, since --explain parts from it at the third letter;
    // the shorter "--ex" is refused as ambiguous in WorksheetErrors.
    std::vector<std::string> arguments;
    // In order of first mention, repeats dropped: "other,digits,other" gives kOther, kDigits.
    std::vector<K> kinds;
    std::vector<int> bases;
    int exercises, level, variants;
    std::string code;
    bool bank;
  } cases[] = {
      {{"-w"}, all, {10}, 10, 1, 1, "", false},
      {{"--worksheet", "--code=X7Q2"}, all, {10}, 10, 1, 1, "X7Q2", false},
      {{"-w", "--variants=25", "--level=2", "-b", "10,2", "-C", "class"},
       all,
       {10, 2},
       10,
       2,
       25,
       "",
       false},
      {{"-wb16", "--kinds=other,digits,other", "--exercises", "60", "--answer-bank"},
       {K::kOther, K::kDigits},
       {16},
       60,
       1,
       1,
       "",
       true},
      {{"--work", "--kin=fraction", "--exe=1", "--lev=3", "--var=60", "--code", "abc9"},
       {K::kFraction},
       {10},
       1,
       3,
       60,
       "abc9",
       false},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.error, "") << line;
    EXPECT_EQ(parsed.options.mode, Mode::kWorksheet) << line;
    const WorksheetOptions& sheet = parsed.options.worksheet;
    EXPECT_EQ(sheet.request.kinds, c.kinds) << line;
    EXPECT_EQ(parsed.options.bases, c.bases) << line;
    EXPECT_EQ(sheet.request.exercises, c.exercises) << line;
    EXPECT_EQ(sheet.request.level, c.level) << line;
    EXPECT_EQ(sheet.variants, c.variants) << line;
    EXPECT_EQ(sheet.code, c.code) << line;
    EXPECT_EQ(sheet.answer_bank, c.bank) << line;
  }
}

// Numbers are tried on both sides of their range: 0 and 61 for the 1 to 60 of exercises and
// variants, 0 and 4 for the levels 1 to 3. One character outside letters and digits is enough to
// refuse a code, as in "a.b".
TEST(OptionsTest, WorksheetErrors) {
  struct Case {
    std::vector<std::string> arguments;
    // An option that belongs to --worksheet is refused without it, even when it stands alone on
    // the line, as "--level=2" does.
    const char* error;
  } cases[] = {
      {{"-w", "--exercises=0"}, "'0' is not a number of exercises from 1 to 60"},
      {{"-w", "--exercises=61"}, "'61' is not a number of exercises from 1 to 60"},
      {{"-w", "--exercises=x"}, "'x' is not a number of exercises from 1 to 60"},
      {{"-w", "--kinds=digits,sums"},
       "'digits,sums' is not a list of the kinds digits, fraction and other"},
      {{"-w", "--kinds="}, "'' is not a list of the kinds digits, fraction and other"},
      {{"-w", "--level=4"}, "'4' is not a level: 1, 2 or 3"},
      {{"-w", "--level=0"}, "'0' is not a level: 1, 2 or 3"},
      {{"-w", "--variants=0"}, "'0' is not a number of variants from 1 to 60"},
      {{"-w", "--variants=61"}, "'61' is not a number of variants from 1 to 60"},
      {{"-w", "--code=a/b"}, "'a/b' is not a code of 1 to 32 letters and digits"},
      {{"-w", "--code=a.b"}, "'a.b' is not a code of 1 to 32 letters and digits"},
      {{"-w", "--code=a b"}, "'a b' is not a code of 1 to 32 letters and digits"},
      {{"-w", "--code=\x1b[2J"}, "'\\033[2J' is not a code of 1 to 32 letters and digits"},
      {{"-w", "-b", "\x1b"},
       "'\\033' is not a base from 2 to 16, nor a list of them such as 2,6,10"},
      {{"-w", "--code="}, "'' is not a code of 1 to 32 letters and digits"},
      {{"-w", "-b", "17"}, "'17' is not a base from 2 to 16, nor a list of them such as 2,6,10"},
      {{"-w", "-b", "1"}, "'1' is not a base from 2 to 16, nor a list of them such as 2,6,10"},
      {{"-w", "-b", "2,,3"},
       "'2,,3' is not a base from 2 to 16, nor a list of them such as 2,6,10"},
      {{"-w", "7"}, "--worksheet takes no denominators"},
      {{"-w", "-l", "7"}, "--summary, --lesson, --explain, --fraction and --worksheet go alone"},
      {{"--level=2"}, "--level is for --worksheet only"},
      {{"-l", "7", "--answer-bank"}, "--answer-bank is for --worksheet only"},
      {{"--ex=3", "-w"}, "option '--ex' is ambiguous"},
      {{"-e", "3/7", "-b", "17"},
       "'17' is not a base from 2 to 16, nor a list of them such as 2,6,10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << c.arguments[1];
  }
}

// A plain search for substrings: it shows that each piece is somewhere in the text, not that it
// stands in the right place or is explained.
TEST(OptionsTest, UsageNamesEveryOption) {
  std::string usage = UsageText();
  // Short form, long form and placeholder are matched exactly as printed, so a change to one of
  // them in the usage text has to be made here too.
  for (const char* option :
       {"-C, --directory=DIR", "-s, --summary", "-h, --help", "-V, --version", "--greek",
        "[DENOMINATOR]...", "64", "-l, --lesson", "-e, --explain=N/B", "-b, --base=BASES",
        "-F, --fraction=EXPANSION", "-w, --worksheet", "--kinds=LIST", "--exercises=N", "--level=L",
        "--code=CODE", "--variants=K", "--answer-bank"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace periodos
