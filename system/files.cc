/*
 * Carries file operations down to POSIX calls and turns their errno values into FatalError throws.
 * RealDisk hands back 0 or an errno and decides nothing more; Files looks for interrupts, repeats
 * an open that a signal cut short and wraps the handle in an OpenFile, which owns it until
 * CloseEach. Since no open truncates, the write position marks where a file's new data ends, and
 * both the cut at close and the taking back of half an item rest on it. Replace runs create,
 * write, close and rename in that order, so the old file stays in place until the new one is
 * complete.
 */
#include "system/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "system/write_all.h"

namespace periodos {

namespace {

// Read and write for everybody, which the process's umask then narrows; open looks at the mode
// only when it creates a file.
constexpr int kCreateMode = 0666;

// Call it directly on the result of a system call: any other call in between could change errno.
int ErrnoOr(int result) {
  return result < 0 ? errno : 0;
}

FileStatus StatusFrom(const struct stat& info) {
  return {.regular = S_ISREG(info.st_mode) != 0,
          .folder = S_ISDIR(info.st_mode) != 0,
          .length = info.st_size,
          .device = static_cast<uint64_t>(info.st_dev),
          .inode = static_cast<uint64_t>(info.st_ino)};
}

int OpenWith(const std::string& name, int flags, int* handle) {
  *handle = open(name.c_str(), flags | O_CLOEXEC, kCreateMode);
  return ErrnoOr(*handle);
}

}  // namespace

int RealDisk::OpenReadWrite(const std::string& name, int* handle) {
  int error = OpenWith(name, O_RDWR, handle);
  // Only a missing file leads to the second open. Without O_EXCL that one also accepts a file
  // which another process made in between.
  if (error != ENOENT) return error;
  return OpenWith(name, O_RDWR | O_CREAT, handle);
}

int RealDisk::OpenOutput(const std::string& name, int* handle) {
  return OpenWith(name, O_WRONLY | O_CREAT, handle);
}

int RealDisk::CreateNew(const std::string& name, int* handle) {
  // O_EXCL joins the check for the name and the creation in one step, so two processes cannot both
  // get the same file.
  return OpenWith(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, handle);
}

int RealDisk::OpenToLook(const std::string& name, int* handle) {
  return OpenWith(name, O_RDONLY | O_NONBLOCK, handle);
}

int RealDisk::StatusOf(const std::string& name, FileStatus* status) {
  struct stat info;
  if (stat(name.c_str(), &info) < 0) return errno;
  *status = StatusFrom(info);
  return 0;
}

int RealDisk::Status(int handle, FileStatus* status) {
  struct stat info;
  if (fstat(handle, &info) < 0) return errno;
  *status = StatusFrom(info);
  return 0;
}

int RealDisk::Lock(int handle) {
  // The lock belongs to the open file, not to the process: asking again through the same handle
  // succeeds, while a second open of the same file is refused.
  return ErrnoOr(flock(handle, LOCK_EX | LOCK_NB));
}

int RealDisk::LockShared(int handle) {
  return ErrnoOr(flock(handle, LOCK_SH | LOCK_NB));
}

int RealDisk::Write(int handle, std::string_view bytes, size_t* written) {
  ssize_t result = WriteOnce(handle, bytes);
  if (result < 0) {
    *written = 0;
    return errno;
  }
  *written = static_cast<size_t>(result);
  return 0;
}

int RealDisk::CutHere(int handle) {
  // A device or a pipe in the file's place has nothing to cut.
  struct stat info;
  if (fstat(handle, &info) < 0) return errno;
  if (!S_ISREG(info.st_mode)) return 0;
  // A seek by 0 moves nothing and just returns the position.
  off_t position = lseek(handle, 0, SEEK_CUR);
  if (position < 0) return errno;
  return ErrnoOr(ftruncate(handle, position));
}

int RealDisk::CutBack(int handle, size_t bytes) {
  struct stat info;
  if (fstat(handle, &info) < 0) return errno;
  if (!S_ISREG(info.st_mode)) return 0;
  off_t position = lseek(handle, 0, SEEK_CUR);
  if (position < 0) return errno;
  // The smaller of the two keeps the result from going below 0: at position 10, taking back 4
  // gives 6; at position 3, taking back 5 gives 0.
  off_t back = position - static_cast<off_t>(std::min<size_t>(bytes, position));
  if (ftruncate(handle, back) < 0) return errno;
  // ftruncate leaves the position where it was. Without this seek the next write would leave a gap
  // of zero bytes, and a later CutHere would lengthen the file again.
  return lseek(handle, back, SEEK_SET) < 0 ? errno : 0;
}

int RealDisk::Close(int handle) {
  return ErrnoOr(close(handle));
}

int RealDisk::Rename(const std::string& from, const std::string& to) {
  return ErrnoOr(rename(from.c_str(), to.c_str()));
}

int RealDisk::Remove(const std::string& name) {
  return ErrnoOr(unlink(name.c_str()));
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : disk_(other.disk_),
      interrupts_(other.interrupts_),
      handle_(other.handle_),
      output_(other.output_),
      touched_(other.touched_) {
  // The moved-from object still runs its destructor, and -1 makes CloseEach return at once instead
  // of closing the handle a second time.
  other.handle_ = -1;
}

FileStatus OpenFile::Status(Site site) {
  FileStatus status;
  if (int error = disk_.Status(handle_, &status)) Fail(ErrorCodeFor(error), site, error);
  return status;
}

bool OpenFile::TryLock() {
  return disk_.Lock(handle_) != EWOULDBLOCK;
}

bool OpenFile::TryLockShared() {
  return disk_.LockShared(handle_) != EWOULDBLOCK;
}

void OpenFile::Write(std::string_view bytes, Site site) {
  if (bytes.empty()) return;
  size_t written = 0;
  int error = disk_.Write(handle_, bytes, &written);
  touched_ = touched_ || written > 0;
  // Nearly every item goes to the file in one write, with nothing to take back.
  if (!error && written == bytes.size()) return;
  // Declared outside the try, so that the handler knows how much to take back even when WriteRest
  // throws halfway.
  size_t taken = written;
  try {
    WriteRest(bytes.substr(written), error, written, site, &taken);
  } catch (...) {
    // Half an item would read as another record: what the file took of it is taken back.
    if (taken > 0) disk_.CutBack(handle_, taken);
    throw;
  }
}

void OpenFile::WriteRest(std::string_view rest, int error, size_t written, Site site,
                         size_t* taken) {
  // Each turn judges the last call before making another. If a file takes 4 bytes a call, an item
  // of 15 goes as 4 from Write, then 4, 4 and 3 here, and the next turn finds nothing left and
  // returns.
  for (;;) {
    // A signal cut the write short, or the file took a part: the signal is dealt with, and
    // the rest goes on. A full disk then refuses the rest with its own error.
    if (error == EINTR || (!error && written > 0)) {
      if (rest.empty()) return;
      CheckInterrupts(interrupts_);
    } else if (error) {
      Fail(ErrorCodeFor(error), site, error);
    } else {
      Fail(kDiskFull, site, ENOSPC);  // nothing taken, and no reason given
    }
    written = 0;
    error = disk_.Write(handle_, rest, &written);
    rest.remove_prefix(written);
    *taken += written;
    touched_ = touched_ || written > 0;
  }
}

void OpenFile::Empty(Site site) {
  // Nothing is written yet: the cut at the write position is a cut to nothing.
  if (int error = disk_.CutHere(handle_)) Fail(ErrorCodeFor(error), site, error);
}

void OpenFile::Close(Site site) {
  if (int error = CloseEach()) Fail(ErrorCodeFor(error), site, error);
}

int OpenFile::CloseEach() {
  if (handle_ < 0) return 0;
  // The cut needs the open handle, so it comes before the close.
  int error = output_ && touched_ ? disk_.CutHere(handle_) : 0;
  int closed = disk_.Close(handle_);
  // Set even when the close failed, for the number may already belong to another file; a second
  // call, as from the destructor after Close, then does nothing.
  handle_ = -1;
  return error ? error : closed;
}

OpenFile Files::OpenReadWrite(const std::string& name, Site site) {
  return Open(&Disk::OpenReadWrite, name, site, false);
}

OpenFile Files::OpenOutput(const std::string& name, Site site) {
  return Open(&Disk::OpenOutput, name, site, true);
}

std::string TemporaryName(const std::string& name, int attempt) {
  return name + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".part";
}

void Files::Replace(const std::string& name, std::string_view bytes) {
  std::string temporary;
  // Outside the try: if this throws, there is no temporary file to remove.
  OpenFile file = CreateTemporary(name, &temporary);
  try {
    file.Write(bytes, kSiteReplaceWrite);
    // Closed before the rename, so that an error in the cut or the close still finds the old file
    // in place.
    file.Close(kSiteReplaceClose);
    int error;
    while ((error = disk_.Rename(temporary, name)) == EINTR) CheckInterrupts(interrupts_);
    if (error) Fail(ErrorCodeFor(error), kSiteReplaceRename, error);
  } catch (...) {
    // Does nothing when the failure came after the close.
    file.CloseEach();
    disk_.Remove(temporary);  // this run's own, made by it
    throw;
  }
}

OpenFile Files::CreateTemporary(const std::string& name, std::string* temporary) {
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    *temporary = TemporaryName(name, attempt);
    CheckInterrupts(interrupts_);
    int handle;
    int error = TryOpen(&Disk::CreateNew, *temporary, &handle);
    // Any other error ends the search at once, since another name would hardly help against a
    // missing folder or a full disk.
    if (error == EEXIST) continue;  // not this run's to touch
    if (error) Fail(ErrorCodeFor(error), kSiteReplaceCreate, error);
    return OpenFile(disk_, interrupts_, handle, true);
  }
  Fail(ErrorCodeFor(EEXIST), kSiteReplaceCreate, EEXIST);
}

std::optional<OpenFile> Files::OpenToLook(const std::string& name, Site site) {
  int handle;
  int error = disk_.OpenToLook(name, &handle);
  if (error == ENOENT || error == EACCES) return std::nullopt;
  if (error) Fail(ErrorCodeFor(error), site, error);
  return OpenFile(disk_, interrupts_, handle, false);
}

std::optional<FileStatus> Files::StatusOf(const std::string& name, Site site) {
  FileStatus status;
  int error = disk_.StatusOf(name, &status);
  if (error == ENOENT) return std::nullopt;
  if (error) Fail(ErrorCodeFor(error), site, error);
  return status;
}

OpenFile Files::Open(DiskOpen open, const std::string& name, Site site, bool output) {
  // Ctrl-C pressed at a question ends the run here at the latest: a file that the run would
  // only begin must not be left behind to block the next run.
  CheckInterrupts(interrupts_);
  int handle;
  if (int error = TryOpen(open, name, &handle)) Fail(ErrorCodeFor(error), site, error);
  return OpenFile(disk_, interrupts_, handle, output);
}

int Files::TryOpen(DiskOpen open, const std::string& name, int* handle) {
  int error;
  while ((error = (disk_.*open)(name, handle)) == EINTR) CheckInterrupts(interrupts_);
  return error;
}

}  // namespace periodos
