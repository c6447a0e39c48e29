#include "output/result_file.h"

#include "system/format.h"

namespace periodos {

namespace {

// Opens `name` for output, creating a missing file and truncating nothing, and notes it.
OpenFile OpenForOutput(Files& files, WrittenFiles& written, const std::string& name) {
  OpenFile file = files.OpenOutput(name, kSiteOpenOutput);
  written.Note(files, name, file.Status(kSiteOpenOutput));
  return file;
}

void WriteBaseLine(ResultFile& file, int base) {
  file.WriteText("BaSH ARiUMHSHS:");
  file.WriteNumber(base);
  file.WriteLineEnd();
}

// The last `count` digits of `value`, which has more than that.
std::string LastDigits(int value, size_t count) {
  std::string text = NumberText(value);
  return text.substr(text.size() - count);
}

}  // namespace

std::string MakeResultFileName(int denominator, int base) {
  return LastDigits(denominator + 10000, 4) + "_" + LastDigits(base + 100, 2) + ".txt";
}

std::string LessonPageName(int denominator) {
  return LastDigits(denominator + 10000, 4) + ".html";
}

void ResultFile::WriteNumber(long long value) {
  file_.Write(NumberItem(value), kSiteWriteNumber);
}

void ResultFile::Close() {
  file_.Close(kSiteCloseAll);
  if (lock_) lock_->Close(kSiteCloseAll);
}

ResultFile BeginResultFile(Files& files, WrittenFiles& written, const std::string& name, int base,
                           std::optional<OpenFile> lock) {
  ResultFile file(OpenForOutput(files, written, name), std::move(lock));
  WriteBaseLine(file, base);
  return file;
}

std::optional<ResultFile> BeginUnlessPresent(Files& files, WrittenFiles& written,
                                             const std::string& name, int base, bool replace,
                                             Presence* presence) {
  OpenFile output = OpenForOutput(files, written, name);
  *presence = Presence::kAbsent;
  if (output.Status(kSiteFileLength).regular) *presence = PresenceUnderLock(output, false);
  // A file found empty is written as it is: nothing to truncate, and no forced writeback.
  if (*presence == Presence::kPresent && replace) {
    output.Empty(kSiteOpenOutput);
    *presence = Presence::kAbsent;
  }
  if (*presence != Presence::kAbsent) {
    output.Close(kSiteCloseAll);
    return std::nullopt;
  }
  ResultFile file(std::move(output));
  WriteBaseLine(file, base);
  return file;
}

}  // namespace periodos
