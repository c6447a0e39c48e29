// The result files that a run has written, known by which file each one is, so that no file is
// written twice under two names.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "system/files.h"

namespace periodos {

class WrittenFiles {
 public:
  // Notes the result file `name`, just opened for output. A regular file that the run has
  // written already under another name (a symbolic or a hard link between two result names)
  // fails at kSiteSameFile, before anything of this name is written: the second base would
  // silently replace the first. It is that file only while the earlier name still is, when
  // `files` looks at it now: a file copied away and deleted may leave its inode to a new one.
  // A pipe or a device takes any number of files.
  void Note(Files& files, const std::string& name, const FileStatus& file);

 private:
  std::map<std::pair<uint64_t, uint64_t>, std::string> names_;  // device and inode: the name
};

}  // namespace periodos
