// Files on the disk: the disk as an interface, and the open files that write item by item.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "system/fatal.h"
#include "system/interrupts.h"

namespace periodos {

// What a name or an open file is: its kind, its length, and which file it is, whatever its name.
struct FileStatus {
  bool regular = false;  // a regular file, not a pipe, a device or a folder
  bool folder = false;
  int64_t length = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
};

// The file calls the program makes. Each returns 0 or the errno of the failure; EINTR when a
// signal cut a call short that had done nothing yet.
class Disk {
 public:
  virtual ~Disk() = default;
  // Opens for reading and writing at the start without truncating; creates a missing file empty.
  virtual int OpenReadWrite(const std::string& name, int* handle) = 0;
  // Opens for writing at the start, creating a missing file. Nothing is truncated here: a file
  // may be cut only once its lock is held, so that no run cuts another run's file.
  virtual int OpenOutput(const std::string& name, int* handle) = 0;
  // Creates the file for writing, only when nothing has that name yet: EEXIST for a file, a
  // folder, a pipe or a link, a link to nothing included, which it never follows.
  virtual int CreateNew(const std::string& name, int* handle) = 0;
  // Opens an existing file for reading only, creating nothing and waiting for nothing (a pipe
  // without a writer opens at once); ENOENT when nothing has that name.
  virtual int OpenToLook(const std::string& name, int* handle) = 0;
  // What the name is, without opening it (which could block, or wake a pipe's reader); ENOENT
  // when nothing has that name.
  virtual int StatusOf(const std::string& name, FileStatus* status) = 0;
  // What the open file is.
  virtual int Status(int handle, FileStatus* status) = 0;
  // Takes the file's exclusive lock without waiting: EWOULDBLOCK when another open file holds
  // it, in this process or another. The lock goes with the close, and leaves nothing behind.
  virtual int Lock(int handle) = 0;
  // Takes a shared lock, as a look does, which other looks may share: EWOULDBLOCK when another
  // open file holds the exclusive lock.
  virtual int LockShared(int handle) = 0;
  // One write call of the bytes; `written` tells how many the file system took, fewer when a
  // signal cut the call short or the disk filled up.
  virtual int Write(int handle, std::string_view bytes, size_t* written) = 0;
  // Cuts a regular file at its current write position; a pipe or a device has nothing to cut.
  virtual int CutHere(int handle) = 0;
  // Takes back the last `bytes` written: a regular file is cut that much short of its write
  // position, which moves back with it; a pipe or a device cannot take back, and stays as it is.
  virtual int CutBack(int handle, size_t bytes) = 0;
  virtual int Close(int handle) = 0;
  // Gives the file `from` the name `to` in one step, in place of the file of that name, if any.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Remove(const std::string& name) = 0;
};

// The disk of the machine, names relative to the current directory.
class RealDisk : public Disk {
 public:
  int OpenReadWrite(const std::string& name, int* handle) override;
  int OpenOutput(const std::string& name, int* handle) override;
  int CreateNew(const std::string& name, int* handle) override;
  int OpenToLook(const std::string& name, int* handle) override;
  int StatusOf(const std::string& name, FileStatus* status) override;
  int Status(int handle, FileStatus* status) override;
  int Lock(int handle) override;
  int LockShared(int handle) override;
  int Write(int handle, std::string_view bytes, size_t* written) override;
  int CutHere(int handle) override;
  int CutBack(int handle, size_t bytes) override;
  int Close(int handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Remove(const std::string& name) override;
};

// How many temporary names Files::Replace tries before it gives up.
inline constexpr int kTemporaryNames = 100;

// The temporary name of this process's `attempt`-th try at writing `name` whole:
// "0007.html.4711-0.part". Another process tries other names, so no two runs write one
// temporary file.
std::string TemporaryName(const std::string& name, int attempt);

// One open file. Every failure throws FatalError with its code and the site the caller names.
// A file still open when it goes away, as in a run that ends early, is closed quietly, so that
// every way out of the run closes it.
class OpenFile {
 public:
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&&) = delete;
  ~OpenFile() { CloseEach(); }

  FileStatus Status(Site site);
  int64_t Length(Site site) { return Status(site).length; }
  // Takes the file's exclusive lock: false when another run holds it. A file system without
  // locks leaves the file as it is, unlocked, as every run before the locks did.
  bool TryLock();
  // Takes a shared lock for a look: false when another run holds the file.
  bool TryLockShared();
  // All the bytes, in one write call unless a signal or a full disk cuts it short: then the
  // signal is dealt with and the rest goes on, and only a write that takes nothing fails. A
  // write that fails, or that a signal ends, takes back the part of `bytes` that the file
  // took, so that a file holds whole items only, whatever cut the last one short (a full
  // disk, a file-size limit, Ctrl-C).
  void Write(std::string_view bytes, Site site);
  // Cuts a file just opened for output to nothing, as its old data is to be replaced; a
  // failure is reported at `site`.
  void Empty(Site site);
  // Closes the file. An output file that this open wrote to is first cut at its write
  // position; one that it left untouched stays as it was, for it may be another run's.
  void Close(Site site);

 private:
  friend class Files;
  OpenFile(Disk& disk, Interrupts& interrupts, int handle, bool output)
      : disk_(disk), interrupts_(interrupts), handle_(handle), output_(output) {}
  // Closes the file when it is open; the errno of the first failure, or 0.
  int CloseEach();
  // The rest of a write that the last call, which ended in `error` after `written` bytes, cut
  // short; what the file takes is added to `taken`.
  void WriteRest(std::string_view rest, int error, size_t written, Site site, size_t* taken);

  Disk& disk_;
  Interrupts& interrupts_;
  int handle_;  // -1 once closed
  bool output_;
  bool touched_ = false;  // written to by this open: its end is this open's to cut
};

// Opens files on the disk. An operation that blocks (a named pipe that nobody reads) gives way
// to Ctrl-C and to the signals that end the program, and so does an open after Ctrl-C.
class Files {
 public:
  Files(Disk& disk, Interrupts& interrupts) : disk_(disk), interrupts_(interrupts) {}
  // Disk::OpenReadWrite; a failure is reported at `site`.
  OpenFile OpenReadWrite(const std::string& name, Site site);
  // Disk::OpenOutput, which truncates nothing; a failure is reported at `site`.
  OpenFile OpenOutput(const std::string& name, Site site);
  // Disk::OpenToLook; nothing when no file has that name (any more) or it may not be read, a
  // failure reported at `site`.
  std::optional<OpenFile> OpenToLook(const std::string& name, Site site);
  // Disk::StatusOf; nothing when no file has that name, a failure reported at `site`.
  std::optional<FileStatus> StatusOf(const std::string& name, Site site);
  // Writes `bytes` as the whole file `name` in place of the old one: into a temporary file of
  // this run's own, made new beside it, and renamed only once it is complete. The page in place
  // is always one run's whole file, however many runs write it at once; a run that fails or
  // stops meanwhile leaves the old file or none, never half of one, and removes its temporary
  // file. Whatever already has a temporary name (another run's file, a link, a pipe, a folder)
  // is passed over, never opened, renamed or removed. Failures are reported at the
  // kSiteReplace sites.
  void Replace(const std::string& name, std::string_view bytes);

 private:
  using DiskOpen = int (Disk::*)(const std::string&, int*);
  OpenFile Open(DiskOpen open, const std::string& name, Site site, bool output);
  // The disk's open, tried again while signals cut it short: 0 or the errno of its failure.
  int TryOpen(DiskOpen open, const std::string& name, int* handle);
  // The new temporary file for `name`, its name in `*temporary`.
  OpenFile CreateTemporary(const std::string& name, std::string* temporary);

  Disk& disk_;
  Interrupts& interrupts_;
};

}  // namespace periodos
