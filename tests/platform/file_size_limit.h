// Runs work as a full disk would let it: in a child process whose files may
// grow to no more than a limit, so that what the work leaves behind can be
// checked from the test.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace orvane::qt {

// What work returned in the child; nullopt when the child did not run or end.
inline std::optional<bool> UnderFileSizeLimit(rlim_t bytes, const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == -1) return std::nullopt;
  if (child == 0) {
    // A write past the limit fails instead of ending the child.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

}  // namespace orvane::qt
