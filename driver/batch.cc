#include "driver/batch.h"

#include <string>

#include "engine/numerator_loop.h"
#include "output/record.h"
#include "output/result_file.h"
#include "output/results_present.h"
#include "output/written_files.h"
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

std::string StoppedIn(const std::string& file) {
  return "periodos: " + Formatted(_("stopped in %s"), file.c_str());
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
  const char* name = file.c_str();
  bool busy = presence == Presence::kBusy;
  if (written.empty()) {
    return "periodos: " +
           (busy ? Formatted(_("%s: being written by another run; nothing written for %d"), name,
                             denominator)
                 : Formatted(_("%s: results are already present; nothing written for %d"), name,
                             denominator));
  }
  // TRANSLATORS: the last value is the names of the files written, each after a blank.
  return "periodos: " + (busy ? Formatted(_("%s: being written by another run; written for %d:%s"),
                                          name, denominator, written.c_str())
                              : Formatted(_("%s: results are already present; written for %d:%s"),
                                          name, denominator, written.c_str()));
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
