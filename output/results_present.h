// Results already on disk: the test before a base is written.
#pragma once

#include <optional>
#include <string>

#include "system/files.h"

namespace periodos {

// What a look for results found: nothing, data, or the lock of another run, which is writing
// the file.
enum class Presence { kAbsent, kPresent, kBusy };

// How the test opens the file.
enum class Opening {
  // The interactive run's: for reading and writing, so that a missing file is left behind
  // empty, and an absent regular file stays open, holding its lock until the result file is
  // closed, so that no other run writes it meanwhile.
  kToWrite,
  // The batch run's first look, which creates nothing and opens no pipe or device (it could
  // block, or end a pipe's reader): a regular file is opened for reading only, under a shared
  // lock, and closed again. A run that starts meanwhile is caught when the file is opened for
  // writing (BeginUnlessPresent).
  kToLook,
};

// What the test found, and the open file that holds the lock when the file is ours to write.
struct FoundResults {
  Presence presence = Presence::kAbsent;
  std::optional<OpenFile> lock;
};

// Whether `name` holds results, opened as `opening` says. A folder fails as opening it would.
FoundResults FindResults(Files& files, const std::string& name, Opening opening);

// What the open regular `file` holds: kBusy when another run holds its lock, else its lock is
// held (shared when `shared` says so) and it is kPresent when it holds a byte at least.
Presence PresenceUnderLock(OpenFile& file, bool shared);

}  // namespace periodos
