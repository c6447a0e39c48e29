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

// The writing of a batch run's files, denominator by denominator.
class BatchWriter {
 public:
  BatchWriter(const ScreenlessDevices& devices, Expander& expander, bool replace)
      : devices_(devices), expander_(expander), replace_(replace) {}
  // Writes the nine files of the denominator; false when it stopped at a file that held
  // results or that another run held.
  bool WriteDenominator(int denominator);
  // The file at work.
  const std::string& current() const { return current_; }

 private:
  Presence FirstPresent(int denominator);
  bool WriteBase(int denominator, int base, Presence* presence);

  const ScreenlessDevices& devices_;
  Expander& expander_;
  bool replace_;
  WrittenFiles written_;
  std::string current_;
};

bool BatchWriter::WriteDenominator(int denominator) {
  if (Presence presence = FirstPresent(denominator); presence != Presence::kAbsent) {
    devices_.status.Say(NotWritten(current_, presence, denominator, ""));
    return false;
  }
  std::string names;
  for (int base = kFirstBase; base <= kLastBase; ++base) {
    current_ = MakeResultFileName(denominator, base);
    Presence presence;
    if (!WriteBase(denominator, base, &presence)) {
      devices_.status.Say(NotWritten(current_, presence, denominator, names));
      return false;
    }
    names += " " + current_;
  }
  devices_.status.Say("periodos: " + std::to_string(denominator) + ":" + names);
  return true;
}

// The first of the denominator's files that another run holds, or that holds results unless
// they are to be replaced, as current(); kAbsent when there is none.
Presence BatchWriter::FirstPresent(int denominator) {
  for (int base = kFirstBase; base <= kLastBase; ++base) {
    current_ = MakeResultFileName(denominator, base);
    Presence presence = FindResults(devices_.files, current_, Opening::kToLook).presence;
    if (presence == Presence::kBusy || (presence == Presence::kPresent && !replace_)) {
      return presence;
    }
  }
  return Presence::kAbsent;
}

// Writes the base's file; false, with nothing written, when another run holds it or it holds
// data that is not to be replaced (`*presence` tells which).
bool BatchWriter::WriteBase(int denominator, int base, Presence* presence) {
  std::optional<ResultFile> file =
      BeginUnlessPresent(devices_.files, written_, current_, base, replace_, presence);
  if (!file) return false;
  BatchProgress progress(devices_.status, denominator, base);
  RecordWriter records(*file, denominator);
  NumeratorLoop(expander_, devices_.interrupts, denominator, base, {&progress, &records});
  file->Close();
  return true;
}

}  // namespace

Ending RunBatch(const std::vector<int>& denominators, const ScreenlessDevices& devices,
                Expander& expander, bool replace) {
  BatchWriter writer(devices, expander, replace);
  auto write = [&] {
    Ending ending;
    for (int denominator : denominators) {
      if (!writer.WriteDenominator(denominator)) ending.status = Ending::kFailed;
    }
    return ending;
  };
  auto failed = [&](const FatalError& error) {
    // Memory that ran out is no fault of the file at work.
    if (error.site == kSiteMemory) {
      devices.status.Say(StoppedIn(writer.current()));
      devices.status.Say("periodos: " + FailureInWords(error));
    } else {
      devices.status.Say("periodos: " + writer.current() + ": " + FailureInWords(error));
    }
    return Ending(Ending::kFailed);
  };
  Ending ending = RunToEnding(write, failed);
  if (ending.signal) devices.status.Say(StoppedIn(writer.current()));
  return ending;
}

}  // namespace periodos
