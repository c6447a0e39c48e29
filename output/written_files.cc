#include "output/written_files.h"

namespace periodos {

void WrittenFiles::Note(const std::string& name, const FileStatus& file) {
  if (!file.regular) return;
  auto [written, first] = names_.emplace(std::make_pair(file.device, file.inode), name);
  if (first || written->second == name) return;
  FailBecause(kFileSystemError, kSiteSameFile,
              "the same file as " + written->second + ", which this run has written");
}

}  // namespace periodos
