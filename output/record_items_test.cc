/*
 * Writes sample records to a fake disk that notes the size of each write, then checks that
 * WriteSizesOf finds the same sizes from the finished text alone. A change in how the records are
 * cut into writes shows up here.
 */
#include "output/record_items.h"

#include <gtest/gtest.h>

#include "output/record.h"
#include "output/result_file.h"
#include "system/fakes.h"

namespace periodos {
namespace {

TEST(RecordItemsTest, AgreesWithTheWritesOfTheRecords) {
  // A base of one digit and one of two give number items of 3 and 4 characters.
  for (int base : {7, 10}) {
    FakeFiles machine;
    WrittenFiles written;
    ResultFile file = BeginResultFile(machine.files, written, "r.txt", base, {});
    WriteFractionStart(file, 1, 7);
    WriteFractionDigits(file, false, 6, "142857");
    WriteFractionStart(file, 1000, 1001);
    // The terminating line is a single item, unlike the periodic one with its separate length
    // field.
    WriteFractionDigits(file, true, 0, "50");
    WriteRotationLines(file, 2);
    WriteFractionStart(file, 9998, 9999);
    WriteFractionDigits(file, false, 9966, std::string(9966, '3'));
    WriteRotationLines(file, 9966);
    file.Close();
    EXPECT_EQ(WriteSizesOf(machine.disk.files["r.txt"]), machine.disk.write_sizes) << base;
  }
}

}  // namespace
}  // namespace periodos
