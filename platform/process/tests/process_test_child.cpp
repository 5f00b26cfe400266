// A program for the process tests to start: each mode shows one thing the child received.
//   exit <n>                 ends with exit code n
//   signal <n>               ends by signal n
//   args <file> <pieces...>  writes the pieces, each closed by a NUL
//   cwd <file>               writes its current folder
//   env <file>               writes its environment, each entry closed by a NUL
//   fds <file>               writes the numbers of its open descriptors above 2, one per line
//   shared <file>            writes the numbers of the files its starter shared with it, one per line
//   pid <file>               writes its process id
//   signals <file>           writes how it takes SIGPIPE and SIGXFSZ ("default" or "not default")
//   touch <pages>            writes into that many pages of fresh memory, one fault each
//   linger <folder>          waits until <folder>/go exists (30 s at most), then writes its
//                            parent's pid and where its standard output goes into <folder>/done
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/process/process.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& file, const std::string& content) {
  const auto partial = fs::path(file).concat(".partial");
  std::ofstream(partial, std::ios::binary) << content;
  fs::rename(partial, file);  // readers never see half a file
}

int linger(const fs::path& folder) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fs::exists(folder / "go")) {
    if (std::chrono::steady_clock::now() > give_up) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  write_file(folder / "done", std::to_string(::getppid()) + "\n" + fs::read_symlink("/proc/self/fd/1").string() + "\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 100;
  const std::string mode = argv[1];
  const fs::path file = argv[2];
  if (mode == "exit") return std::atoi(argv[2]);
  if (mode == "signal") {
    ::signal(std::atoi(argv[2]), SIG_DFL);
    ::raise(std::atoi(argv[2]));
    return 101;
  }
  if (mode == "linger") return linger(file);
  if (mode == "touch") {
    const long pages = std::atol(argv[2]);
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t size = static_cast<std::size_t>(pages) * page;
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return 1;
    // Small pages only, so that each page takes its own fault whatever the huge-page setting.
    ::madvise(memory, size, MADV_NOHUGEPAGE);
    for (std::size_t at = 0; at < size; at += page) static_cast<volatile char*>(memory)[at] = 1;
    ::munmap(memory, size);
    return 0;
  }

  std::string content;
  if (mode == "args") {
    for (int i = 3; i < argc; ++i) content += std::string(argv[i]) + '\0';
  } else if (mode == "cwd") {
    content = fs::current_path().string();
  } else if (mode == "env") {
    for (char** entry = environ; *entry; ++entry) content += std::string(*entry) + '\0';
  } else if (mode == "fds") {
    for (int fd = 3; fd < 1024; ++fd)
      if (::fcntl(fd, F_GETFD) != -1) content += std::to_string(fd) + "\n";
  } else if (mode == "shared") {
    for (const int fd : platform::process::files_shared_by_starter()) content += std::to_string(fd) + "\n";
  } else if (mode == "pid") {
    content = std::to_string(::getpid());
  } else if (mode == "signals") {
    for (const int signal_number : {SIGPIPE, SIGXFSZ}) {
      struct sigaction action {};
      ::sigaction(signal_number, nullptr, &action);
      content += action.sa_handler == SIG_DFL ? "default\n" : "not default\n";
    }
  } else {
    return 102;
  }
  write_file(file, content);
  return 0;
}
