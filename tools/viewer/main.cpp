#include <csignal>
#include <iostream>

#include "viewer/command_line.h"

int main(int argc, char** argv) {
  // A standard output that no one reads any more, as when what reads it has taken what it wanted, or a file past the size that the
  // process may write, fails the write that meets it, which the viewer says in its one line, where the signal would end it unheard.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  return viewer::run({argv + 1, argv + argc}, std::cout, std::cerr);
}
