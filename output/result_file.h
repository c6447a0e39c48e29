// The result file of one denominator and base: its name, its first line, and the open file
// that writes the rest item by item.
#pragma once

#include <string>
#include <string_view>

#include "system/files.h"

namespace periodos {

// The bases of the result files.
inline constexpr int kFirstBase = 2;
inline constexpr int kLastBase = 10;

// The denominator as four digits, "_", the base as two digits, ".txt": "0941_07.txt".
std::string MakeResultFileName(int denominator, int base);

// The open ResultFile of the current base. Each operation is one write call, and a failure is
// reported at the operation's own pgm-ctr site.
class ResultFile {
 public:
  explicit ResultFile(OpenFile file) : file_(std::move(file)) {}
  void WriteText(std::string_view text) { file_.Write(text, kSiteWriteText); }
  void WriteNumber(long long value);
  void WriteLineEnd() { file_.Write("\r\n", kSiteWriteLineEnd); }
  // The CloseAll of the base: the file is cut where the writing ended, then closed.
  void Close() { file_.Close(kSiteCloseAll); }

 private:
  OpenFile file_;
};

// Creates or truncates the result file and writes its base line; the file stays open.
ResultFile BeginResultFile(Files& files, const std::string& name, int base);

}  // namespace periodos
