#include "output/result_file.h"

#include "console/format.h"

namespace periodos {

std::string MakeResultFileName(int denominator, int base) {
  std::string four = NumberText(denominator + 10000);
  std::string two = NumberText(base + 100);
  return four.substr(four.size() - 4) + "_" + two.substr(two.size() - 2) + ".txt";
}

bool ResultsPresent(Console& console, const std::string& name) {
  Files& files = console.files();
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

void BeginResultFile(Console& console, const std::string& name, int base) {
  Files& files = console.files();
  files.OpenOutput(kResultFile, name);
  files.WriteText(kResultFile, "BaSH ARiUMHSHS:");
  files.WriteNumber(kResultFile, base);
  files.WriteLineEnd(kResultFile);
}

}  // namespace periodos
