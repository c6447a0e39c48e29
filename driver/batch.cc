#include "driver/batch.h"

#include <string>

#include "engine/numerator_loop.h"
#include "output/record.h"
#include "output/result_file.h"
#include "output/results_present.h"
#include "system/catalog.h"
#include "system/formatted.h"

namespace periodos {

namespace {

constexpr int kBases = kLastBase - kFirstBase + 1;

// The fraction reached, on the status line.
class BatchProgress : public FractionSink {
 public:
  BatchProgress(StatusLine& status, int denominator, int base)
      : status_(status), denominator_(denominator), base_(base) {}
  void FractionStarted(int numerator) override;
  void FractionDone(int, const Expansion&, int) override {}

 private:
  StatusLine& status_;
  int denominator_;
  int base_;
};

void BatchProgress::FractionStarted(int numerator) {
  // Most fractions go by between two redraws, or with no status line at all.
  if (!status_.Due()) return;
  long long per_base = denominator_ - 1;
  long long done = (base_ - kFirstBase) * per_base + numerator;
  // TRANSLATORS: the status line of a batch run: the denominator, the base, the fraction at
  // work and how much of the denominator's nine files is done.
  status_.Show("periodos: " + Formatted(_("%d, base %d: %d/%d (%lld%%)"), denominator_, base_,
                                        numerator, denominator_, done * 100 / (kBases * per_base)));
}

void WriteBase(const BatchDevices& devices, Expander& expander, int denominator, int base) {
  ResultFile file = BeginResultFile(devices.files, MakeResultFileName(denominator, base), base);
  BatchProgress progress(devices.status, denominator, base);
  RecordWriter records(file, denominator);
  NumeratorLoop(expander, devices.interrupts, denominator, base, {&progress, &records});
  file.Close();
}

std::string StoppedIn(const std::string& file) {
  return "periodos: " + Formatted(_("stopped in %s"), file.c_str());
}

// The first of the denominator's files that holds results, or "".
std::string FirstPresent(Files& files, int denominator, std::string* current) {
  for (int base = kFirstBase; base <= kLastBase; ++base) {
    *current = MakeResultFileName(denominator, base);
    if (ResultsPresent(files, *current)) return *current;
  }
  return "";
}

}  // namespace

Ending RunBatch(const std::vector<int>& denominators, const BatchDevices& devices,
                Expander& expander) {
  std::string current;  // the file at work
  auto write = [&] {
    Ending ending;
    for (int denominator : denominators) {
      std::string present = FirstPresent(devices.files, denominator, &current);
      if (!present.empty()) {
        devices.status.Say("periodos: " +
                           Formatted(_("%s: results are already present; nothing written for %d"),
                                     present.c_str(), denominator));
        ending.status = Ending::kFailed;
        continue;
      }
      std::string written;
      for (int base = kFirstBase; base <= kLastBase; ++base) {
        current = MakeResultFileName(denominator, base);
        WriteBase(devices, expander, denominator, base);
        written += " " + current;
      }
      devices.status.Say("periodos: " + std::to_string(denominator) + ":" + written);
    }
    return ending;
  };
  auto failed = [&](const FatalError& error) {
    // Memory that ran out is no fault of the file at work.
    if (error.site == kSiteMemory) {
      devices.status.Say(StoppedIn(current));
      devices.status.Say("periodos: " + FailureInWords(error));
    } else {
      devices.status.Say("periodos: " + current + ": " + FailureInWords(error));
    }
    return Ending(Ending::kFailed);
  };
  Ending ending = RunToEnding(write, failed);
  if (ending.signal) devices.status.Say(StoppedIn(current));
  return ending;
}

}  // namespace periodos
