#include "output/result_file.h"

#include "console/format.h"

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

}  // namespace

std::string MakeResultFileName(int denominator, int base) {
  std::string four = NumberText(denominator + 10000);
  std::string two = NumberText(base + 100);
  return four.substr(four.size() - 4) + "_" + two.substr(two.size() - 2) + ".txt";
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
  // The length counts only once the lock is held: until then another run may still write.
  if (output.Status(kSiteFileLength).regular) {
    if (!output.TryLock()) {
      *presence = Presence::kBusy;
    } else if (output.Length(kSiteFileLength) != 0) {
      // A file found empty is written as it is: nothing to truncate, and no forced writeback.
      if (replace) {
        output.Empty(kSiteOpenOutput);
      } else {
        *presence = Presence::kPresent;
      }
    }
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
