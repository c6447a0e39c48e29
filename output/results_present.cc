#include "output/results_present.h"

#include "output/result_file.h"

namespace periodos {

bool ResultsPresent(Files& files, const std::string& name) {
  files.OpenReadWrite(kResultFile, name);
  bool present = files.FileLength(kResultFile) != 0;
  files.CloseAll();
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
