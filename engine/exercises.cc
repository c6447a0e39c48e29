#include "engine/exercises.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <tuple>

#include "engine/digits.h"
#include "engine/number_theory.h"
#include "engine/sheet_random.h"

namespace periodos {

namespace {

// The levels of the README's table.
constexpr Level kLevels[] = {
    {20, 6, 2, 0, 3, 0, 0},
    {100, 10, 3, 3, 4, 0, 0},
    {999, 24, 4, 4, 5, 1, 20},
};

// The attempts at a new number for one exercise before its kind and base count as used up.
constexpr int kAttempts = 4096;

bool PowerOf(int base, int n) {
  for (; n % base == 0; n /= base) {
  }
  return n == 1;
}

// Whether the level lets `kind` ask about n/d in `base`, n/d in lowest terms.
bool Allowed(ExerciseKind kind, const Level& level, int denominator, int base) {
  PeriodPrediction prediction = PredictPeriod(denominator, base);
  if (kind == ExerciseKind::kOther) {
    return prediction.Terminates() && prediction.digits_before <= level.most_terminating_digits;
  }
  // n/1 is no exercise, and digits over a power of the base are the numerator's own.
  if (denominator == 1 || PowerOf(base, denominator)) return false;
  if (prediction.Terminates()) {
    // A `fraction` exercise that terminates has digits before its (empty) period.
    bool room = kind == ExerciseKind::kDigits || level.most_fraction_digits_before > 0;
    return room && prediction.digits_before <= level.most_terminating_digits;
  }
  int most =
      kind == ExerciseKind::kDigits ? level.most_digits_before : level.most_fraction_digits_before;
  return prediction.period <= level.longest_period && prediction.digits_before <= most;
}

int IntegerParts(const Level& level) {
  return level.largest_integer_part - level.smallest_integer_part + 1;
}

// The form of n/d with a period of the base's largest digit: the last digit of the terminating
// form one less, then that period; an integer I is (I - 1).(largest).
WrittenExpansion PeriodicForm(const WrittenExpansion& terminating, int64_t integer, int base) {
  std::string largest(1, DigitCharacter(base - 1));
  if (terminating.before.empty()) return {WholeNumberInBase(integer - 1, base), "", largest};
  WrittenExpansion periodic = terminating;
  char& last = periodic.before.back();
  last = DigitCharacter(DigitValue(last, base) - 1);
  periodic.period = largest;
  return periodic;
}

// Where an exercise of a sheet stands: its kind and its base. Each kind has its share of the
// exercises in the order asked for, the first kinds one more, and the bases take turns over the
// whole sheet.
struct Slot {
  ExerciseKind kind;
  int base;
};

std::vector<Slot> Slots(const SheetRequest& request) {
  std::vector<Slot> slots;
  int kinds = static_cast<int>(request.kinds.size());
  for (int j = 0; j < kinds; ++j) {
    int count = request.exercises / kinds + (j < request.exercises % kinds);
    for (int k = 0; k < count; ++k) {
      int base = request.bases[slots.size() % request.bases.size()];
      slots.push_back({request.kinds[j], base});
    }
  }
  return slots;
}

// A number n/d in lowest terms.
struct Drawn {
  int64_t numerator;
  int denominator;
};

// A denominator among `denominators`, then an integer part, then a numerator prime to the
// denominator, each as likely as any other.
Drawn Draw(const std::vector<int>& denominators, const Level& level, SheetRandom& random) {
  int denominator = denominators[random.Below(denominators.size())];
  int64_t integer =
      level.smallest_integer_part + static_cast<int64_t>(random.Below(IntegerParts(level)));
  // A whole number is asked about by its form with a period, whose integer part is the one drawn.
  if (denominator == 1) return {integer + 1, 1};
  int rest = 0;
  do {
    rest = 1 + static_cast<int>(random.Below(denominator - 1));
  } while (std::gcd(rest, denominator) != 1);
  return {integer * denominator + rest, denominator};
}

// The exercise of `slot` about `drawn`: its forms, its question and its answer.
Exercise ExerciseOf(Slot slot, Drawn drawn, SheetRandom& random, LiteralDivision& division) {
  Exercise exercise;
  exercise.kind = slot.kind;
  exercise.base = slot.base;
  exercise.numerator = drawn.numerator;
  exercise.denominator = drawn.denominator;
  exercise.expansion = ExpansionOf(drawn.numerator, drawn.denominator, slot.base, division);
  std::string fraction = WrittenFraction(drawn.numerator, drawn.denominator);
  std::string expansion = PlainNumber(exercise.expansion);
  if (slot.kind == ExerciseKind::kDigits) {
    exercise.question = fraction;
    exercise.answer = expansion;
  } else if (slot.kind == ExerciseKind::kFraction) {
    exercise.question = expansion;
    exercise.answer = fraction;
  } else {
    exercise.periodic =
        PeriodicForm(exercise.expansion, drawn.numerator / drawn.denominator, slot.base);
    exercise.asks_periodic_form = random.Below(2) == 0;
    std::string periodic = PlainNumber(exercise.periodic);
    exercise.question = exercise.asks_periodic_form ? periodic : expansion;
    exercise.answer = exercise.asks_periodic_form ? expansion : periodic;
  }
  return exercise;
}

}  // namespace

const char* KindName(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::kDigits:
      return "digits";
    case ExerciseKind::kFraction:
      return "fraction";
    default:
      return "other";
  }
}

std::string WrittenFraction(int64_t numerator, int denominator) {
  if (denominator == 1) return std::to_string(numerator);
  return std::to_string(numerator) + "/" + std::to_string(denominator);
}

const Level& LevelOf(int level) {
  return kLevels[level - kFirstLevel];
}

WrittenExpansion ExpansionOf(int64_t numerator, int denominator, int base,
                             LiteralDivision& division) {
  WrittenExpansion number{WholeNumberInBase(numerator / denominator, base), "", ""};
  int remainder = static_cast<int>(numerator % denominator);
  if (remainder == 0) return number;
  DivideLiterally(division, remainder, denominator, base);
  ExpansionParts parts = division.Parts();
  number.before = parts.before;
  number.period = parts.period;
  return number;
}

SheetMaker::SheetMaker(const SheetRequest& request) : request_(request) {
  const Level& level = LevelOf(request.level);
  for (Slot slot : Slots(request)) {
    auto found = std::find_if(pools_.begin(), pools_.end(), [&](const Pool& pool) {
      return pool.kind == slot.kind && pool.base == slot.base;
    });
    if (found != pools_.end()) {
      ++found->wanted;
      continue;
    }
    Pool pool{slot.kind, slot.base, 1, {}, 0};
    for (int d = slot.kind == ExerciseKind::kOther ? 1 : 2; d <= level.largest_denominator; ++d) {
      if (!Allowed(slot.kind, level, d, slot.base)) continue;
      pool.denominators.push_back(d);
      pool.size += static_cast<uint64_t>(d == 1 ? 1 : Totient(d)) * IntegerParts(level);
    }
    pools_.push_back(pool);
  }
}

std::optional<Shortage> SheetMaker::FindShortage() const {
  for (const Pool& pool : pools_) {
    if (pool.size < static_cast<uint64_t>(pool.wanted)) {
      return Shortage{pool.kind, pool.base, pool.size, pool.wanted};
    }
  }
  return std::nullopt;
}

const SheetMaker::Pool& SheetMaker::PoolOf(ExerciseKind kind, int base) const {
  return *std::find_if(pools_.begin(), pools_.end(),
                       [&](const Pool& pool) { return pool.kind == kind && pool.base == base; });
}

uint64_t SheetMaker::Seed(const std::string& code) const {
  // Every option that changes the sheet feeds the seed, in one fixed spelling.
  std::string words = "periodos worksheet\n" + code + "\n";
  for (ExerciseKind kind : request_.kinds) words += std::string(KindName(kind)) + ",";
  words += "\n";
  for (int base : request_.bases) words += std::to_string(base) + ",";
  words += "\n" + std::to_string(request_.exercises) + "\n" + std::to_string(request_.level);
  return HashBytes(words);
}

std::optional<Sheet> SheetMaker::Make(const std::string& code) const {
  const Level& level = LevelOf(request_.level);
  SheetRandom random(Seed(code));
  auto division = std::make_unique<LiteralDivision>();
  std::set<std::tuple<int, int64_t, int>> asked;  // base, n, d of every number on the sheet
  Sheet sheet{code, {}, {}};
  for (Slot slot : Slots(request_)) {
    const Pool& pool = PoolOf(slot.kind, slot.base);
    Drawn drawn{};
    int attempt = 0;
    do {
      if (++attempt > kAttempts) return std::nullopt;
      drawn = Draw(pool.denominators, level, random);
    } while (!asked.insert({slot.base, drawn.numerator, drawn.denominator}).second);
    sheet.exercises.push_back(ExerciseOf(slot, drawn, random, *division));
  }
  // Fisher-Yates, from the same stream.
  sheet.answer_order.resize(sheet.exercises.size());
  std::iota(sheet.answer_order.begin(), sheet.answer_order.end(), 0);
  for (size_t k = sheet.answer_order.size(); k > 1; --k) {
    std::swap(sheet.answer_order[k - 1], sheet.answer_order[random.Below(k)]);
  }
  return sheet;
}

}  // namespace periodos
