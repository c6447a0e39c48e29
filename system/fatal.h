// The error report "Error 61  at pgm-ctr: 104": every code it can show, every site its
// "pgm-ctr" number names, and the exception that carries them to the top of the program.
#pragma once

#include <string>
#include <utility>

namespace periodos {

// The code of the report: what went wrong.
enum ErrorCode {
  kBadArgument = 5,       // an operation was handed an argument it does not accept
  kOutOfMemory = 7,       // the system lacks memory
  kFileSystemError = 51,  // any file-system failure without a code of its own
  kDeviceError = 57,      // an input or output error of the device
  kDiskFull = 61,         // a write stored fewer bytes than it was handed
  kTooManyFiles = 67,     // too many files open
  kWriteProtected = 70,   // a read-only file system
  kAccessRefused = 75,    // a read-only file, a directory of that name, or no permission
  kPathNotFound = 76,     // the directory part of the name does not exist
};

// The site of the report, its "pgm-ctr" number: the operation that failed.
enum Site {
  // Result files.
  kSiteOpenReadWrite = 101,  // opening a result file to see whether it holds results
  kSiteFileLength = 102,     // asking that file's length
  kSiteOpenOutput = 103,     // creating or truncating the result file
  kSiteWriteText = 104,      // writing a text to it
  kSiteWriteNumber = 105,    // writing a number to it
  kSiteWriteLineEnd = 106,   // writing a line end to it
  kSiteCloseAll = 107,       // closing it
  kSiteSameFile = 108,       // a result file that the run has written already, under another name
  // The console's own checks of its arguments.
  kSiteMoveCursor = 201,
  kSiteRepeatChar = 202,
  kSitePause = 203,
  // Drawing the screen on the terminal or writing the transcript.
  kSiteDisplay = 301,
  // Writing the text of a mode without screens to standard output (told in words instead).
  kSiteStandardOutput = 302,
  // Reading the keys from standard input (told in words instead).
  kSiteKeyboard = 303,
  // Getting memory for the work.
  kSiteMemory = 401,
  // A file written whole in the place of the old one (a lesson page).
  kSiteReplaceCreate = 501,  // creating it under its temporary name
  kSiteReplaceWrite = 502,   // writing it
  kSiteReplaceClose = 503,   // closing it
  kSiteReplaceRename = 504,  // giving it its own name in place of the old file
};

// Thrown by a failed operation; the program shows the report and ends the run.
struct FatalError {
  ErrorCode code;
  Site site;
  int system_error = 0;  // the errno behind it, for a report in words
  std::string reason;    // the words instead, for a failure that no errno names
};

// Ends the run with the report of `code` at `site`.
[[noreturn]] inline void Fail(ErrorCode code, Site site, int system_error = 0) {
  throw FatalError{code, site, system_error, {}};
}

// Ends the run with the report of `code` at `site`, told in words as `reason`.
[[noreturn]] inline void FailBecause(ErrorCode code, Site site, std::string reason) {
  throw FatalError{code, site, 0, std::move(reason)};
}

// The code that the report shows for the system error number `error_number`.
ErrorCode ErrorCodeFor(int error_number);

}  // namespace periodos
