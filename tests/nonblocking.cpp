// A test helper that leaves descriptors non-blocking for the program it runs, as a parent such as
// a supervisor or a shell that another program confused may do:
//   exercitii_nonblocking <fd>[,<fd>...] <program> [<argument>...]
// sets O_NONBLOCK on each descriptor named, then runs the program in its place.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <fd>[,<fd>...] <program> [<argument>...]\n", argv[0]);
    return 2;
  }
  std::string list = argv[1];
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = list.find(',', start);
    const std::string item =
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    char* end = nullptr;
    const long fd = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0' || fd < 0 || fd > 1024) {
      std::fprintf(stderr, "%s: not a descriptor: %s\n", argv[0], item.c_str());
      return 2;
    }
    const int flags = fcntl(static_cast<int>(fd), F_GETFL);
    if (flags < 0 || fcntl(static_cast<int>(fd), F_SETFL, flags | O_NONBLOCK) < 0) {
      std::perror("fcntl");
      return 2;
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  execv(argv[2], argv + 2);
  std::perror("execv");
  return 127;
}
