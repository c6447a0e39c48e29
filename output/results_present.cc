#include "output/results_present.h"

namespace periodos {

bool ResultsPresent(Files& files, const std::string& name) {
  OpenFile file = files.OpenReadWrite(name, kSiteOpenReadWrite);
  bool present = file.Length(kSiteFileLength) != 0;
  file.Close(kSiteCloseAll);
  return present;
}

void ReportResultsPresent(Console& console) {
  console.EndLine();
  console.EndLine();
  console.PrintText("Ta apotelEsmata aytA Exoyn breueI kai brIskontai");
  console.EndLine();
  console.PrintText("se arxeIa");
  console.EndLine();
  console.EndLine();
  console.EndLine();
  console.WaitForEnter("PAthse ENTER gia trEjimo apO thn arxH ", true);
}

}  // namespace periodos
