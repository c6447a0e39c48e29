// The result file of one denominator and base: its name, its first line, and the open file
// that writes the rest item by item.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ranges.h"
#include "output/results_present.h"
#include "output/written_files.h"
#include "system/files.h"

namespace periodos {

// The denominator as four digits, "_", the base as two digits, ".txt": "0941_07.txt".
std::string MakeResultFileName(int denominator, int base);

// The name of the lesson page of a denominator: its four digits of the result files, ".html".
std::string LessonPageName(int denominator);

// The open ResultFile of the current base. Each operation is one write call, and a failure is
// reported at the operation's own pgm-ctr site. No other run writes the file while it is open.
class ResultFile {
 public:
  // `file` is open for output; `lock`, when given, is the open file that holds its lock.
  explicit ResultFile(OpenFile file, std::optional<OpenFile> lock = std::nullopt)
      : lock_(std::move(lock)), file_(std::move(file)) {}
  void WriteText(std::string_view text) { file_.Write(text, kSiteWriteText); }
  void WriteNumber(long long value);
  void WriteLineEnd() { file_.Write("\r\n", kSiteWriteLineEnd); }
  // The closing of the base: the file is cut where the writing ended and closed, and then its
  // lock is given up.
  void Close();

 private:
  std::optional<OpenFile> lock_;  // declared first, so that a run that ends early closes it last
  OpenFile file_;
};

// Creates the result file and writes its base line; the file stays open. `lock` is the open file
// of that name that the results-present test left behind: it found the file empty, and holds
// its lock since, so there is nothing to truncate. Without one (a pipe or a device, which no
// run can empty) the file is opened as it is. See WrittenFiles for a name that is another
// name of a file written already.
ResultFile BeginResultFile(Files& files, WrittenFiles& written, const std::string& name, int base,
                           std::optional<OpenFile> lock);

// The batch run's BeginResultFile, which makes the results-present test itself on the file it
// opens for writing, under that file's own lock (PresenceUnderLock): a file that another run holds,
// or that holds data unless `replace` says to replace it (its old data cut away first, at the site
// of creating or truncating), is closed as it was, and `*presence` tells which.
std::optional<ResultFile> BeginUnlessPresent(Files& files, WrittenFiles& written,
                                             const std::string& name, int base, bool replace,
                                             Presence* presence);

}  // namespace periodos
