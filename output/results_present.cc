#include "output/results_present.h"

#include <cerrno>

namespace periodos {

namespace {

FoundResults FindToWrite(Files& files, const std::string& name) {
  OpenFile file = files.OpenReadWrite(name, kSiteOpenReadWrite);
  // A pipe or a device holds nothing that another run could cut, and needs no lock.
  if (!file.Status(kSiteFileLength).regular) {
    bool data = file.Length(kSiteFileLength) != 0;
    file.Close(kSiteCloseAll);
    return {data ? Presence::kPresent : Presence::kAbsent, std::nullopt};
  }
  Presence presence = PresenceUnderLock(file, false);
  if (presence != Presence::kAbsent) {
    file.Close(kSiteCloseAll);
    return {presence, std::nullopt};
  }
  return {presence, std::move(file)};
}

Presence Look(Files& files, const std::string& name) {
  std::optional<FileStatus> named = files.StatusOf(name, kSiteOpenReadWrite);
  if (!named || !(named->regular || named->folder)) return Presence::kAbsent;
  if (named->folder) Fail(kAccessRefused, kSiteOpenReadWrite, EISDIR);
  std::optional<OpenFile> file = files.OpenToLook(name, kSiteOpenReadWrite);
  // A file that may not be read (nor its lock be seen) is judged by its length alone.
  if (!file) return named->length != 0 ? Presence::kPresent : Presence::kAbsent;
  // A pipe put in the file's place meanwhile is opened and nothing more.
  if (!file->Status(kSiteFileLength).regular) return Presence::kAbsent;
  return PresenceUnderLock(*file, true);
}

}  // namespace

FoundResults FindResults(Files& files, const std::string& name, Opening opening) {
  if (opening == Opening::kToWrite) return FindToWrite(files, name);
  return {Look(files, name), std::nullopt};
}

Presence PresenceUnderLock(OpenFile& file, bool shared) {
  if (!(shared ? file.TryLockShared() : file.TryLock())) return Presence::kBusy;
  // The length counts only once the lock is held: until then another run may still write.
  return file.Length(kSiteFileLength) != 0 ? Presence::kPresent : Presence::kAbsent;
}

}  // namespace periodos
