/*
 * Reads a number written with an optional period in brackets, writes such numbers as text and
 * reduces them to their shortest form. Reading goes character by character through a Reader, whose
 * part only moves forward and which stops at the first fault. ShortestForm works on digits as the
 * Reader stores them: it first resolves a period of the largest digit, then drops zeros or
 * tightens the period.
 */
#include "engine/written_expansion.h"

#include <algorithm>

#include "engine/digits.h"

namespace periodos {

namespace {

// Where the reading stands.
enum class Part { kWhole, kAfterRadix, kPeriod, kClosed };

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Good for one text only, since neither the part nor the digits collected are reset.
class Reader {
 public:
  explicit Reader(int base) : base_(base) {}

  ExpansionReading Read(std::string_view text) {
    if (text.empty()) return Fault(ReadingFault::kEmpty, 0);
    if (text.size() > kLongestWrittenExpansion) return Fault(ReadingFault::kTooLong, 0);
    for (size_t at = 0; at < text.size(); ++at) {
      ReadingFault fault = Take(text[at]);
      // The place of a fault is the 0-based index of the character; faults found only at the end
      // of the text give its size.
      if (fault != ReadingFault::kNone) return Fault(fault, at);
    }
    if (part_ == Part::kPeriod) return Fault(ReadingFault::kUnclosedPeriod, text.size());
    // 0.(3) has no digits before the period either, but it ends in kClosed and passes, while "3."
    // is caught here.
    if (part_ == Part::kAfterRadix && reading_.expansion.before.empty()) {
      return Fault(ReadingFault::kNoDigitsAfterRadix, text.size());
    }
    return reading_;
  }

 private:
  ReadingFault Take(char c) {
    WrittenExpansion& expansion = reading_.expansion;
    if (IsBlank(c)) return ReadingFault::kSpace;
    if (c == '+' || c == '-') return ReadingFault::kSign;
    if (c == '.' || c == ',') return RadixMark();
    if (c == '(') return Opening();
    if (c == ')') return Closing();
    int digit = DigitValue(c, base_);
    // Tested before kClosed, so that after a period a foreign character is reported as no digit,
    // and only a valid digit as kAfterPeriod.
    if (digit < 0) return ReadingFault::kNotADigit;
    if (part_ == Part::kClosed) return ReadingFault::kAfterPeriod;
    std::string& digits = part_ == Part::kWhole        ? expansion.whole
                          : part_ == Part::kAfterRadix ? expansion.before
                                                       : expansion.period;
    // Stored as DigitCharacter writes it, not as typed, since AllOf later compares with its
    // characters.
    digits += DigitCharacter(digit);
    return ReadingFault::kNone;
  }

  ReadingFault RadixMark() {
    if (part_ == Part::kClosed) return ReadingFault::kAfterPeriod;
    if (part_ != Part::kWhole) return ReadingFault::kSecondRadixMark;
    if (reading_.expansion.whole.empty()) return ReadingFault::kNoWholePart;
    part_ = Part::kAfterRadix;
    return ReadingFault::kNone;
  }

  ReadingFault Opening() {
    if (part_ == Part::kPeriod || part_ == Part::kClosed) return ReadingFault::kSecondPeriod;
    if (part_ == Part::kWhole) {
      // Without a radix mark, "(3)" lacks its whole part, while "2(3)" lacks the mark.
      return reading_.expansion.whole.empty() ? ReadingFault::kNoWholePart
                                              : ReadingFault::kPeriodWithoutRadix;
    }
    part_ = Part::kPeriod;
    return ReadingFault::kNone;
  }

  ReadingFault Closing() {
    if (part_ != Part::kPeriod) return ReadingFault::kClosingWithoutPeriod;
    if (reading_.expansion.period.empty()) return ReadingFault::kEmptyPeriod;
    part_ = Part::kClosed;
    return ReadingFault::kNone;
  }

  // Returns an empty expansion, so the digits read before the fault are not passed on.
  ExpansionReading Fault(ReadingFault fault, size_t at) { return {{}, fault, at}; }

  int base_;
  Part part_ = Part::kWhole;
  ExpansionReading reading_;
};

// Adds one to the last digit of `digits`, carrying; false when it carries out of the first.
bool AddOneAtTheEnd(std::string& digits, int base) {
  // Counts down without letting the unsigned index pass 0. An empty string gives false, which
  // hands the carry on to the whole part.
  for (size_t i = digits.size(); i-- > 0;) {
    int digit = DigitValue(digits[i], base) + 1;
    // In base 10, "49" first turns its 9 into 0 and carries, then its 4 into 5: "50".
    digits[i] = DigitCharacter(digit % base);
    if (digit < base) return true;
  }
  return false;
}

bool AllOf(const std::string& digits, char digit) {
  return std::all_of(digits.begin(), digits.end(), [digit](char c) { return c == digit; });
}

// The shortest block that the period repeats.
std::string ShortestPeriod(const std::string& period) {
  for (size_t length = 1; length < period.size(); ++length) {
    if (period.size() % length) continue;
    // Compares the period with itself shifted by `length`. For "2323" a shift of 1 fails and a
    // shift of 2 matches, which gives "23"; rising lengths make the first match the shortest.
    if (period.compare(length, std::string::npos, period, 0, period.size() - length) == 0) {
      return period.substr(0, length);
    }
  }
  return period;
}

}  // namespace

ExpansionReading ReadWrittenExpansion(std::string_view text, int base) {
  return Reader(base).Read(text);
}

std::string PlainNumber(std::string_view whole, ExpansionParts parts, std::string_view radix) {
  std::string text(whole);
  // No digits after the mark means no mark either.
  if (parts.before.empty() && parts.period.empty()) return text;
  text.append(radix).append(parts.before);
  if (!parts.period.empty()) text.append("(").append(parts.period).append(")");
  return text;
}

std::string PlainNumber(const WrittenExpansion& number, char radix) {
  return PlainNumber(number.whole, {number.before, number.period}, {&radix, 1});
}

bool PeriodOfTheLargestDigit(const WrittenExpansion& expansion, int base) {
  // AllOf is true for an empty string, so a missing period has to be ruled out first.
  return !expansion.period.empty() && AllOf(expansion.period, DigitCharacter(base - 1));
}

WrittenExpansion ShortestForm(const WrittenExpansion& expansion, int base) {
  WrittenExpansion shortest = expansion;
  if (PeriodOfTheLargestDigit(expansion, base)) {
    shortest.period.clear();
    // 0.4(9) is 0.5, and 2.(9) is 3: one more in the last place written.
    if (!AddOneAtTheEnd(shortest.before, base) && !AddOneAtTheEnd(shortest.whole, base)) {
      // The carry ran out of the whole part too: 9.9(9) has become 0.0 and now 10.0, whose last
      // zero is dropped below.
      shortest.whole.insert(0, 1, '1');
    }
  }
  // A period of zeros adds nothing. Clearing it first lets the zeros before it go as well: 0.50(0)
  // becomes 0.5.
  if (AllOf(shortest.period, '0')) shortest.period.clear();
  if (shortest.period.empty()) {
    while (!shortest.before.empty() && shortest.before.back() == '0') shortest.before.pop_back();
  } else {
    shortest.period = ShortestPeriod(shortest.period);
    // 0.2(32) is 0.(23): the last digit before the period is the period's own last digit.
    while (!shortest.before.empty() && shortest.before.back() == shortest.period.back()) {
      // Turning the block by one digit keeps its length, so the period stays the shortest.
      shortest.period.insert(0, 1, shortest.period.back());
      shortest.period.pop_back();
      shortest.before.pop_back();
    }
  }
  // For a whole part of zeros alone the search finds nothing, and the limit keeps one digit: "000"
  // becomes "0", "007" becomes "7".
  size_t zeros = std::min(shortest.whole.find_first_not_of('0'), shortest.whole.size() - 1);
  shortest.whole.erase(0, zeros);
  return shortest;
}

}  // namespace periodos
