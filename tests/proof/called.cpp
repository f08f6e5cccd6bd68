// Runs a program under ptrace with a breakpoint on the entry of every function that the given
// libraries export, and names each one whose entry never ran. Aliases share an entry, and so a
// breakpoint; the assembly stubs have entries like any other function.
//
//   vorn_called libvorn.so libkolrt.so -- vorn_tests --gtest_brief=1
//
// Each breakpoint is removed at its first hit, so the program runs at its own speed. A forked
// child inherits the breakpoints that are left and reports its hits too; a program that a child
// executes is left to run untraced.
#include <elf.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Library {
  std::string path;
  std::map<std::uint64_t, std::vector<std::string>> names;  // by offset of the entry
};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "vorn_called: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(2);
}

// The defined functions of the dynamic symbol table.
Library exported_functions(const std::string& path) {
  Library library{std::filesystem::canonical(path).string(), {}};
  int fd = open(path.c_str(), O_RDONLY);
  struct stat status{};
  if (fd < 0 || fstat(fd, &status) != 0) fail(path);
  void* mapped = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) fail(path);
  close(fd);
  const auto* bytes = static_cast<const unsigned char*>(mapped);
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(bytes);
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(bytes + header->e_shoff);
  for (int i = 0; i < header->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    const auto* symbols = reinterpret_cast<const Elf64_Sym*>(bytes + sections[i].sh_offset);
    const char* strings =
        reinterpret_cast<const char*>(bytes + sections[sections[i].sh_link].sh_offset);
    for (std::size_t k = 0; k < sections[i].sh_size / sizeof(Elf64_Sym); ++k) {
      const Elf64_Sym& symbol = symbols[k];
      int type = ELF64_ST_TYPE(symbol.st_info);
      int binding = ELF64_ST_BIND(symbol.st_info);
      if (symbol.st_shndx == SHN_UNDEF || (type != STT_FUNC && type != STT_GNU_IFUNC) ||
          (binding != STB_GLOBAL && binding != STB_WEAK))
        continue;
      library.names[symbol.st_value].push_back(strings + symbol.st_name);
    }
  }
  munmap(mapped, status.st_size);
  return library;
}

// Where a library's first segment lies in the process, or 0 before it is mapped.
std::uint64_t base_of(pid_t pid, const std::string& path) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, file;
    fields >> range >> permissions >> offset >> device >> inode >> file;
    if (file == path && std::stoull(offset, nullptr, 16) == 0)
      return std::stoull(range, nullptr, 16);
  }
  return 0;
}

std::uint64_t entry_of(pid_t pid) {
  std::ifstream auxv("/proc/" + std::to_string(pid) + "/auxv", std::ios::binary);
  for (Elf64_auxv_t item; auxv.read(reinterpret_cast<char*>(&item), sizeof item);)
    if (item.a_type == AT_ENTRY) return item.a_un.a_val;
  fail("no entry point");
}

// The breakpoints still planted in one address space, with the byte that each replaced.
struct Space {
  std::map<std::uint64_t, unsigned char> planted;
};

void plant(pid_t pid, Space& space, std::uint64_t address) {
  errno = 0;
  long word = ptrace(PTRACE_PEEKTEXT, pid, address, nullptr);
  if (errno != 0) fail("peek");
  space.planted[address] = static_cast<unsigned char>(word & 0xff);
  word = (word & ~0xffL) | 0xcc;
  if (ptrace(PTRACE_POKETEXT, pid, address, word) != 0) fail("poke");
}

void restore(pid_t pid, Space& space, std::uint64_t address) {
  auto found = space.planted.find(address);
  errno = 0;
  long word = ptrace(PTRACE_PEEKTEXT, pid, address, nullptr);
  if (errno != 0) fail("peek");
  word = (word & ~0xffL) | found->second;
  if (ptrace(PTRACE_POKETEXT, pid, address, word) != 0) fail("poke");
  space.planted.erase(found);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Library> libraries;
  int program = 1;
  for (; program < argc && std::string(argv[program]) != "--"; ++program)
    libraries.push_back(exported_functions(argv[program]));
  if (++program >= argc) {
    std::fprintf(stderr, "usage: vorn_called LIBRARY... -- PROGRAM [ARGUMENT...]\n");
    return 2;
  }

  pid_t main_pid = fork();
  if (main_pid < 0) fail("fork");
  if (main_pid == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execvp(argv[program], argv + program);
    fail(argv[program]);
  }
  int status = 0;
  if (waitpid(main_pid, &status, 0) != main_pid || !WIFSTOPPED(status)) fail("exec");
  ptrace(PTRACE_SETOPTIONS, main_pid, nullptr,
         PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK |
             PTRACE_O_TRACEEXEC);

  // The libraries that the program links are mapped by the time that it reaches its entry.
  std::map<pid_t, std::shared_ptr<Space>> spaces;
  spaces[main_pid] = std::make_shared<Space>();
  std::uint64_t entry = entry_of(main_pid);
  plant(main_pid, *spaces[main_pid], entry);
  std::map<std::uint64_t, const std::vector<std::string>*> breakpoints;  // by address
  std::set<std::uint64_t> reached;
  std::set<pid_t> waiting;
  ptrace(PTRACE_CONT, main_pid, nullptr, nullptr);

  int exit_code = 2;
  for (;;) {
    pid_t pid = waitpid(-1, &status, __WALL);
    if (pid < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (pid == main_pid)
        exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      spaces.erase(pid);
      continue;
    }
    if (!WIFSTOPPED(status)) continue;
    int signal = WSTOPSIG(status);
    int event = status >> 16;
    auto space = spaces.find(pid);
    if (event != 0) {
      unsigned long child = 0;
      ptrace(PTRACE_GETEVENTMSG, pid, nullptr, &child);
      if (event == PTRACE_EVENT_EXEC) {
        // A program of its own: nothing of ours is planted there.
        spaces.erase(pid);
        ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
        continue;
      }
      if (space != spaces.end()) {
        auto& of_child = spaces[static_cast<pid_t>(child)];
        of_child =
            event == PTRACE_EVENT_FORK ? std::make_shared<Space>(*space->second) : space->second;
        if (waiting.erase(static_cast<pid_t>(child)) != 0)
          ptrace(PTRACE_CONT, static_cast<pid_t>(child), nullptr, nullptr);
      }
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
      continue;
    }
    if (space == spaces.end()) {
      // A new thread or child, stopped before its first instruction: it waits for the event that
      // tells whose memory it shares.
      waiting.insert(pid);
      continue;
    }
    if (signal == SIGSTOP) {
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
      continue;
    }
    if (signal == SIGTRAP) {
      user_regs_struct registers{};
      ptrace(PTRACE_GETREGS, pid, nullptr, &registers);
      std::uint64_t address = registers.rip - 1;
      bool ours = address == entry || breakpoints.count(address) != 0;
      if (ours) {
        registers.rip = address;
        ptrace(PTRACE_SETREGS, pid, nullptr, &registers);
        if (space->second->planted.count(address) != 0) restore(pid, *space->second, address);
        if (address == entry && breakpoints.empty()) {
          for (const Library& library : libraries) {
            std::uint64_t base = base_of(pid, library.path);
            if (base == 0) {
              std::fprintf(stderr, "vorn_called: %s does not link %s\n", argv[program],
                           library.path.c_str());
              kill(pid, SIGKILL);
              return 2;
            }
            for (const auto& [offset, names] : library.names) {
              breakpoints[base + offset] = &names;
              plant(pid, *space->second, base + offset);
            }
          }
        } else if (address != entry) {
          reached.insert(address);
        }
        ptrace(PTRACE_CONT, pid, nullptr, nullptr);
        continue;
      }
    }
    ptrace(PTRACE_CONT, pid, nullptr, signal);
  }

  std::size_t functions = 0, missed = 0;
  for (const auto& [address, names] : breakpoints) {
    functions += names->size();
    if (reached.count(address) != 0) continue;
    for (const std::string& name : *names) {
      std::printf("never called: %s\n", name.c_str());
      ++missed;
    }
  }
  std::printf("%zu of %zu exported functions called\n", functions - missed, functions);
  if (breakpoints.empty()) return 2;
  return missed != 0 ? 1 : exit_code;
}
