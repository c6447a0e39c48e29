// Result files: the disk as an interface, and the numbered open files that write item by item.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "console/fatal.h"
#include "console/interrupts.h"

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
  // One write call of all the bytes; `written` tells how many the file system took.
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

// Files known by small numbers. Every failure throws FatalError with its code and site. A file
// operation that blocks (a named pipe that nobody reads) gives way to Ctrl-C and to the signals
// that end the program, and so does an open after Ctrl-C.
class Files {
 public:
  Files(Disk& disk, Interrupts& interrupts) : disk_(disk), interrupts_(interrupts) {}
  void OpenReadWrite(int number, const std::string& name);
  int64_t FileLength(int number);
  void OpenOutput(int number, const std::string& name);
  // Each of the three writes its bytes with one write call.
  void WriteText(int number, std::string_view text);
  void WriteNumber(int number, long long value);
  void WriteLineEnd(int number);
  // Cuts each output file that is a regular file at its write position and closes every file.
  void CloseAll();
  // CloseAll for a run that is already ending: every file is closed, failures are not reported.
  void CloseAllQuietly() { CloseEach(); }

 private:
  struct OpenFile {
    int handle;
    bool output;
  };
  int HandleOf(int number, Site site);
  void Write(int number, std::string_view bytes, Site site);
  // Closes every file; the errno of the first failure, or 0.
  int CloseEach();

  Disk& disk_;
  Interrupts& interrupts_;
  std::map<int, OpenFile> open_;
};

}  // namespace periodos
