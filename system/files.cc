#include "system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/write_all.h"

namespace periodos {

namespace {

constexpr int kCreateMode = 0666;

int ErrnoOr(int result) {
  return result < 0 ? errno : 0;
}

int OpenWith(const std::string& name, int flags, int* handle) {
  *handle = open(name.c_str(), flags | O_CLOEXEC, kCreateMode);
  return ErrnoOr(*handle);
}

}  // namespace

int RealDisk::OpenReadWrite(const std::string& name, int* handle) {
  int error = OpenWith(name, O_RDWR, handle);
  if (error != ENOENT) return error;
  return OpenWith(name, O_RDWR | O_CREAT, handle);
}

int RealDisk::Length(int handle, int64_t* length) {
  struct stat info;
  if (fstat(handle, &info) < 0) return errno;
  *length = info.st_size;
  return 0;
}

int RealDisk::OpenOutput(const std::string& name, int* handle) {
  return OpenWith(name, O_WRONLY | O_CREAT | O_TRUNC, handle);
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
  off_t position = lseek(handle, 0, SEEK_CUR);
  if (position < 0) return errno;
  return ErrnoOr(ftruncate(handle, position));
}

int RealDisk::Close(int handle) {
  return ErrnoOr(close(handle));
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : disk_(other.disk_),
      interrupts_(other.interrupts_),
      handle_(other.handle_),
      output_(other.output_) {
  other.handle_ = -1;
}

int64_t OpenFile::Length(Site site) {
  int64_t length = 0;
  if (int error = disk_.Length(handle_, &length)) Fail(ErrorCodeFor(error), site, error);
  return length;
}

void OpenFile::Write(std::string_view bytes, Site site) {
  while (!bytes.empty()) {
    size_t written = 0;
    int error = disk_.Write(handle_, bytes, &written);
    bytes.remove_prefix(written);
    // A signal cut the write short, or the file took a part: the signal is dealt with, and
    // the rest goes on. A full disk then refuses the rest with its own error.
    if (error == EINTR || (!error && written > 0)) {
      if (!bytes.empty()) CheckInterrupts(interrupts_);
      continue;
    }
    if (error) Fail(ErrorCodeFor(error), site, error);
    Fail(kDiskFull, site, ENOSPC);  // nothing taken, and no reason given
  }
}

void OpenFile::Close(Site site) {
  if (int error = CloseEach()) Fail(ErrorCodeFor(error), site, error);
}

int OpenFile::CloseEach() {
  if (handle_ < 0) return 0;
  int error = output_ ? disk_.CutHere(handle_) : 0;
  int closed = disk_.Close(handle_);
  handle_ = -1;
  return error ? error : closed;
}

OpenFile Files::OpenReadWrite(const std::string& name, Site site) {
  return Open(&Disk::OpenReadWrite, name, site, false);
}

OpenFile Files::OpenOutput(const std::string& name, Site site) {
  return Open(&Disk::OpenOutput, name, site, true);
}

OpenFile Files::Open(DiskOpen open, const std::string& name, Site site, bool output) {
  // Ctrl-C pressed at a question ends the run here at the latest: a file that the run would
  // only begin must not be left behind to block the next run.
  CheckInterrupts(interrupts_);
  int handle;
  int error;
  while ((error = (disk_.*open)(name, &handle)) == EINTR) CheckInterrupts(interrupts_);
  if (error) Fail(ErrorCodeFor(error), site, error);
  return OpenFile(disk_, interrupts_, handle, output);
}

}  // namespace periodos
