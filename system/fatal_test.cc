/*
 * Holds ErrorCodeFor to a table of errno values and the report codes expected for them, where
 * several errno values share a code, and names the errno of a failing row.
 */
#include "system/fatal.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace periodos {
namespace {

TEST(ErrorCodeTest, SystemErrorsMapToReportCodes) {
  struct Case {
    int error_number, code;
  } cases[] = {{ENOSPC, 61}, {EDQUOT, 61},  {EISDIR, 75}, {EACCES, 75}, {EPERM, 75},
               {ENOENT, 76}, {ENOTDIR, 76}, {EMFILE, 67}, {ENFILE, 67}, {EROFS, 70},
               {ENOMEM, 7},  {EFBIG, 61},   {EIO, 57},    {EINVAL, 51}, {ELOOP, 51}};
  for (const Case& c : cases) EXPECT_EQ(ErrorCodeFor(c.error_number), c.code) << c.error_number;
}

}  // namespace
}  // namespace periodos
