/*
 * Opens, measures, writes and closes files in two layers. The lower one makes the system calls and
 * hands back 0 or the errno; the upper one knows files by number, repeats an open or a write that
 * gave EINTR once the interrupts have had their turn, and throws for other errors. A number enters
 * the shared map only after its open succeeded, and later calls look their handle up there.
 * Closing empties the map, so a number must then be opened again before use.
 */
#include "console/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/format.h"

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
  // A missing directory in the path gives ENOENT too; this second try then fails with the same
  // error.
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
  ssize_t result = write(handle, bytes.data(), bytes.size());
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
  // The handle starts at 0 and moves only by writing, so its offset is the number of bytes
  // written, and the cut drops whatever lies beyond.
  off_t position = lseek(handle, 0, SEEK_CUR);
  if (position < 0) return errno;
  return ErrnoOr(ftruncate(handle, position));
}

int RealDisk::Close(int handle) {
  return ErrnoOr(close(handle));
}

void Files::OpenReadWrite(int number, const std::string& name) {
  // Ctrl-C pressed at a question ends the run here at the latest: a file that the run would
  // only begin must not be left behind to block the next run.
  CheckInterrupts(interrupts_);
  int handle;
  int error;
  while ((error = disk_.OpenReadWrite(name, &handle)) == EINTR) CheckInterrupts(interrupts_);
  if (error) Fail(ErrorCodeFor(error), kSiteOpenReadWrite, error);
  open_[number] = {handle, false};
}

int64_t Files::FileLength(int number) {
  int64_t length = 0;
  int error = disk_.Length(HandleOf(number, kSiteFileLength), &length);
  if (error) Fail(ErrorCodeFor(error), kSiteFileLength, error);
  return length;
}

void Files::OpenOutput(int number, const std::string& name) {
  // A pending Ctrl-C has to act before the open, which would already have emptied an existing
  // file.
  CheckInterrupts(interrupts_);
  int handle;
  int error;
  while ((error = disk_.OpenOutput(name, &handle)) == EINTR) CheckInterrupts(interrupts_);
  if (error) Fail(ErrorCodeFor(error), kSiteOpenOutput, error);
  open_[number] = {handle, true};
}

void Files::WriteText(int number, std::string_view text) {
  Write(number, text, kSiteWriteText);
}

void Files::WriteNumber(int number, long long value) {
  Write(number, NumberItem(value), kSiteWriteNumber);
}

void Files::WriteLineEnd(int number) {
  Write(number, "\r\n", kSiteWriteLineEnd);
}

int Files::HandleOf(int number, Site site) {
  auto it = open_.find(number);
  // A file number that is not open is the system's "bad file number", which has no code of
  // its own in the report.
  if (it == open_.end()) Fail(kFileSystemError, site, EBADF);
  return it->second.handle;
}

void Files::Write(int number, std::string_view bytes, Site site) {
  size_t written = 0;
  int handle = HandleOf(number, site);
  int error;
  while ((error = disk_.Write(handle, bytes, &written)) == EINTR) CheckInterrupts(interrupts_);
  if (error) Fail(ErrorCodeFor(error), site, error);
  // A short count comes without an errno: if 9 of 20 bytes fit, the rest is not tried again and
  // the disk counts as full.
  if (written < bytes.size()) Fail(kDiskFull, site, ENOSPC);
}

int Files::CloseEach() {
  int first_error = 0;
  for (const auto& [number, file] : open_) {
    int error = file.output ? disk_.CutHere(file.handle) : 0;
    int closed = disk_.Close(file.handle);
    // The loop goes on after a failure so that the remaining handles are closed too; a failed cut
    // goes before a failed close of the same file.
    if (!first_error) first_error = error ? error : closed;
  }
  open_.clear();
  return first_error;
}

void Files::CloseAll() {
  if (int error = CloseEach()) Fail(ErrorCodeFor(error), kSiteCloseAll, error);
}

}  // namespace periodos
