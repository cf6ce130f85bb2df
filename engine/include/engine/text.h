#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

/// A string literal. It lasts as long as the program, so whoever is given one keeps it without a copy. Only an array that lasts as
/// long, a literal or a constant of static storage, can become one: an array in a function's frame does not compile, and neither
/// does a literal passed on by `std::make_unique`, which is given as `Literal("...")`.
class Literal {
 public:
  constexpr Literal() = default;
  template <std::size_t N>
  consteval Literal(const char (&text)[N]) : view_(text, N - 1) {}
  /// A buffer is no literal.
  template <std::size_t N>
  Literal(char (&)[N]) = delete;

  constexpr bool empty() const { return view_.empty(); }
  constexpr std::string_view view() const { return view_; }
  constexpr operator std::string_view() const { return view_; }

 private:
  std::string_view view_;
};

/// The characters given to a `Text`, which never change. Whoever keeps a text to know it again or to lay it out again later, as a
/// measurer or a drawer does, keeps a reference to its copy (`shared_from_this`) in place of copying the characters once more; the
/// copy is safe to share between threads. Made only by `make`, so that it is always shared.
class TextCopy : public std::enable_shared_from_this<TextCopy> {
  struct Made {};

 public:
  /// Bytes of the text that are those of the copy before, wherever they stand in each.
  struct Stretch {
    std::size_t at = 0;
    std::size_t atBefore = 0;
    std::size_t length = 0;

    friend bool operator==(const Stretch&, const Stretch&) = default;
  };

  /// A copy of `text` with a stamp of its own, that knows what it holds of the copy that it takes the place of, if there is one:
  /// the bytes that both begin with, compared as they are copied, and the longest of the bytes that both end with and of the rest
  /// of the copy before after its first bytes, as a chat holds it that dropped its first lines. So a text that grew at its end, or
  /// changed in one place, or lost its first lines, is known for one without reading it again.
  static std::shared_ptr<const TextCopy> make(std::string_view text, const TextCopy* before = nullptr);
  TextCopy(Made, std::string_view text, const TextCopy* before);
  /// It may hold its characters itself.
  TextCopy(const TextCopy&) = delete;
  TextCopy& operator=(const TextCopy&) = delete;

  std::string_view view() const { return {characters_, size_}; }
  /// Never the same for two copies that the process makes, and never 0.
  std::uint64_t stamp() const { return stamp_; }
  /// The stamp of the copy that this one took the place of, or 0.
  std::uint64_t stampBefore() const { return stampBefore_; }
  /// How many bytes this copy and the one before begin with alike.
  std::size_t sameStart() const { return sameStart_; }
  /// Besides the same start, the longer stretch known to be of the copy before, as above; of no length if neither is.
  const Stretch& moved() const { return moved_; }

 private:
  /// Finds `moved_` in the copy before, given the `copied` first bytes of `text` in `into`; copies the text on as far as it reads it
  /// there, and gives how many of its first bytes are then copied.
  std::size_t findMoved(std::string_view text, std::string_view earlier, char* into, std::size_t copied);

  /// A short text, as most labels' are, is held within the copy, so that making it takes one allocation.
  static constexpr std::size_t heldWithin = 32;
  /// A text of so many bytes, as a chat's or a mail's, is held with room for an eighth more after it.
  static constexpr std::size_t mayGrow = 4096;

  /// The characters of a text that is not short, which the copies of a text that grows at its end share: each copy sees those up to
  /// its own size, and the copy of the text grown writes only what it adds, in the room after them, where no copy looks yet.
  struct Characters {
    std::unique_ptr<char[]> bytes;
    std::size_t room = 0;
    /// As many as the longest copy that shares them sees.
    std::atomic<std::size_t> written = 0;
  };

  /// Where a text of `size` bytes is copied to: within the copy, or characters of its own.
  char* hold(std::size_t size);
  /// Whether the text, which begins with all the copy before, is held by writing what it adds after the characters of that copy.
  bool grewInto(const TextCopy& before, std::string_view text);

  std::shared_ptr<Characters> held_;
  char within_[heldWithin]{};
  const char* characters_;
  std::size_t size_;
  std::uint64_t stamp_;
  std::uint64_t stampBefore_ = 0;
  std::size_t sameStart_ = 0;
  Stretch moved_;
};

/// A string that refers to a literal until it is given a text of its own.
class Text {
 public:
  explicit Text(Literal literal = {}) : view_(literal.view()) {}

  void assign(std::string_view text);
  std::string_view view() const { return view_; }
  /// Whether it still refers to the literal that it was made with, whose characters never change.
  bool isLiteral() const { return !copy_; }
  /// Tells this copy of a text from every other that the process makes, whichever text holds it: 0 while it is the literal, and
  /// another number at each `assign`, never given twice.
  std::uint64_t stamp() const { return copy_ ? copy_->stamp() : 0; }
  /// What holds the characters since the last `assign`; none while it is the literal.
  const TextCopy* copy() const { return copy_.get(); }

 private:
  std::string_view view_;
  std::shared_ptr<const TextCopy> copy_;
};

/// Whether a line ends after the character wherever it stands, as Unicode has it: line feed, vertical tab, form feed, carriage
/// return, next line, and the line and paragraph separators. A text of one line, as a text field's, holds none of them.
constexpr bool endsLine(char32_t character) {
  return (character >= U'\n' && character <= U'\r') || character == 0x85 || character == 0x2028 || character == 0x2029;
}

namespace utf8 {

constexpr bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
/// The length in bytes of the character with which `text` begins; 0 if it begins with no well-formed character.
std::size_t characterLength(std::string_view text);
/// The character of `length` bytes, as `characterLength` gives it, with which `text` begins.
constexpr char32_t characterOf(std::string_view text, std::size_t length) {
  char32_t character = static_cast<unsigned char>(text[0]) & (length == 1 ? 0x7F : 0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) character = character << 6 | (static_cast<unsigned char>(byte) & 0x3F);
  return character;
}
/// The number of characters of a well-formed text.
std::size_t characterCount(std::string_view text);
/// A well-formed text without its last character.
std::string_view withoutLastCharacter(std::string_view text);

}  // namespace utf8
}  // namespace engine
