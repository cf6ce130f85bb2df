// Prints, for each seed, each step of the random owner of lists and what the engine shows after it. The differences from the
// reference go to the standard error; the program fails if there were any. After the seeds and the number of steps:
//   quarters  keeps to whole and quarter points
//   fixed     leaves the lists' sizes alone
//   arranged  has a list arrange its rows after each change of its size
//   long      adds and takes out rows by the hundred or thousand now and then
//   all       reports the differences after every step, not only the first of each seed

#include <cstdio>
#include <iostream>
#include <string>

#include "list_owner.h"

int main(int argc, char** argv) {
  const auto argument = [&](int index, unsigned long usual) { return argc > index ? std::stoul(argv[index]) : usual; };
  const unsigned long first = argument(1, 1);
  const unsigned long last = argument(2, first + 99);
  const unsigned long steps = argument(3, 300);
  list_owner::Options options;
  bool everyStep = false;
  for (int index = 4; index < argc; ++index) {
    const std::string word = argv[index];
    if (word == "quarters") options.fractions = false;
    if (word == "fixed") options.resizesLists = false;
    if (word == "arranged") options.arrangesResizedLists = true;
    if (word == "long") options.longLists = true;
    if (word == "all") everyStep = true;
  }

  unsigned long differing = 0;
  for (unsigned long seed = first; seed <= last; ++seed) {
    list_owner::ListOwner owner(static_cast<std::uint32_t>(seed), options);
    bool differs = false;
    for (unsigned long step = 0; step < steps; ++step) {
      const std::string done = owner.step();
      const list_owner::Look look = owner.look();
      std::cout << "seed " << seed << " step " << step << ": " << done << '\n' << look.trace;
      if ((everyStep || !differs) && !look.differences.empty()) {
        std::cerr << "seed " << seed << " step " << step << ": " << done << '\n';
        for (const std::string& difference : look.differences) std::cerr << "  " << difference << '\n';
        differs = true;
      }
    }
    differing += differs ? 1 : 0;
  }
  std::cerr << differing << " of " << last - first + 1 << " seeds differ from the reference\n";
  return differing == 0 ? 0 : 1;
}
