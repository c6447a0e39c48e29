#include "output/record.h"

#include "console/format.h"
#include "output/result_file.h"

namespace periodos {

void WriteFractionStart(Files& files, int numerator, int denominator) {
  files.WriteLineEnd(kResultFile);
  files.WriteText(kResultFile, "KLaSMA = ");
  files.WriteText(kResultFile, FormatField4(numerator));
  files.WriteText(kResultFile, "/");
  files.WriteText(kResultFile, FormatField4(denominator));
  files.WriteLineEnd(kResultFile);
}

void WriteFractionDigits(Files& files, bool terminating, int period_length,
                         std::string_view digit_string) {
  if (terminating) {
    files.WriteText(kResultFile, "PlHuos chfIvn periOdoy    1");
  } else {
    files.WriteText(kResultFile, "PlHuos cvfIvn periOdoy ");
    files.WriteText(kResultFile, FormatField4(period_length));
  }
  files.WriteLineEnd(kResultFile);
  files.WriteText(kResultFile, "AKOLOYUOyN TA METa THN YPODIASTOLh CHFiA :");
  files.WriteLineEnd(kResultFile);
  files.WriteText(kResultFile, digit_string);
  files.WriteLineEnd(kResultFile);
}

void WriteRotationLines(Files& files, int position) {
  files.WriteText(kResultFile, "H perIodos aytoY toy klAsmatos arxIzei apO th uEsh");
  files.WriteNumber(kResultFile, position);
  files.WriteLineEnd(kResultFile);
  files.WriteText(kResultFile, "ths periOdoy toy 1oy klAsmatos");
  files.WriteLineEnd(kResultFile);
}

}  // namespace periodos
