#include "driver/greek_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>

#include "console/fakes.h"
#include "console/greek_letters.h"
#include "driver/run.h"
#include "driver/settings.h"
#include "system/utf8.h"

namespace periodos {
namespace {

// The exceptions to letter-for-letter: the Latin words whose Greek form has a stress mark that
// the Latin writing lacks, and the question mark, which is ";" in Greek.
const std::set<std::string> kStressAdded = {"periodos", "periodo"};
constexpr char kQuestionMark = '?';

bool IsGreek(char32_t c) {
  return LatinForGreek(c) >= 0;
}
bool HasTonos(char32_t c) {
  return IsGreek(c) && (c == 0x0386 || (c >= 0x0388 && c <= 0x0390) ||
                        (c >= 0x03AC && c <= 0x03B0) || (c >= 0x03CC && c <= 0x03CE));
}
bool IsUpperGreek(char32_t c) {
  return IsGreek(c) && std::isupper(LatinForGreek(c));
}

TEST(GreekTextsTest, EachLatinLetterIsOneGreekLetter) {
  for (const GreekText& text : GreekTexts()) {
    std::string latin = text.latin;
    std::u32string greek = DecodeUtf8(text.greek);
    ASSERT_EQ(greek.size(), latin.size()) << latin;
    for (size_t i = 0; i < latin.size(); ++i) {
      char32_t letter = greek[i];
      // Without stress marks and case, through the legend, the two spell the same.
      char expected = static_cast<char>(std::tolower(static_cast<unsigned char>(latin[i])));
      char spelled = IsGreek(letter) ? static_cast<char>(std::tolower(LatinForGreek(letter)))
                                     : static_cast<char>(letter < 0x80 ? std::tolower(letter) : 0);
      if (latin[i] == kQuestionMark && letter == ';') spelled = kQuestionMark;
      EXPECT_EQ(spelled, expected) << latin << " at " << i;
    }
  }
}

TEST(GreekTextsTest, StressMarksWhereTheLatinMarksThem) {
  for (const GreekText& text : GreekTexts()) {
    std::string latin = text.latin;
    std::u32string greek = DecodeUtf8(text.greek);
    for (size_t start = 0; start < latin.size();) {
      size_t end = start;
      while (end < latin.size() && std::isalpha(static_cast<unsigned char>(latin[end]))) ++end;
      std::string word = latin.substr(start, end - start);
      bool capitals = true;  // in Greek capitals, which carry no stress marks
      int marks = 0;
      for (size_t i = start; i < end; ++i) {
        if (IsGreek(greek[i]) && !IsUpperGreek(greek[i])) capitals = false;
        if (HasTonos(greek[i])) ++marks;
      }
      if (kStressAdded.count(word)) {
        EXPECT_EQ(marks, 1) << word << " in " << latin;
      } else if (capitals) {
        EXPECT_EQ(marks, 0) << word << " in " << latin;
      } else {
        for (size_t i = start; i < end; ++i) {
          bool marked = std::isupper(static_cast<unsigned char>(latin[i]));
          // A first capital may begin the sentence or be the stressed vowel.
          if (i == start && !HasTonos(greek[i])) continue;
          EXPECT_EQ(HasTonos(greek[i]), marked) << word << " in " << latin;
        }
      }
      start = end == start ? end + 1 : end;
    }
  }
}

TEST(GreekTextsTest, LettersGoWhereTheTextIsPrinted) {
  GreekScript script;
  EXPECT_EQ(script.LettersOf("TElos"), u"Τέλος");
  // Leading spaces and unchanged characters (the comma) get no letter.
  EXPECT_EQ(script.LettersOf("  DYADIKh,"), std::u16string(2, 0) + u"ΔΥΑΔΙΚΗ" + char16_t{0});
  EXPECT_EQ(script.LettersOf("? "), u";");
  EXPECT_EQ(script.LettersOf("0007_02.txt"), u"");
  EXPECT_EQ(script.LettersOf("   "), u"");
  std::u16string letters = script.LettersOf("sto arxeIo me Onoma ");
  EXPECT_EQ(letters.substr(0, 3), u"στο");
  EXPECT_EQ(letters.size(), 19u);  // the trailing space stays as written
}

// A whole run in Greek, against the same run as written: a refused entry, B = 7 up to its
// results present in base 5, the restart, then B = 3.
TEST(GreekTextsTest, AWholeRunKeepsItsGeometryAndLeavesNoLatinWord) {
  std::string keys = "\r\r2\r7\r\r\r\r\r\r\r3\r" + std::string(9, '\r');
  FakeMachine latin(keys);
  FakeMachine greek(keys);
  latin.disk.files["0007_05.txt"] = greek.disk.files["0007_05.txt"] = "x";
  GreekScript script;
  greek.console.UseScript(&script);
  for (FakeMachine* machine : {&latin, &greek}) {
    auto expander = std::make_unique<Expander>();
    ASSERT_EQ(
        RunInteractive({machine->console, machine->files, machine->interrupts}, *expander).status,
        Ending::kDone);
  }
  EXPECT_EQ(greek.disk.files, latin.disk.files);  // the stored format stays in Latin letters
  ASSERT_EQ(greek.display.prompts.size(), latin.display.prompts.size());
  // The keys, the formulas, the file names, and the address after "email:".
  std::set<std::string> latin_words = {"ENTER", "email", "n", "B", "txt"};
  std::string address_word;
  for (char c : std::string(kContactAddress) + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      address_word += c;
    } else if (!address_word.empty()) {
      latin_words.insert(address_word);
      address_word.clear();
    }
  }
  for (size_t frame = 0; frame < greek.display.prompts.size(); ++frame) {
    const Screen& g = greek.display.prompts[frame];
    const Screen& l = latin.display.prompts[frame];
    EXPECT_EQ(g.row(), l.row());
    EXPECT_EQ(g.column(), l.column());
    for (int row = 1; row <= kRows; ++row) {
      ASSERT_EQ(g.Row(row), l.Row(row)) << "frame " << frame << " row " << row;
      std::u32string text = DecodeUtf8(g.PlainRow(row));
      EXPECT_EQ(text.size(), Trimmed(l, row).size());
      std::string word;
      for (char32_t c : text + U" ") {
        if (c < 0x80 && std::isalpha(static_cast<int>(c))) {
          word += static_cast<char>(c);
          continue;
        }
        EXPECT_TRUE(word.empty() || latin_words.count(word)) << word << " in " << Trimmed(l, row);
        word.clear();
      }
    }
  }
  std::set<std::string> shown;
  for (const Screen& screen : greek.display.prompts) {
    for (int row = 1; row <= kRows; ++row) shown.insert(screen.PlainRow(row));
  }
  for (const char* row :
       {"Ο αριθμός είναι έξω από τα επιτρεπτά όρια",
        "Τα αποτελέσματα αυτά έχουν βρεθεί και βρίσκονται", "σε αρχεία",
        "Πάτησε ENTER για τρέξιμο από την αρχή ;", " 2 / 3 =...  Πλήθος ψηφίων περιόδου 2"}) {
    EXPECT_TRUE(shown.count(row)) << row;
  }
  EXPECT_EQ(greek.console.screen().PlainRow(23), "Τέλος");
}

}  // namespace
}  // namespace periodos
