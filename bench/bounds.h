// The closing lines of a bench or a soak: each figure beside its bound, and a run that fails where one is missed.

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bench {

/// How many of the unit that a figure's name ends with make one of what it is measured in: "(ms)" and "(us)" of a time measured in
/// seconds, "(MB)" of memory measured in bytes. A figure whose name ends with no unit, or with "(bytes)", is given as measured: a
/// ratio, a count, or bytes. Throws std::invalid_argument for a unit that it does not know, which would give a figure in another.
inline double unitsOf(std::string_view what) {
  if (!what.ends_with(")")) return 1;
  const std::size_t open = what.rfind('(');
  const std::string_view unit = open == std::string_view::npos ? what : what.substr(open);
  if (unit == "(ms)") return 1e3;
  if (unit == "(us)") return 1e6;
  if (unit == "(MB)") return 1e-6;
  if (unit == "(bytes)") return 1;
  throw std::invalid_argument(std::string(what) + ": no unit that a figure is given in");
}

class Bounds {
 public:
  static constexpr std::string_view scaleOption = "--bounds-scaled-by=";

  /// Takes `--bounds-scaled-by=FACTOR` out of the arguments, wherever it stands: every bound is then so many times what it is, as a
  /// run that tries whether a missed bound fails asks with 0. Throws std::invalid_argument for a factor that is not a number at
  /// least 0.
  Bounds(int& argc, char** argv, std::FILE* out = stdout) : out_(out) {
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
      const std::string_view argument = argv[index];
      if (argument.starts_with(scaleOption)) {
        scale_ = factorOf(argument.substr(scaleOption.size()));
      } else {
        argv[kept++] = argv[index];
      }
    }
    argc = kept;
    argv[argc] = nullptr;
  }

  /// One line: what is measured, the figure and its bound, and "missed" where the figure is beyond it or not a number.
  void print(std::string_view what, double measured, double bound) {
    const double held = bound * scale_;
    const bool missed = !(measured <= held);
    missed_ += missed ? 1 : 0;
    std::fprintf(out_, "%-64.*s %9.*f %9g%s\n", static_cast<int>(what.size()), what.data(), decimalsOf(measured), measured, held,
                 missed ? "  missed" : "");
  }
  int missed() const { return missed_; }
  /// What the program exits with: 0 where every bound printed held; otherwise 1, after a line on the standard error that says how
  /// many were missed.
  int verdict(const char* program) const {
    if (missed_ == 0) return EXIT_SUCCESS;
    std::fprintf(stderr, "%s: %d of the bounds %s missed\n", program, missed_, missed_ == 1 ? "was" : "were");
    return EXIT_FAILURE;
  }

 private:
  /// Two decimals, or as many as give a figure under 1 three digits of its own, so that a small one is not printed as 0.00.
  static int decimalsOf(double figure) {
    if (!std::isfinite(figure) || figure == 0 || std::fabs(figure) >= 1) return 2;
    return std::min(9, 2 - static_cast<int>(std::floor(std::log10(std::fabs(figure)))));
  }
  static double factorOf(std::string_view text) {
    const std::string number(text);
    char* end = nullptr;
    const double factor = number.empty() ? NAN : std::strtod(number.c_str(), &end);
    if (!(factor >= 0) || !std::isfinite(factor) || end != number.c_str() + number.size())
      throw std::invalid_argument(std::string(scaleOption) + number + ": a factor of the bounds is a number, 0 or more");
    return factor;
  }

  std::FILE* out_;
  double scale_ = 1;
  int missed_ = 0;
};

}  // namespace bench
