/*
 * Checks the finished page as text. Regular expressions pick out the tags that carry a given data
 * attribute, and the tests compare what they hold with the sheets or with fractions worked out by
 * the engine. The request that made the sheets also goes to the page, since the command in each
 * key is built from it.
 */
#include "output/worksheet_page.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "engine/fraction_working.h"

namespace periodos {
namespace {

// The kinds and the number of exercises keep their defaults, which show up in the command that the
// first test expects: three kinds and 10 exercises.
SheetRequest Request(std::vector<int> bases, int level) {
  SheetRequest request;
  request.bases = std::move(bases);
  request.level = level;
  return request;
}

std::vector<Sheet> Sheets(const SheetRequest& request, const std::string& code, int variants) {
  // One maker serves all the variants in turn, so a sheet that depended on those made before it
  // would show in the test of a lone variant.
  SheetMaker maker(request);
  std::vector<Sheet> sheets;
  for (const std::string& variant : VariantCodes(code, variants))
    sheets.push_back(*maker.Make(variant));
  return sheets;
}

// The attributes of each element that has `attribute`, in the page's order.
std::vector<std::map<std::string, std::string>> Marked(const std::string& page,
                                                       const std::string& attribute) {
  std::vector<std::map<std::string, std::string>> found;
  // Neither part of the pattern can cross a ">", so a match stays within one tag.
  std::regex tag("<[a-z]+ [^>]*" + attribute + "=[^>]*>");
  // Values are taken as they stand in the markup, without undoing any escapes.
  std::regex pair("([a-z-]+)=\"([^\"]*)\"");
  for (auto t = std::sregex_iterator(page.begin(), page.end(), tag); t != std::sregex_iterator();
       ++t) {
    std::map<std::string, std::string> attributes;
    // The iterators below point into this string, so it needs a name that lives through the loop;
    // a temporary would be gone after the first step.
    std::string text = t->str();
    for (auto p = std::sregex_iterator(text.begin(), text.end(), pair); p != std::sregex_iterator();
         ++p) {
      attributes[(*p)[1]] = (*p)[2];
    }
    found.push_back(attributes);
  }
  return found;
}

// "13/44" of the working of a written expansion, as --fraction works it out.
std::string FractionOf(const std::string& written, int base) {
  ExpansionReading reading = ReadWrittenExpansion(written, base);
  // EXPECT rather than ASSERT, which works only in functions that return void. After a bad reading
  // the function therefore goes on.
  EXPECT_EQ(reading.fault, ReadingFault::kNone) << written;
  FractionWorking working = WorkOutFraction(reading.expansion, base);
  // A whole number is written without a denominator: "3", not "3/1".
  return working.numerator_reduced.Text() +
         (working.Whole() ? "" : "/" + working.denominator_reduced.Text());
}

TEST(WorksheetPageTest, ASheetAndAKeyForEachCodeInOrder) {
  SheetRequest request = Request({10, 2}, 2);
  std::string page = WorksheetPage("CLASS", Sheets(request, "CLASS", 3), request, false);
  std::vector<std::string> sections;
  // Sheets and keys both carry this attribute, so one search gives their order against each other
  // too.
  for (const auto& attributes : Marked(page, "data-code")) {
    sections.push_back(attributes.at("class") + " " + attributes.at("data-code"));
  }
  EXPECT_EQ(sections, (std::vector<std::string>{"sheet CLASS01", "sheet CLASS02", "sheet CLASS03",
                                                "key CLASS01", "key CLASS02", "key CLASS03"}));
  EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(page.find("<title>Worksheet CLASS</title>"), std::string::npos);
  EXPECT_EQ(page.find("class=\"bank\""), std::string::npos);
  // The header that each printed page repeats names the sheet's code.
  EXPECT_NE(page.find("<thead><tr><td>periodos · Worksheet CLASS02</td></tr></thead>"),
            std::string::npos);
  EXPECT_NE(page.find("<thead><tr><td>periodos · Key to worksheet CLASS02</td></tr></thead>"),
            std::string::npos);
  // The key's command reads whole, each of its words kept on one line.
  std::string text = std::regex_replace(page, std::regex("<[^>]*>"), "");
  // Taking out the tags leaves the single spaces between the words. The bases stand in the order
  // of the request, not sorted.
  EXPECT_NE(text.find("periodos -w --code=CLASS02 --kinds=digits,fraction,other -b 10,2 "
                      "--exercises=10 --level=2"),
            std::string::npos);
  EXPECT_NE(page.find("<span class=\"word\">--kinds=digits,fraction,other</span>"),
            std::string::npos);
}

// What a program reads off the page holds: each key's answer worked back by the engine.
TEST(WorksheetPageTest, TheMarkupAgreesWithTheEngine) {
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    SheetRequest request = Request({10, 2, 16, 7}, level);
    request.exercises = 24;
    for (std::string code : {"A", "B", "C", "D"}) {
      std::string page = WorksheetPage(code, Sheets(request, code, 5), request, true);
      std::vector<std::map<std::string, std::string>> questions = Marked(page, "data-question");
      // That makes 240 elements. The check comes first because the loop below would pass on an
      // empty list without testing anything.
      ASSERT_EQ(questions.size(), 2u * 5 * 24);  // each exercise on its sheet and in its key
      for (const auto& answer : questions) {
        // The rows of the sheets have no answer attribute, so reading it from them would throw.
        if (answer.at("class") != "answer") continue;
        std::string question = answer.at("data-question");
        std::string kind = answer.at("data-kind");
        int base = std::stoi(answer.at("data-base"));
        SCOPED_TRACE(kind + " " + question + " base " + std::to_string(base));
        const std::string& given = answer.at("data-answer");
        EXPECT_EQ(given.find(','), std::string::npos);
        if (kind == "digits") {
          // The strings are compared as they are, so the question itself has to be a fraction in
          // lowest terms.
          EXPECT_EQ(FractionOf(given, base), question);
        } else if (kind == "fraction") {
          EXPECT_EQ(FractionOf(question, base), given);
        } else {
          ASSERT_EQ(kind, "other");
          // Both texts must have one value and yet differ, as 0.5 and 0.4(9) do: each is 1/2.
          EXPECT_EQ(FractionOf(question, base), FractionOf(given, base));
          EXPECT_NE(question, given);
        }
      }
    }
  }
}

TEST(WorksheetPageTest, TheAnswerBankInItsShuffledOrder) {
  SheetRequest request = Request({10}, 1);
  std::vector<Sheet> sheets = Sheets(request, "BANK", 1);
  std::string page = WorksheetPage("BANK", sheets, request, true);
  std::vector<std::string> bank;
  for (const auto& attributes : Marked(page, "data-answer")) {
    // The rows of the key carry answers as well, but they have a class and the items of the bank
    // have none.
    if (!attributes.count("class")) bank.push_back(attributes.at("data-answer"));
  }
  std::vector<std::string> expected;
  // The expected order comes from the sheet itself, so this tests how the page follows it, not how
  // it was shuffled.
  for (int k : sheets[0].answer_order) expected.push_back(sheets[0].exercises[k].answer);
  EXPECT_EQ(bank, expected);
  EXPECT_NE(page.find("The answers, in a shuffled order"), std::string::npos);
}

// A lost key made again: the code of one variant, given alone, gives the same sheet and key.
TEST(WorksheetPageTest, AVariantsCodeAloneMakesItAgain) {
  SheetRequest request = Request({10, 2}, 3);
  // With 25 variants, CLASS17 is made after 16 others by the same maker, and none of them may have
  // changed it.
  std::string all = WorksheetPage("CLASS", Sheets(request, "CLASS", 25), request, true);
  std::string one = WorksheetPage("CLASS17", Sheets(request, "CLASS17", 1), request, true);
  for (const char* kind : {"sheet", "key"}) {
    std::string start = std::string("<section class=\"") + kind + "\" id=\"" + kind + "-CLASS17\"";
    // Cuts from the opening tag to the next closing one, which is enough because sections are not
    // nested. For a key this takes in the command, so that must agree too.
    auto section = [&](const std::string& page) {
      size_t from = page.find(start);
      return page.substr(from, page.find("</section>", from) - from);
    };
    // Checked before the cut, since `substr` from npos would throw.
    ASSERT_NE(all.find(start), std::string::npos);
    EXPECT_EQ(section(all), section(one)) << kind;
  }
}

TEST(WorksheetPageTest, NamesAndVariantCodes) {
  EXPECT_EQ(WorksheetPageName("X7Q2"), "worksheet-X7Q2.html");
  EXPECT_EQ(VariantCodes("X7Q2", 1), (std::vector<std::string>{"X7Q2"}));
  std::vector<std::string> codes = VariantCodes("class", 25);
  ASSERT_EQ(codes.size(), 25u);
  // The first number has two digits as well, and the code keeps its small letters.
  EXPECT_EQ(codes.front(), "class01");
  EXPECT_EQ(codes.back(), "class25");
}

}  // namespace
}  // namespace periodos
