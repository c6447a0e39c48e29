#include "output/record_items.h"

#include <gtest/gtest.h>

#include "console/fakes.h"
#include "output/record.h"
#include "output/result_file.h"

namespace periodos {
namespace {

// The write sizes that ItemsOf gives for a whole file, a line end counting as a write.
std::vector<size_t> SplitByItems(std::string_view file) {
  std::vector<size_t> sizes;
  for (size_t start = 0; start < file.size();) {
    size_t end = file.find("\r\n", start);
    if (end == std::string_view::npos) end = file.size();
    for (size_t length : ItemsOf(file.substr(start, end - start))) sizes.push_back(length);
    if (end < file.size()) sizes.push_back(2);
    start = end + 2;
  }
  return sizes;
}

TEST(RecordItemsTest, AgreesWithTheWritesOfTheRecords) {
  for (int base : {7, 10}) {
    FakeMachine machine;
    WrittenFiles written;
    ResultFile file = BeginResultFile(machine.files, written, "r.txt", base, {});
    WriteFractionStart(file, 1, 7);
    WriteFractionDigits(file, false, 6, "142857");
    WriteFractionStart(file, 1000, 1001);
    WriteFractionDigits(file, true, 0, "50");
    WriteRotationLines(file, 2);
    WriteFractionStart(file, 9998, 9999);
    WriteFractionDigits(file, false, 9966, std::string(9966, '3'));
    WriteRotationLines(file, 9966);
    file.Close();
    EXPECT_EQ(SplitByItems(machine.disk.files["r.txt"]), machine.disk.write_sizes) << base;
  }
}

}  // namespace
}  // namespace periodos
