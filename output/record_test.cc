/*
 * Checks the exact bytes of each part of a record and the number of writes it takes. The fixture
 * opens its file directly rather than through BeginResultFile, so no base line comes before the
 * expected text.
 */
#include "output/record.h"

#include <gtest/gtest.h>

#include "output/result_file.h"
#include "system/fakes.h"

namespace periodos {
namespace {

class RecordTest : public testing::Test {
 protected:
  std::string Written() { return machine_.disk.files["r.txt"]; }
  FakeFiles machine_;
  // Declared after `machine_`, which must exist before the file is opened on it and must outlive
  // it.
  ResultFile file_{machine_.files.OpenOutput("r.txt", kSiteOpenOutput)};
};

TEST_F(RecordTest, FractionLineHasFourPositionFields) {
  struct Case {
    int n, denominator;
    const char* line;
  } cases[] = {{1, 7, "KLaSMA =    1/   7"},
               {2, 941, "KLaSMA =    2/ 941"},
               {1000, 1001, "KLaSMA = 1000/1001"},
               {9998, 9999, "KLaSMA = 9998/9999"}};
  for (const Case& c : cases) {
    // A fresh disk for each case, so that the file holds this one fraction line and the empty line
    // before it.
    FakeFiles machine;
    ResultFile file(machine.files.OpenOutput("r.txt", kSiteOpenOutput));
    WriteFractionStart(file, c.n, c.denominator);
    EXPECT_EQ(machine.disk.files["r.txt"], std::string("\r\n") + c.line + "\r\n");
  }
}

TEST_F(RecordTest, PeriodicDigits) {
  // The length and the digits are written as given and not compared: 940 stands beside a string of
  // four digits.
  WriteFractionDigits(file_, false, 940, "0123");
  EXPECT_EQ(Written(),
            "PlHuos cvfIvn periOdoy  940\r\n"
            "AKOLOYUOyN TA METa THN YPODIASTOLh CHFiA :\r\n"
            "0123\r\n");
}

TEST_F(RecordTest, TerminatingDigitsUseTheFixedText) {
  // The period length 0 does not reach the file; the 1 in the expected line belongs to the fixed
  // text.
  WriteFractionDigits(file_, true, 0, "50");
  EXPECT_EQ(Written(),
            "PlHuos chfIvn periOdoy    1\r\n"
            "AKOLOYUOyN TA METa THN YPODIASTOLh CHFiA :\r\n"
            "50\r\n");
}

TEST_F(RecordTest, RotationLines) {
  WriteRotationLines(file_, 702);
  EXPECT_EQ(Written(),
            "H perIodos aytoY toy klAsmatos arxIzei apO th uEsh 702 \r\n"
            "ths periOdoy toy 1oy klAsmatos\r\n");
}

TEST_F(RecordTest, EachItemIsOneWrite) {
  WriteFractionStart(file_, 1, 7);
  // Line end, heading, numerator, "/", denominator, line end.
  EXPECT_EQ(machine_.disk.writes, 6);
  WriteFractionDigits(file_, false, 6, "142857");
  // The periodic form takes seven: text, length and line end, then heading, line end, digits and
  // line end. A terminating fraction would take six, with no length field.
  EXPECT_EQ(machine_.disk.writes, 6 + 7);
  WriteRotationLines(file_, 3);
  // Text, position and line end, then the second text and its line end.
  EXPECT_EQ(machine_.disk.writes, 6 + 7 + 5);
}

}  // namespace
}  // namespace periodos
