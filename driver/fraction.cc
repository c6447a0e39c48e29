/*
 * Prints the working that turns a written expansion back into a fraction, and words the message
 * for a value that is no expansion. The two entry points are separate: RunFraction takes an
 * expansion already split into its parts, while ReadingFaultText takes the raw text with the
 * reading that found the fault. The helpers before them cut long values and pick out single
 * characters without splitting a UTF-8 sequence.
 */
#include "driver/fraction.h"

#include "engine/fraction_working.h"
#include "output/fraction_explanation.h"
#include "system/catalog.h"
#include "system/escaped.h"
#include "system/formatted.h"
#include "system/utf8.h"
#include "system/write_all.h"

namespace periodos {

namespace {

// The most characters of a wrong value that its message repeats.
constexpr size_t kValueShown = 40;

// The whole character that starts at byte `at`, for a message about it.
std::string CharacterAt(const std::string& text, size_t at) {
  // The byte at `at` is taken whatever it is, then the continuation bytes after it: in
  // "0.\xd9\xa5" with `at` 2, `end` goes from 3 to 4 and both bytes are returned.
  size_t end = at + 1;
  while (end < text.size() && ContinuesUtf8(text[end])) ++end;
  return text.substr(at, end - at);
}

// `text` cut to kValueShown characters, with "..." when it was longer.
std::string Shown(const std::string& text) {
  size_t characters = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    // Continuation bytes are not counted, so the cut below falls on the first byte of a character.
    if (ContinuesUtf8(text[at])) continue;
    // The 41st character triggers the cut and is left out itself; a text of exactly 40 is returned
    // whole.
    if (++characters > kValueShown) return text.substr(0, at) + "...";
  }
  return text;
}

std::string Reason(const std::string& text, int base, const ExpansionReading& reading) {
  switch (reading.fault) {
    case ReadingFault::kEmpty:
      return _("the value is empty");
    case ReadingFault::kTooLong:
      return Formatted(_("it is longer than %d characters"),
                       static_cast<int>(kLongestWrittenExpansion));
    case ReadingFault::kSpace:
      return _("a space is no part of an expansion");
    case ReadingFault::kSign:
      return _("an expansion here has no sign");
    case ReadingFault::kNoWholePart:
      return _("a whole part comes first, as in 0.5 and 0.(3)");
    case ReadingFault::kNotADigit:
      // The numbered arguments let a translation put the base before the character.
      return Formatted(_("'%1$s' is not a digit of base %2$d"),
                       Escaped(CharacterAt(text, reading.at)).c_str(), base);
    case ReadingFault::kSecondRadixMark:
      return _("it has two radix marks");
    case ReadingFault::kNoDigitsAfterRadix:
      return _("no digits follow the radix mark");
    case ReadingFault::kPeriodWithoutRadix:
      return _("the period comes after the radix mark, as in 0.(3)");
    case ReadingFault::kUnclosedPeriod:
      return _("the period's parenthesis is never closed");
    case ReadingFault::kEmptyPeriod:
      return _("the period has no digits");
    case ReadingFault::kClosingWithoutPeriod:
      return _("a parenthesis closes that was never opened");
    case ReadingFault::kAfterPeriod:
      return _("nothing comes after the period");
    case ReadingFault::kSecondPeriod:
      return _("an expansion has one period only");
    // No fault has no words: the switch is left for the empty string below.
    case ReadingFault::kNone:
      break;
  }
  return "";
}

}  // namespace

Ending RunFraction(const WrittenExpansion& expansion, int base, int fd) {
  auto work = [&] {
    WriteAll(fd, FractionExplanation(WorkOutFraction(expansion, base)), kSiteStandardOutput);
    return Ending();
  };
  auto failed = [](const FatalError& error) {
    return OutputFailed(error, _("cannot write the working: %s"));
  };
  return RunToEnding(work, failed);
}

std::string ReadingFaultText(const std::string& text, int base, const ExpansionReading& reading) {
  // The text is cut before it is escaped, so the limit counts characters of the value and no
  // escape sequence is split. Reason gets the uncut text, because `reading.at` is an offset into
  // that.
  return Formatted(_("'%1$s' is not an expansion in base %2$d: %3$s"), Escaped(Shown(text)).c_str(),
                   base, Reason(text, base, reading).c_str());
}

}  // namespace periodos
