// The floor of a whole run: the write calls that made the result files, of the same sizes and
// in the same order, into new files, with nothing else. Every file is read and split into its
// items before the clock starts; only the opens, the writes and the closes are timed. Prints
// the seconds they took.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "output/record_items.h"

namespace {

// One result file to make again: its name in the output folder, its bytes and its writes.
struct Planned {
  std::string path;
  std::string bytes;
  std::vector<size_t> sizes;
};

bool Plan(const std::string& from, const std::string& folder, Planned* planned) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  planned->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  planned->sizes = periodos::WriteSizesOf(planned->bytes);
  planned->path = folder + "/" + from.substr(from.find_last_of('/') + 1);
  return true;
}

bool Make(const Planned& planned) {
  int fd = open(planned.path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return false;
  const char* at = planned.bytes.data();
  bool ok = true;
  for (size_t size : planned.sizes) {
    ok = ok && write(fd, at, size) == static_cast<ssize_t>(size);
    at += size;
  }
  return close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: periodos_floor NEW_FOLDER FILE...\n");
    return 2;
  }
  std::vector<Planned> files(argc - 2);
  for (int i = 2; i < argc; ++i) {
    if (!Plan(argv[i], argv[1], &files[i - 2])) {
      std::perror(argv[i]);
      return 1;
    }
  }
  auto start = std::chrono::steady_clock::now();
  for (const Planned& planned : files) {
    if (!Make(planned)) {
      std::perror(planned.path.c_str());
      return 1;
    }
  }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%.6f\n", took.count());
  return 0;
}
