#pragma once
// Runs independent jobs in forked worker processes, for the tools whose every job builds a fresh
// engine: the engine's run-wide state is the process's own, so parallel jobs need processes, not
// threads. Worker w runs the jobs w, w + workers, w + 2 workers, ... and sends each answer (one line
// of text) back through a pipe; the caller gets the answers in job order.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// Every answer, or none if a worker could not be started or ended without giving all of its answers.
inline std::optional<std::vector<std::string>> RunForkedJobs(int count, int workers,
                                                             const std::function<std::string(int)>& job) {
  std::vector<std::string> answers(static_cast<std::size_t>(count));
  if (count == 0) return answers;
  workers = std::max(1, std::min(workers, count));
  std::cout.flush();
  std::fflush(nullptr);
  struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
  };
  std::vector<Worker> started;
  bool failed = false;
  for (int w = 0; w < workers; ++w) {
    int fds[2];
    if (pipe(fds) != 0) {
      failed = true;
      break;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      close(fds[0]);
      close(fds[1]);
      failed = true;
      break;
    }
    if (pid == 0) {
      close(fds[0]);
      for (int i = w; i < count; i += workers) {
        const std::string line = std::to_string(i) + "\t" + job(i) + "\n";
        for (std::size_t sent = 0; sent < line.size();) {
          const ssize_t n = write(fds[1], line.data() + sent, line.size() - sent);
          if (n <= 0) _exit(1);
          sent += static_cast<std::size_t>(n);
        }
      }
      close(fds[1]);
      _exit(0);
    }
    close(fds[1]);
    started.push_back({pid, fds[0], {}});
  }

  std::vector<bool> answered(answers.size(), false);
  std::vector<pollfd> polled;
  std::vector<Worker*> polledWorkers;
  for (;;) {
    polled.clear();
    polledWorkers.clear();
    for (Worker& worker : started)
      if (worker.fd >= 0) {
        polled.push_back({worker.fd, POLLIN, 0});
        polledWorkers.push_back(&worker);
      }
    if (polled.empty() || poll(polled.data(), polled.size(), -1) < 0) break;
    for (std::size_t p = 0; p < polled.size(); ++p) {
      if (polled[p].revents == 0) continue;
      Worker& worker = *polledWorkers[p];
      char buffer[4096];
      const ssize_t n = read(worker.fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(worker.fd);
        worker.fd = -1;
        continue;
      }
      worker.pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = worker.pending.find('\n')) != std::string::npos; worker.pending.erase(0, end + 1)) {
        const std::size_t tab = worker.pending.find('\t');
        if (tab == std::string::npos || tab > end) continue;
        const auto index = static_cast<std::size_t>(std::stoul(worker.pending.substr(0, tab)));
        if (index < answers.size()) {
          answers[index] = worker.pending.substr(tab + 1, end - tab - 1);
          answered[index] = true;
        }
      }
    }
  }
  for (const Worker& worker : started) {
    int status = 0;
    waitpid(worker.pid, &status, 0);
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  for (const bool done : answered) failed = failed || !done;
  if (failed) return std::nullopt;
  return answers;
}
