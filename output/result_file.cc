#include "output/result_file.h"

#include "console/format.h"

namespace periodos {

std::string MakeResultFileName(int denominator, int base) {
  std::string four = NumberText(denominator + 10000);
  std::string two = NumberText(base + 100);
  return four.substr(four.size() - 4) + "_" + two.substr(two.size() - 2) + ".txt";
}

void BeginResultFile(Files& files, const std::string& name, int base) {
  files.OpenOutput(kResultFile, name);
  files.WriteText(kResultFile, "BaSH ARiUMHSHS:");
  files.WriteNumber(kResultFile, base);
  files.WriteLineEnd(kResultFile);
}

}  // namespace periodos
