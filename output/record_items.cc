/*
 * Works backwards from the text of a result file to the write calls that made it, by knowing the
 * fixed start of each line that was written in several items. The lengths here must follow the
 * writers of the records.
 */
#include "output/record_items.h"

namespace periodos {

std::vector<size_t> ItemsOf(std::string_view line) {
  auto starts = [&](std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; };
  // An empty line has no item of its own; WriteSizesOf still counts its CR LF.
  if (line.empty()) return {};
  // The number item keeps its blanks: " 7 " after the 15 characters of the heading makes {15, 3}.
  if (starts("BaSH ARiUMHSHS:")) return {15, line.size() - 15};
  if (starts("KLaSMA = ")) return {9, 4, 1, 4};
  if (starts("PlHuos cvfIvn periOdoy ")) return {23, 4};
  if (starts("H perIodos aytoY")) return {50, line.size() - 50};
  // The digits, their heading and the terminating text were each written whole.
  return {line.size()};
}

std::vector<size_t> WriteSizesOf(std::string_view file) {
  std::vector<size_t> sizes;
  for (size_t start = 0; start < file.size();) {
    size_t end = file.find("\r\n", start);
    if (end == std::string_view::npos) end = file.size();
    for (size_t length : ItemsOf(file.substr(start, end - start))) sizes.push_back(length);
    if (end < file.size()) sizes.push_back(2);
    // On a last line without CR LF this passes the end of the file, which ends the loop.
    start = end + 2;
  }
  return sizes;
}

}  // namespace periodos
