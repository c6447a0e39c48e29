// Files on the disk: the disk as an interface, and the open files that write item by item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "system/fatal.h"
#include "system/interrupts.h"

namespace periodos {

// The file calls the program makes. Each returns 0 or the errno of the failure; EINTR when a
// signal cut a call short that had done nothing yet.
class Disk {
 public:
  virtual ~Disk() = default;
  // Opens for reading and writing at the start without truncating; creates a missing file empty.
  virtual int OpenReadWrite(const std::string& name, int* handle) = 0;
  virtual int Length(int handle, int64_t* length) = 0;
  // Creates the file or truncates it to length 0, open for writing at the start.
  virtual int OpenOutput(const std::string& name, int* handle) = 0;
  // One write call of the bytes; `written` tells how many the file system took, fewer when a
  // signal cut the call short or the disk filled up.
  virtual int Write(int handle, std::string_view bytes, size_t* written) = 0;
  // Cuts the file at its current write position.
  virtual int CutHere(int handle) = 0;
  virtual int Close(int handle) = 0;
};

// The disk of the machine, names relative to the current directory.
class RealDisk : public Disk {
 public:
  int OpenReadWrite(const std::string& name, int* handle) override;
  int Length(int handle, int64_t* length) override;
  int OpenOutput(const std::string& name, int* handle) override;
  int Write(int handle, std::string_view bytes, size_t* written) override;
  int CutHere(int handle) override;
  int Close(int handle) override;
};

// One open file. Every failure throws FatalError with its code and the site the caller names.
// A file still open when it goes away, as in a run that ends early, is closed quietly, so that
// every way out of the run closes it.
class OpenFile {
 public:
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&&) = delete;
  ~OpenFile() { CloseEach(); }

  int64_t Length(Site site);
  // All the bytes, in one write call unless a signal or a full disk cuts it short: then the
  // signal is dealt with and the rest goes on, and only a write that takes nothing fails.
  void Write(std::string_view bytes, Site site);
  // Cuts an output file that is a regular file at its write position, and closes it.
  void Close(Site site);

 private:
  friend class Files;
  OpenFile(Disk& disk, Interrupts& interrupts, int handle, bool output)
      : disk_(disk), interrupts_(interrupts), handle_(handle), output_(output) {}
  // Closes the file when it is open; the errno of the first failure, or 0.
  int CloseEach();

  Disk& disk_;
  Interrupts& interrupts_;
  int handle_;  // -1 once closed
  bool output_;
};

// Opens files on the disk. An operation that blocks (a named pipe that nobody reads) gives way
// to Ctrl-C and to the signals that end the program, and so does an open after Ctrl-C.
class Files {
 public:
  Files(Disk& disk, Interrupts& interrupts) : disk_(disk), interrupts_(interrupts) {}
  // Disk::OpenReadWrite; a failure is reported at `site`.
  OpenFile OpenReadWrite(const std::string& name, Site site);
  // Disk::OpenOutput; a failure is reported at `site`.
  OpenFile OpenOutput(const std::string& name, Site site);

 private:
  using DiskOpen = int (Disk::*)(const std::string&, int*);
  OpenFile Open(DiskOpen open, const std::string& name, Site site, bool output);

  Disk& disk_;
  Interrupts& interrupts_;
};

}  // namespace periodos
