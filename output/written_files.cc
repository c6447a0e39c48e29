#include "output/written_files.h"

#include "system/catalog.h"
#include "system/formatted.h"

namespace periodos {

void WrittenFiles::Note(const std::string& name, const FileStatus& file) {
  if (!file.regular) return;
  auto [written, first] = names_.emplace(std::make_pair(file.device, file.inode), name);
  if (first || written->second == name) return;
  FailBecause(
      kFileSystemError, kSiteSameFile,
      Formatted(_("the same file as %s, which this run has written"), written->second.c_str()));
}

}  // namespace periodos
