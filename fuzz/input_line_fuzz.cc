// The input line's parsers: any bytes are taken without a fault, and a decimal rounds to the
// whole number that exact arithmetic gives.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "console/input_line.h"
#include "system/format.h"

namespace {

using periodos::InputLine;

__int128 PowerOfTen(int exponent) {
  __int128 power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

// mantissa * 10^exponent rounded half to even, or -1 when it is 2^52 or more.
long long RoundedExactly(long long mantissa, int exponent) {
  constexpr long long kLimit = 1LL << 52;
  if (exponent >= 0) {
    // Up to 16, the product stays below 10^18 * 10^16 = 10^34, which fits in 128 bits. Beyond
    // that, any mantissa but 0 gives at least 10^17, already past 2^52.
    if (exponent > 16) return mantissa == 0 ? 0 : -1;
    __int128 value = mantissa * PowerOfTen(exponent);
    return value < kLimit ? static_cast<long long>(value) : -1;
  }
  if (-exponent > 36) return 0;  // below 10^18 / 10^37: nearer 0 than a half
  __int128 divisor = PowerOfTen(-exponent);
  __int128 quotient = mantissa / divisor;
  // Doubling the rest finds a half without fractions: 25 / 10 leaves 5, twice that equals the
  // divisor, and the even quotient 2 stays, while 35 / 10 goes from 3 to 4.
  __int128 twice_rest = (mantissa % divisor) * 2;
  if (twice_rest > divisor || (twice_rest == divisor && quotient % 2 == 1)) ++quotient;
  return quotient < kLimit ? static_cast<long long>(quotient) : -1;
}

void CheckDecimal(FuzzedDataProvider& in) {
  int count = in.ConsumeIntegralInRange(1, 18);
  std::string digits;
  long long mantissa = 0;
  for (int i = 0; i < count; ++i) {
    int digit = in.ConsumeIntegralInRange(0, 9);
    digits += static_cast<char>('0' + digit);
    mantissa = mantissa * 10 + digit;
  }
  int point = in.ConsumeIntegralInRange(0, count);
  int exponent = in.ConsumeIntegralInRange(-40, 40);
  bool negative = in.ConsumeBool();
  char letter = in.PickValueInArray({'E', 'e', 'D', 'd'});
  std::string text = std::string(negative ? "-" : "") + digits.substr(0, point) + "." +
                     digits.substr(point) + letter + std::to_string(exponent);
  // Each digit after the point takes one from the exponent: 1.234E2 is 1234 * 10^(2 - 3), or
  // 123.4, and 123 is expected.
  long long expected = RoundedExactly(mantissa, exponent - (count - point));
  if (expected < 0) return;
  double rounded = periodos::RoundHalfEven(InputLine(text).ParseNumber());
  if (rounded != (negative ? -expected : expected)) std::abort();
}

}  // namespace

// The parsers' results on the random line are dropped, so only a crash or a sanitizer report can
// fail there. The decimal check still runs when the input is used up, since the provider then
// returns the lowest value of each range.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  InputLine line(in.ConsumeRandomLengthString(300));
  for (int i = 0; i < 4; ++i) {
    line.ParseNumber();
    line.ParseText();
  }
  CheckDecimal(in);
  return 0;
}
