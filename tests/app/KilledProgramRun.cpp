#include "app/KilledProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& arguments, int outputFd) {
  std::vector<std::string> words{AR_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
  // The log goes to the data folder as well; only the script's output is read here.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, AR_PROGRAM, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("the program cannot be started");
  return pid;
}

// Appends what the pipe holds, noting when its lines arrived; false once the program's end of it is closed.
bool ReadSome(int fd, KilledRunOutcome& outcome, Clock::time_point start) {
  std::array<char, 65536> buffer{};
  const ssize_t read = ::read(fd, buffer.data(), buffer.size());
  if (read <= 0) return read < 0 && errno == EINTR;
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  for (ssize_t i = 0; i < read; ++i)
    if (buffer[static_cast<std::size_t>(i)] == '\n') outcome.lineTimes.push_back(now);
  outcome.output.append(buffer.data(), static_cast<std::size_t>(read));
  return true;
}

}  // namespace

KilledRunOutcome RunProgramKilledAfter(const std::vector<std::string>& arguments, std::chrono::milliseconds delay) {
  // Close-on-exec, so a program started meanwhile from another thread does not hold this pipe open.
  std::array<int, 2> pipe{};
  if (::pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the program's output");
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(arguments, pipe[1]);
  ::close(pipe[1]);

  KilledRunOutcome outcome;
  const Clock::time_point deadline = start + delay;
  bool open = true;
  while (open && !outcome.killed) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      outcome.killed = true;
      break;
    }
    pollfd waiting{pipe[0], POLLIN, 0};
    if (::poll(&waiting, 1, static_cast<int>(left.count())) > 0) open = ReadSome(pipe[0], outcome, start);
  }
  // Whatever the program wrote before it ended is still in the pipe.
  while (open) open = ReadSome(pipe[0], outcome, start);
  ::close(pipe[0]);

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  outcome.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  // A program that closed its output and ended just before the deadline was not killed.
  if (outcome.killed && WIFEXITED(status)) outcome.killed = false;
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}
