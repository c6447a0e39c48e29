// The record of one fraction in the result file, written item by item as the work goes on.
#pragma once

#include <string_view>

#include "engine/numerator_loop.h"
#include "output/result_file.h"

namespace periodos {

// The empty line and the fraction line "KLaSMA =    n/   B".
void WriteFractionStart(ResultFile& file, int numerator, int denominator);

// The period length line, the digits heading and the digit line.
void WriteFractionDigits(ResultFile& file, bool terminating, int period_length,
                         std::string_view digit_string);

// The two lines that name where the period starts inside the period of 1/B.
void WriteRotationLines(ResultFile& file, int position);

// The records of a base into its result file: the fraction line when a fraction starts, the
// rest when it is done. The interactive run and the batch run write through it alike.
class RecordWriter : public FractionSink {
 public:
  RecordWriter(ResultFile& file, int denominator) : file_(file), denominator_(denominator) {}
  void FractionStarted(int numerator) override;
  void FractionDone(int numerator, const Expansion& fraction, int position) override;

 private:
  ResultFile& file_;
  int denominator_;
};

}  // namespace periodos
