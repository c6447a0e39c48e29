// Results already on disk: the tests before a base is written.
#pragma once

#include <optional>
#include <string>

#include "output/result_file.h"
#include "system/files.h"

namespace periodos {

// The interactive run's test: true when a file of that name holds at least one byte, or when
// another run holds the file (it is writing results into it). A missing file is left behind
// empty. An absent regular file stays open in `*lock`, holding its lock until the result file
// is closed, so that no other run writes it meanwhile.
bool ResultsPresent(Files& files, const std::string& name, std::optional<OpenFile>* lock);

// The batch run's look for results, which creates nothing and opens no pipe or device (it could
// block, or end a pipe's reader): a regular file is opened for reading only, to see whether
// another run holds it (it is busy) or it holds data (results are present). A folder fails as
// opening it would. A run that starts meanwhile is caught at the file's opening for writing
// (BeginUnlessPresent).
Presence LookForResults(Files& files, const std::string& name);

}  // namespace periodos
