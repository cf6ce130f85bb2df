#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// The program, run with the arguments as a shell runs it, its standard output a pipe whose reader has gone: how it ends ("exited
/// with 1", "ended by signal 13") and what it says on its standard error.
inline std::pair<std::string, std::string> runToAPipeLeft(const char* program, const std::vector<std::string>& arguments) {
  int output[2];
  int said[2];
  if (::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(said, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  ::close(output[0]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, said[1], STDERR_FILENO);
  // SIGPIPE as a shell leaves it, whatever this test program does with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program, &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(output[1]);
  ::close(said[1]);
  std::string line;
  char block[256];
  for (ssize_t taken; spawned == 0 && (taken = ::read(said[0], block, sizeof block)) > 0;)
    line.append(block, static_cast<std::size_t>(taken));
  ::close(said[0]);
  if (spawned != 0) return {"not started: " + std::string(std::strerror(spawned)), ""};
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return {"ended by signal " + std::to_string(WTERMSIG(status)), line};
  return {"exited with " + std::to_string(WEXITSTATUS(status)), line};
}

}  // namespace support
