/*
 * Sorts system error numbers into the few codes that the error report can show.
 */
#include "system/fatal.h"

#include <cerrno>

namespace periodos {

ErrorCode ErrorCodeFor(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    // A file-size limit counts as a full disk, since the write cannot be stored in either case.
    case EFBIG:
      return kDiskFull;
    case EISDIR:
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return kAccessRefused;
    case ENOENT:
    case ENOTDIR:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case EROFS:
      return kWriteProtected;
    case ENOMEM:
      return kOutOfMemory;
    case EIO:
    case ENXIO:
    case ENODEV:
      return kDeviceError;
    default:
      // Unlisted numbers still get a code, so a caller may pass any errno.
      return kFileSystemError;
  }
}

}  // namespace periodos
