#include "output/results_present.h"

#include <cerrno>

namespace periodos {

bool ResultsPresent(Files& files, const std::string& name, std::optional<OpenFile>* lock) {
  OpenFile file = files.OpenReadWrite(name, kSiteOpenReadWrite);
  // A pipe or a device holds nothing that another run could cut, and needs no lock.
  bool regular = file.Status(kSiteFileLength).regular;
  // The length counts only once the lock is held: until then another run may still write.
  bool present = (regular && !file.TryLock()) || file.Length(kSiteFileLength) != 0;
  if (present || !regular) {
    file.Close(kSiteCloseAll);
  } else {
    lock->emplace(std::move(file));
  }
  return present;
}

Presence LookForResults(Files& files, const std::string& name) {
  std::optional<FileStatus> named = files.StatusOf(name, kSiteOpenReadWrite);
  if (!named || !(named->regular || named->folder)) return Presence::kAbsent;
  if (named->folder) Fail(kAccessRefused, kSiteOpenReadWrite, EISDIR);
  std::optional<OpenFile> file = files.OpenToLook(name, kSiteOpenReadWrite);
  // A file that may not be read (nor its lock be seen) is judged by its length alone.
  if (!file) return named->length != 0 ? Presence::kPresent : Presence::kAbsent;
  // A pipe put in the file's place meanwhile is opened and nothing more.
  if (!file->Status(kSiteFileLength).regular) return Presence::kAbsent;
  if (!file->TryLockShared()) return Presence::kBusy;
  return file->Length(kSiteFileLength) != 0 ? Presence::kPresent : Presence::kAbsent;
}

}  // namespace periodos
