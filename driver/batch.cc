#include "driver/batch.h"

#include <string>

#include "engine/numerator_loop.h"
#include "output/record.h"
#include "output/result_file.h"
#include "output/results_present.h"
#include "output/written_files.h"

namespace periodos {

namespace {

constexpr int kBases = kLastBase - kFirstBase + 1;

// The fraction reached, on the status line.
class BatchProgress : public FractionSink {
 public:
  BatchProgress(StatusLine& status, int denominator, int base)
      : status_(status), denominator_(denominator), base_(base) {}
  void FractionStarted(int numerator) override;
  void FractionDone(int, const Expansion&, std::optional<int>) override {}

 private:
  StatusLine& status_;
  int denominator_;
  int base_;
};

void BatchProgress::FractionStarted(int numerator) {
  long long per_base = denominator_ - 1;
  long long done = (base_ - kFirstBase) * per_base + numerator;
  status_.Show("periodos: " + std::to_string(denominator_) + ", base " + std::to_string(base_) +
               ": " + std::to_string(numerator) + "/" + std::to_string(denominator_) + " (" +
               std::to_string(done * 100 / (kBases * per_base)) + "%)");
}

// Writes the base's file; false, with nothing written, when another run holds it or it holds
// data (`*presence` tells which).
bool WriteBase(const BatchDevices& devices, Expander& expander, WrittenFiles& written,
               int denominator, int base, Presence* presence) {
  std::optional<ResultFile> file = BeginUnlessPresent(
      devices.files, written, MakeResultFileName(denominator, base), base, presence);
  if (!file) return false;
  BatchProgress progress(devices.status, denominator, base);
  RecordWriter records(*file, denominator);
  NumeratorLoop(expander, devices.interrupts, denominator, base, {&progress, &records});
  file->Close();
  return true;
}

// The first of the denominator's files that holds results or that another run holds, as
// `*current`; kAbsent when there is none.
Presence FirstPresent(Files& files, int denominator, std::string* current) {
  for (int base = kFirstBase; base <= kLastBase; ++base) {
    *current = MakeResultFileName(denominator, base);
    if (Presence presence = LookForResults(files, *current); presence != Presence::kAbsent) {
      return presence;
    }
  }
  return Presence::kAbsent;
}

// Why the denominator's files stop at `file`, and what of them was written before it.
std::string NotWritten(const std::string& file, Presence presence, int denominator,
                       const std::string& written) {
  std::string why =
      presence == Presence::kBusy ? "being written by another run" : "results are already present";
  std::string what = written.empty() ? "nothing written for " + std::to_string(denominator)
                                     : "written for " + std::to_string(denominator) + ":" + written;
  return "periodos: " + file + ": " + why + "; " + what;
}

// Writes the nine files of the denominator; false when it stopped at a file that held results
// or that another run held.
bool WriteDenominator(const BatchDevices& devices, Expander& expander, WrittenFiles& written,
                      int denominator, std::string* current) {
  if (Presence presence = FirstPresent(devices.files, denominator, current);
      presence != Presence::kAbsent) {
    devices.status.Say(NotWritten(*current, presence, denominator, ""));
    return false;
  }
  std::string names;
  for (int base = kFirstBase; base <= kLastBase; ++base) {
    *current = MakeResultFileName(denominator, base);
    Presence presence;
    if (!WriteBase(devices, expander, written, denominator, base, &presence)) {
      devices.status.Say(NotWritten(*current, presence, denominator, names));
      return false;
    }
    names += " " + *current;
  }
  devices.status.Say("periodos: " + std::to_string(denominator) + ":" + names);
  return true;
}

}  // namespace

Ending RunBatch(const std::vector<int>& denominators, const BatchDevices& devices,
                Expander& expander) {
  std::string current;  // the file at work
  WrittenFiles written;
  auto write = [&] {
    Ending ending;
    for (int denominator : denominators) {
      if (!WriteDenominator(devices, expander, written, denominator, &current)) {
        ending.status = Ending::kFailed;
      }
    }
    return ending;
  };
  auto failed = [&](const FatalError& error) {
    // Memory that ran out is no fault of the file at work.
    if (error.site == kSiteMemory) {
      devices.status.Say("periodos: stopped in " + current);
      devices.status.Say("periodos: " + FailureInWords(error));
    } else {
      devices.status.Say("periodos: " + current + ": " + FailureInWords(error));
    }
    return Ending(Ending::kFailed);
  };
  Ending ending = RunToEnding(write, failed);
  if (ending.signal) devices.status.Say("periodos: stopped in " + current);
  return ending;
}

}  // namespace periodos
