#include "output/result_file.h"

#include "console/format.h"

namespace periodos {

std::string MakeResultFileName(int denominator, int base) {
  std::string four = NumberText(denominator + 10000);
  std::string two = NumberText(base + 100);
  return four.substr(four.size() - 4) + "_" + two.substr(two.size() - 2) + ".txt";
}

void ResultFile::WriteNumber(long long value) {
  file_.Write(NumberItem(value), kSiteWriteNumber);
}

ResultFile BeginResultFile(Files& files, const std::string& name, int base) {
  ResultFile file(files.OpenOutput(name, kSiteOpenOutput));
  file.WriteText("BaSH ARiUMHSHS:");
  file.WriteNumber(base);
  file.WriteLineEnd();
  return file;
}

}  // namespace periodos
