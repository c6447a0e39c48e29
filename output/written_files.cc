/*
 * Remembers each regular file by device and inode, and fails when a second name leads to the same
 * one.
 */
#include "output/written_files.h"

#include <optional>

#include "system/catalog.h"
#include "system/formatted.h"

namespace periodos {

namespace {

bool SameFile(const FileStatus& one, const FileStatus& other) {
  return one.device == other.device && one.inode == other.inode;
}

}  // namespace

void WrittenFiles::Note(Files& files, const std::string& name, const FileStatus& file) {
  if (!file.regular) return;
  auto [written, first] = names_.emplace(std::make_pair(file.device, file.inode), name);
  // An entry already present is left alone by `emplace`, so `written` then holds the earlier name.
  if (first || written->second == name) return;
  // The earlier name may have gone, or name another file, since it was written.
  std::optional<FileStatus> earlier = files.StatusOf(written->second, kSiteSameFile);
  if (!earlier || !SameFile(*earlier, file)) {
    // From here on the inode belongs to the new name, and later calls compare with that.
    written->second = name;
    return;
  }
  FailBecause(
      kFileSystemError, kSiteSameFile,
      Formatted(_("the same file as %s, which this run has written"), written->second.c_str()));
}

}  // namespace periodos
