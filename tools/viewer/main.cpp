#include <iostream>

#include "viewer/command_line.h"

int main(int argc, char** argv) { return viewer::run({argv + 1, argv + argc}, std::cout, std::cerr); }
