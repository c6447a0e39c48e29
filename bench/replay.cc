// The floor of a whole run: the same write calls with the bytes already prepared. Maps each
// result file, splits it into the items the program writes one by one, and writes each item
// with its own write call into a new file of the same name in the output folder.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "output/record_items.h"

using periodos::ItemsOf;

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
  return write(fd, data, size) == static_cast<ssize_t>(size);
}

bool Replay(const std::string& from, const std::string& to) {
  int in = open(from.c_str(), O_RDONLY);
  struct stat info;
  if (in < 0 || fstat(in, &info) < 0) return false;
  size_t size = static_cast<size_t>(info.st_size);
  void* mapped = size ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in, 0) : nullptr;
  close(in);
  if (size && mapped == MAP_FAILED) return false;
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (out < 0) return false;
  const char* bytes = static_cast<const char*>(mapped);
  std::string_view text(bytes, size);
  bool ok = true;
  for (size_t start = 0; ok && start < size;) {
    size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) end = size;
    size_t at = start;
    for (size_t length : ItemsOf(text.substr(start, end - start))) {
      ok = ok && WriteAll(out, bytes + at, length);
      at += length;
    }
    if (end < size) ok = ok && WriteAll(out, "\r\n", 2);
    start = end + 2;
  }
  close(out);
  if (mapped) munmap(mapped, size);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: replay OUTPUT_DIR FILE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    std::string from = argv[i];
    std::string name = from.substr(from.find_last_of('/') + 1);
    if (!Replay(from, std::string(argv[1]) + "/" + name)) {
      std::perror(from.c_str());
      return 1;
    }
  }
  return 0;
}
