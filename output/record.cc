/*
 * Writes the record of a fraction as a fixed run of small items, each handed to the ResultFile on
 * its own. RecordWriter puts out the fraction line when a numerator starts, and the digits, with
 * the rotation lines if there are any, when its expansion is done.
 */
#include "output/record.h"

#include "system/format.h"

namespace periodos {

void WriteFractionStart(ResultFile& file, int numerator, int denominator) {
  file.WriteLineEnd();
  file.WriteText("KLaSMA = ");
  file.WriteText(FormatField4(numerator));
  file.WriteText("/");
  file.WriteText(FormatField4(denominator));
  file.WriteLineEnd();
}

// A terminating fraction gets a fixed text that already ends in 1, and its `period_length` is not
// looked at.
void WriteFractionDigits(ResultFile& file, bool terminating, int period_length,
                         std::string_view digit_string) {
  if (terminating) {
    file.WriteText("PlHuos chfIvn periOdoy    1");
  } else {
    // ItemsOf knows this line by its exact spelling, which differs from the terminating text, so
    // the two must change together.
    file.WriteText("PlHuos cvfIvn periOdoy ");
    file.WriteText(FormatField4(period_length));
  }
  file.WriteLineEnd();
  file.WriteText("AKOLOYUOyN TA METa THN YPODIASTOLh CHFiA :");
  file.WriteLineEnd();
  file.WriteText(digit_string);
  file.WriteLineEnd();
}

void WriteRotationLines(ResultFile& file, int position) {
  // No blank ends this text: WriteNumber puts one on each side of the number, as in "uEsh 702 ".
  file.WriteText("H perIodos aytoY toy klAsmatos arxIzei apO th uEsh");
  file.WriteNumber(position);
  file.WriteLineEnd();
  file.WriteText("ths periOdoy toy 1oy klAsmatos");
  file.WriteLineEnd();
}

void RecordWriter::FractionStarted(int numerator) {
  WriteFractionStart(file_, numerator, denominator_);
}

void RecordWriter::FractionDone(int, const Expansion& fraction, int position) {
  WriteFractionDigits(file_, fraction.terminating(), fraction.period_length, fraction.digit_string);
  // Position 0 means that there is no rotation to name.
  if (position) WriteRotationLines(file_, position);
}

}  // namespace periodos
