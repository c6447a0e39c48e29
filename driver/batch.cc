#include "driver/batch.h"

#include <cstring>
#include <string>

#include "console/fatal.h"
#include "driver/fraction.h"
#include "output/record.h"
#include "output/result_file.h"
#include "output/results_present.h"

namespace periodos {

namespace {

constexpr int kBases = kLastBase - kFirstBase + 1;

std::string ProgressText(int denominator, int base, int numerator) {
  long long per_base = denominator - 1;
  long long done = (base - kFirstBase) * per_base + numerator;
  return "periodos: " + std::to_string(denominator) + ", base " + std::to_string(base) + ": " +
         std::to_string(numerator) + "/" + std::to_string(denominator) + " (" +
         std::to_string(done * 100 / (kBases * per_base)) + "%)";
}

void WriteBase(const BatchDevices& devices, Expander& expander, int denominator, int base) {
  Files& files = devices.files;
  BeginResultFile(files, MakeResultFileName(denominator, base), base);
  expander.BeginBase(denominator, base);
  for (int numerator = 1; numerator < denominator; ++numerator) {
    CheckInterrupts(devices.interrupts);
    devices.status.Show(ProgressText(denominator, base, numerator));
    WriteFractionStart(files, numerator, denominator);
    Expansion fraction = DivideNumerator(expander, numerator);
    WriteFractionEnd(files, expander, numerator, fraction);
  }
  files.CloseAll();
}

// The first of the denominator's files that holds results, or "".
std::string FirstPresent(Files& files, int denominator, std::string* current) {
  for (int base = kFirstBase; base <= kLastBase; ++base) {
    *current = MakeResultFileName(denominator, base);
    if (ResultsPresent(files, *current)) return *current;
  }
  return "";
}

std::string FailureText(const std::string& name, const FatalError& error) {
  return "periodos: " + name + ": " + std::strerror(error.system_error) + " (Error " +
         std::to_string(error.code) + " at pgm-ctr: " + std::to_string(error.site) + ")";
}

}  // namespace

int RunBatch(const std::vector<int>& denominators, const BatchDevices& devices,
             Expander& expander) {
  int status = 0;
  std::string current;
  try {
    for (int denominator : denominators) {
      std::string present = FirstPresent(devices.files, denominator, &current);
      if (!present.empty()) {
        devices.status.Say("periodos: " + present + ": results are already present; nothing " +
                           "written for " + std::to_string(denominator));
        status = 1;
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
  } catch (const FatalError& error) {
    devices.files.CloseAllQuietly();
    devices.status.Say(FailureText(current, error));
    return 1;
  } catch (...) {
    devices.files.CloseAllQuietly();
    devices.status.Say("periodos: stopped in " + current);
    throw;
  }
  return status;
}

}  // namespace periodos
