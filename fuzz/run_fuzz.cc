// A whole run on the fakes with disk failures, Ctrl-C, files that another run holds and names
// linked to other result files at random points: it always ends, with every file closed,
// nothing truncated, and every file a clean prefix of a quiet run's file. Writes that signals
// or pipes cut short change nothing: without the other faults the files are the quiet ones.
// A lesson run with things already at its temporary names (another run's file, links, pipes,
// folders), disk failures and Ctrl-C: none of them is touched, no temporary file of its own is
// left, and each page is the old one or the quiet run's page whole. Beside them, the
// program's engine against the literal long division for any denominator and base.
#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/fakes.h"
#include "driver/fakes.h"
#include "driver/lesson.h"
#include "driver/run.h"
#include "engine/expansion.h"
#include "engine/literal_division.h"
#include "engine/ranges.h"
#include "output/lesson_page.h"

namespace {

using namespace periodos;

std::string KeysFor(int denominator) {
  return "\r\r" + std::to_string(denominator) + "\r" + std::string(9, '\r');
}

const std::map<std::string, std::string>& QuietFiles(int denominator) {
  static std::map<int, std::map<std::string, std::string>> quiet;
  auto found = quiet.find(denominator);
  if (found != quiet.end()) return found->second;
  auto machine = std::make_unique<FakeMachine>(KeysFor(denominator));
  auto expander = std::make_unique<Expander>();
  if (RunInteractive({machine->console, machine->files, machine->interrupts}, *expander).status !=
      Ending::kDone)
    std::abort();
  return quiet[denominator] = machine->disk.files;
}

std::string NameOf(int denominator, int base) {
  char name[16];
  snprintf(name, sizeof name, "%04d_%02d.txt", denominator, base);
  return name;
}

void CheckRunWithFaults(FuzzedDataProvider& in) {
  int denominator = in.ConsumeIntegralInRange(3, 40);
  auto machine = std::make_unique<FakeMachine>(KeysFor(denominator));
  FakeDisk& disk = machine->disk;
  bool faults = false;  // anything that keeps the run from writing every file
  if (in.ConsumeBool()) {
    disk.fail_after_writes = in.ConsumeIntegralInRange(0, 3000);
    faults = true;
  }
  if (in.ConsumeBool()) {
    machine->interrupts.break_after_looks = in.ConsumeIntegralInRange(0, 400);
    faults = true;
  }
  if (in.ConsumeBool()) {
    disk.open_errors[NameOf(denominator, in.ConsumeIntegralInRange(2, 10))] =
        in.PickValueInArray({ENOSPC, EACCES, EISDIR, EMFILE, EIO});
    faults = true;
  }
  if (in.ConsumeBool()) {  // a file that another run holds, just created
    std::string held = NameOf(denominator, in.ConsumeIntegralInRange(2, 10));
    disk.files[held] = "";
    disk.held_elsewhere.insert(held);
    faults = true;
  }
  if (in.ConsumeBool()) {  // a later base's name for an earlier base's file
    int first = in.ConsumeIntegralInRange(2, 9);
    disk.links[NameOf(denominator, in.ConsumeIntegralInRange(first + 1, 10))] =
        NameOf(denominator, first);
    faults = true;
  }
  // Signals and pipes that cut writes short do no harm at all.
  if (in.ConsumeBool()) disk.interrupt_every = in.ConsumeIntegralInRange(2, 5);
  if (in.ConsumeBool()) disk.most_taken = in.ConsumeIntegralInRange(1, 64);
  auto expander = std::make_unique<Expander>();
  Ending ending =
      RunInteractive({machine->console, machine->files, machine->interrupts}, *expander);
  if (disk.OpenHandles() != 0 || disk.truncations != 0) std::abort();
  const auto& quiet = QuietFiles(denominator);
  if (!faults && (ending.status != Ending::kDone || disk.files != quiet)) std::abort();
  for (const auto& [name, bytes] : disk.files) {
    auto same = quiet.find(name);
    if (same == quiet.end() || same->second.compare(0, bytes.size(), bytes) != 0) std::abort();
  }
}

// The bases of the result files, which a lesson page shows unless --base names others.
const std::vector<int> kAllBases = [] {
  std::vector<int> bases;
  for (int base = kFirstBase; base <= kLastBase; ++base) bases.push_back(base);
  return bases;
}();

// The pages of a lesson run without faults.
const std::map<std::string, std::string>& QuietPages(const std::vector<int>& denominators) {
  static std::map<std::vector<int>, std::map<std::string, std::string>> quiet;
  auto found = quiet.find(denominators);
  if (found != quiet.end()) return found->second;
  FakeScreenless lesson;
  if (RunLesson(denominators, kAllBases, lesson.devices(), *lesson.expander).status !=
      Ending::kDone)
    std::abort();
  return quiet[denominators] = lesson.disk.files;
}

void CheckLessonWithFaults(FuzzedDataProvider& in) {
  std::vector<int> denominators = {in.ConsumeIntegralInRange(3, 40)};
  if (in.ConsumeBool()) denominators.push_back(denominators[0] + 1);
  FakeScreenless lesson;
  FakeDisk& disk = lesson.disk;
  disk.files["precious.txt"] = "the user's own file";
  disk.files["0003.html"] = "an old page";
  // What already stands at the first temporary names of each page.
  for (int denominator : denominators) {
    std::string page = LessonPageName(denominator);
    for (int attempt = 0; attempt < 4 && in.ConsumeBool(); ++attempt) {
      std::string temporary = TemporaryName(page, attempt);
      switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
          disk.files[temporary] = "another run's half page";
          break;
        case 1:
          disk.links[temporary] = in.ConsumeBool() ? "precious.txt" : "missing.txt";
          break;
        case 2:
          disk.pipes.insert(temporary);
          break;
        default:
          disk.folders.insert(temporary);
      }
    }
  }
  if (in.ConsumeBool()) disk.fail_after_writes = in.ConsumeIntegralInRange(0, 3);
  if (in.ConsumeBool()) lesson.interrupts.break_after_looks = in.ConsumeIntegralInRange(0, 400);
  if (in.ConsumeBool()) {
    disk.rename_errors[TemporaryName(LessonPageName(denominators.back()),
                                     in.ConsumeIntegralInRange(0, 4))] = EXDEV;
  }
  if (in.ConsumeBool()) disk.interrupt_every = in.ConsumeIntegralInRange(2, 5);
  const FakeDisk before = disk;
  RunLesson(denominators, kAllBases, lesson.devices(), *lesson.expander);
  if (disk.OpenHandles() != 0) std::abort();
  if (disk.links != before.links || disk.pipes != before.pipes || disk.folders != before.folders)
    std::abort();
  const auto& quiet = QuietPages(denominators);
  for (const auto& [name, bytes] : disk.files) {
    auto old = before.files.find(name);
    auto whole = quiet.find(name);
    bool kept = old != before.files.end() && old->second == bytes;
    bool written = whole != quiet.end() && whole->second == bytes;
    if (!kept && !written) std::abort();
  }
  for (const auto& [name, bytes] : before.files) {
    if (!disk.files.count(name)) std::abort();  // nothing that was there is removed
  }
}

void CheckEngine(FuzzedDataProvider& in) {
  int denominator = in.ConsumeIntegralInRange(3, 3000);
  int base = in.ConsumeIntegralInRange(2, 10);
  auto expander = std::make_unique<Expander>();
  auto literal = std::make_unique<LiteralDivision>();
  expander->BeginBase(denominator, base);
  std::string first_period_twice;
  for (int n = 1; n < denominator; ++n) {
    Expansion expansion = expander->ExpandFraction(n);
    // Every numerator is expanded, since the expander builds on the ones before; a few are
    // divided by hand as well.
    if (n > 1 && in.ConsumeIntegralInRange(0, denominator / 16 + 1) != 0) continue;
    DivideLiterally(*literal, n, denominator, base);
    if (n == 1) first_period_twice = PeriodTwice(*literal);
    if (expansion.digit_string != literal->digit_string ||
        expansion.digit_count != literal->digit_count ||
        expansion.remainder != literal->remainder ||
        expansion.period_length != literal->PeriodLength() ||
        expander->FindPeriodPositions(n, expansion) !=
            FindPositionLiterally(n, literal->digit_string, first_period_twice)) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
      CheckRunWithFaults(in);
      break;
    case 1:
      CheckLessonWithFaults(in);
      break;
    default:
      CheckEngine(in);
  }
  return 0;
}
