// Written expansions both ways: any text is read or refused where it goes wrong; every
// expansion read has a fraction in lowest terms, whose long division writes the expansion's
// shortest form, and that form gives the same fraction again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/digits.h"
#include "engine/fraction_working.h"
#include "engine/literal_division.h"
#include "engine/ranges.h"

namespace {

using namespace periodos;

void Check(bool holds) {
  if (!holds) std::abort();
}

// The long division of N/D, whole part first, writes the shortest form.
void CheckAgainstTheDivision(const FractionWorking& working, int base) {
  std::optional<uint64_t> n = working.numerator_reduced.Small();
  std::optional<uint64_t> d = working.denominator_reduced.Small();
  if (!n || !d || *d > uint64_t{kLargestDenominator} || *n > uint64_t{1} << 60) return;
  auto division = std::make_unique<LiteralDivision>();
  DivideLiterally(*division, static_cast<int>(*n % *d), static_cast<int>(*d), base);
  ExpansionParts parts = division->Parts();
  Check(working.shortest.whole == WholeNumberInBase(static_cast<long long>(*n / *d), base));
  Check(working.shortest.before == parts.before);
  Check(working.shortest.period == parts.period);
}

void CheckExpansion(const WrittenExpansion& x, int base) {
  ExpansionReading again = ReadWrittenExpansion(PlainNumber(x), base);
  Check(again.fault == ReadingFault::kNone && again.expansion == x);
  FractionWorking working = WorkOutFraction(x, base);
  Check(Gcd(working.numerator_reduced, working.denominator_reduced) == BigNumber(1));
  Check(ShortestForm(working.shortest, base) == working.shortest);
  FractionWorking shortest = WorkOutFraction(working.shortest, base);
  Check(shortest.numerator_reduced == working.numerator_reduced);
  Check(shortest.denominator_reduced == working.denominator_reduced);
  CheckAgainstTheDivision(working, base);
}

std::string Digits(FuzzedDataProvider& in, int base, size_t least, size_t most) {
  std::string digits;
  size_t count = in.ConsumeIntegralInRange(least, most);
  for (size_t i = 0; i < count; ++i) {
    digits += DigitCharacter(in.ConsumeIntegralInRange(0, base - 1));
  }
  return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  int base = in.ConsumeIntegralInRange(kFirstTeachingBase, kLastTeachingBase);
  WrittenExpansion built{Digits(in, base, 1, 4), Digits(in, base, 0, 8), Digits(in, base, 0, 8)};
  CheckExpansion(built, base);
  std::string text = in.ConsumeRandomLengthString(200);
  ExpansionReading reading = ReadWrittenExpansion(text, base);
  if (reading.fault != ReadingFault::kNone) {
    Check(reading.at <= text.size());
    return 0;
  }
  CheckExpansion(reading.expansion, base);
  return 0;
}
