/*
 * Replaces the formulas in braces within a template by numbers or colours. A field that starts
 * with "tint" yields a colour, optionally shaded by a formula; any other yields a number. Formulas
 * are read by recursive descent: each method consumes its share from the front of the remaining
 * text, and a runtime error quoting the whole formula is thrown when something does not fit.
 */
#include "art_packer/template.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "text.h"

namespace art {
namespace {

/// Evaluates + - * /, brackets, min(a,b) and max(a,b) on numbers and the frame's sides.
class Formula {
 public:
  // Keeps views and a reference, so the text and the values must outlive the formula.
  Formula(std::string_view text, const TemplateValues& values) : text_(text), rest_(text), values_(values) {}

  double value() {
    const double result = sum();
    // Leftover text is an error, so "w)" or "2w" is refused instead of being half read.
    if (!rest_.empty()) fail();
    return result;
  }

 private:
  // Works from left to right, so 10-3-2 is 5. Products are read whole before they are added, which
  // gives * and / their precedence.
  double sum() {
    double result = product();
    while (true) {
      if (take("+")) {
        result += product();
      } else if (take("-")) {
        result -= product();
      } else {
        return result;
      }
    }
  }

  double product() {
    double result = factor();
    while (true) {
      if (take("*")) {
        result *= factor();
      } else if (take("/")) {
        const double divisor = factor();
        // Refused here, since a floating-point division would carry on with an infinity or a NaN.
        if (divisor == 0) fail();
        result /= divisor;
      } else {
        return result;
      }
    }
  }

  double factor() {
    if (take("-")) return -factor();
    if (take("+")) return factor();
    if (take("(")) return sumBefore(")");
    // The braces matter: they guarantee evaluation from left to right, whereas plain function
    // arguments could be read in either order and the second would then consume the first one's
    // text.
    if (take("min(")) return std::min({sumBefore(","), sumBefore(")")});
    if (take("max(")) return std::max({sumBefore(","), sumBefore(")")});
    if (take("w")) return values_.width;
    if (take("h")) return values_.height;
    if (take("s")) return std::min(values_.width, values_.height);

    double number = 0;
    // Reads a point as the decimal sign whatever the locale. It takes no leading plus, which is
    // handled above.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc()) fail();
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  double sumBefore(std::string_view token) {
    const double result = sum();
    if (!take(token)) fail();
    return result;
  }

  bool take(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  [[noreturn]] void fail() const { throw std::runtime_error("cannot work out " + inQuotes(text_)); }

  std::string_view text_;
  std::string_view rest_;
  const TemplateValues& values_;
};

std::string evaluate(std::string_view field, const TemplateValues& values) {
  constexpr std::string_view tint = "tint";
  std::array<char, 32> text{};
  if (field.starts_with(tint)) {
    // "tint-30" passes -30 to shade, and "tint" alone skips the formula, which would fail on empty
    // text.
    const auto colour = field == tint ? values.tint : shade(values.tint, Formula(field.substr(tint.size()), values).value());
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.r, colour.g, colour.b);
  } else {
    // Keeps six significant digits, so 100 / 3 becomes 33.3333.
    std::snprintf(text.data(), text.size(), "%g", Formula(field, values).value());
  }
  return text.data();
}

}  // namespace

std::string expand(std::string_view text, const TemplateValues& values) {
  std::string result;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    // The first closing brace ends the field, so fields cannot be nested.
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::runtime_error("a \"{\" is never closed");
    result += text.substr(0, open);
    result += evaluate(text.substr(open + 1, close - open - 1), values);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

engine::Colour parseColour(std::string_view text) {
  unsigned rgb = 0;
  const char* const end = text.data() + text.size();
  // The number must end exactly at the end of the text, which refuses "#12x456" although it starts
  // well.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    throw std::runtime_error("the colour " + inQuotes(text) + " is not #rrggbb");
  }
  // The casts keep the low eight bits: ffd970 shifted by 8 is ffd9, which leaves d9 for green.
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// Moves each channel towards white for a positive percentage and towards black for a negative one,
// by 100 percent at most. A channel of 128 becomes 192 at 50 and 64 at -50.
engine::Colour shade(engine::Colour colour, double percent) {
  const auto channel = [&](double value) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(value, percent > 0 ? 255.0 : 0.0, std::min(std::abs(percent) / 100, 1.0))));
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

}  // namespace art
