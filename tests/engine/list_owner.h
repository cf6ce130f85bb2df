#pragma once

// An owner that changes two lists in a running scene at random, as a game's screen controller does, and beside the lists a reference
// that places every row eagerly. After each step the owner reads what the engine shows (every row's position, each list's content
// size and scroll, the row that a tap at each of a set of points reaches, and the rows that the draw list draws) and holds it against
// what the reference expects.
//
// The reference places rows as a list always has: an added row goes after the rows that the list placed last plus those added since,
// flush against the one before, aligned across as the list's alignment says; taking a row out, a change of direction or alignment
// and `arrange()` place every row anew from the top or left. Nothing else moves a row but its owner. It knows nothing of how the list
// does this.
//
// The rows are coloured panels, labels, and the guild list's guild rows, in the guild melee's points list and in a plain list beside
// it. Each carries a mark, in its colour or at the start of its text, by which the draw list and the taps tell it. Where every size
// and place is on whole or quarter points, places, content sizes and scrolls are held to the bit. Once a list has held other
// fractions they are held within the float's rounding, and a row that rounding may put on either side of a clip or a tap is left out
// of that check.
//
// The owner uses only what every version of the engine offers, so that the same steps can be run against an earlier one and their
// traces compared.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "support/fake_ports.h"

namespace list_owner {

/// One look at the lists after a step.
struct Look {
  /// What the engine shows, in a form that can be compared as text: places in hexadecimal, a line for each list, its rows and the
  /// rows held outside, then the hits and the rows drawn.
  std::string trace;
  /// Where it differs from the reference, a line each.
  std::vector<std::string> differences;
};

/// What the owner may do beside the rest.
struct Options {
  /// Sizes and places with other fractions than quarters, now and then; without them every place is held exactly.
  bool fractions = true;
  bool resizesLists = true;
  /// Has the list place its rows anew after each change of its size, as its header asks.
  bool arrangesResizedLists = false;
  /// Now and then adds hundreds or thousands of rows at once, or takes a run of them out, so that a list holds up to several
  /// thousand.
  bool longLists = false;
};

class ListOwner {
 public:
  explicit ListOwner(std::uint32_t seed, Options options = {});
  ListOwner(const ListOwner&) = delete;
  ListOwner& operator=(const ListOwner&) = delete;
  ~ListOwner();

  /// Does one thing to the lists or their rows, and says what.
  std::string step();
  /// Reads the rows, taps the scene at every point of the set and paints it.
  Look look();

 private:
  /// A row as the reference knows it: what its owner set, and where the reference has placed it.
  struct Row {
    engine::Node* node = nullptr;
    int mark = 0;
    /// Set on a row that is a label, whose size follows its text.
    engine::Label* label = nullptr;
    engine::Size size;
    engine::Vec2 anchor;
    engine::Vec2 scale{1, 1};
    float rotation = 0;
    engine::Vec2 position;
    bool visible = true;
    int z = 0;
    /// Placed from values that are not all whole or quarter points, so that its place is only held within rounding.
    bool rough = false;
    /// Where its owner put it last, which reads back exactly.
    bool putByOwner = false;
    /// How far its place may be off while it is held outside the lists, as it was in the list that it left.
    float heldTolerance = 0;
  };
  /// A list as the reference knows it.
  struct List {
    engine::ListView* view = nullptr;
    /// From the space of the list's parent to the scene's.
    engine::Transform parentToScene;
    engine::Vec2 position;
    engine::Vec2 anchor;
    engine::Size size;
    bool vertical = true;
    engine::ListView::Alignment alignment = engine::ListView::Alignment::start;
    std::vector<Row> rows;
    /// Of the rows as placed last, and of those added since.
    float length = 0;
    /// Has held other fractions than quarters since it was last emptied, which may leave rounding behind in the places of its rows.
    bool rough = false;
    engine::Size content;
    float scrolled = 0;
    bool springing = false;
  };
  /// A row of a list, found by where it is.
  struct Place {
    List* list;
    std::size_t index;
  };

  std::size_t below(std::size_t limit) { return random_() % limit; }
  bool oneIn(std::size_t chances) { return below(chances) == 0; }
  /// Mostly whole or quarter points, now and then another fraction.
  float length(float from, float to);

  // The steps.
  std::string addPlainRows(List& list, std::size_t count);
  std::string addRealRows(List& list, std::size_t count);
  std::string addLabelRows(List& list, std::size_t count);
  /// Gives a label row a text of `characters` that starts with its mark, in a font of `size`, which every character fills.
  static void setText(Row& row, std::size_t characters, float size);
  /// Destroys the row at a place, and says which it was.
  std::string remove(List& list, std::size_t index);
  std::string changeRow(Row& row, const std::string& where);
  /// Mostly another, now and then the one it has; one row's scale pulses between 1 and a little more.
  engine::Vec2 scaleFor(const Row& row);
  std::string reparent();
  std::string changeList(List& list);
  std::string scroll(List& list);
  std::string tapOnce();
  std::string runFrames(int count);

  /// Hands the row to a list, as its owner does, and places it in the reference.
  void add(List& list, std::unique_ptr<engine::Node> node, Row row);
  /// Takes the row at a place out of its list; the reference places the rows left anew.
  static std::pair<std::unique_ptr<engine::Node>, Row> takeOut(List& list, std::size_t index);
  Row* anyRow(std::string& where);
  List& anyList() { return lists_[below(lists_.size())]; }

  // The reference.
  static engine::Transform toParent(engine::Vec2 position, engine::Vec2 anchor, engine::Size size, engine::Vec2 scale, float rotation);
  static engine::Transform toParent(const Row& row) { return toParent(row.position, row.anchor, row.size, row.scale, row.rotation); }
  static engine::Rect boxOf(const Row& row) { return toParent(row).bounds(engine::Rect::of(row.size)); }
  /// The box around the row's and those of all the nodes that it holds, in the list's content.
  static engine::Rect reachOf(const Row& row);
  static engine::Transform listToScene(const List& list);
  static engine::Transform contentToScene(const List& list);
  static float tolerance(const List& list);
  /// How far a row's place may be off, 0 where it must be exact.
  static float tolerance(const List& list, const Row& row) { return !row.putByOwner && (list.rough || row.rough) ? tolerance(list) : 0; }
  static float scrollLimit(const List& list);
  static void place(List& list, Row& row);
  static void arrange(List& list);
  static void updateContent(List& list);
  static void scrollTo(List& list, float distance);
  /// A tap that reaches the list makes content that is scrolled past its ends spring back over the next frames.
  void touchedAt(engine::Vec2 scenePoint);
  /// The points of the scene that each look taps: on and around each list, away from whole and quarter points.
  std::vector<engine::Vec2> tapPoints() const;
  /// By rising z, and in the order of the rows among equals.
  static std::vector<const Row*> drawingOrder(const List& list);
  /// The mark of the row that a tap reaches, -1 for none, -2 where rounding may decide. `orders` are the drawing orders of the lists.
  int expectedHit(engine::Vec2 scenePoint, const std::vector<std::vector<const Row*>>& orders) const;
  /// Where the rows lie that are drawn and should not be, or the other way round.
  std::string whereDrawn(const std::vector<int>& drawn, const std::vector<int>& expected) const;

  // What the engine shows, held against the reference.
  void lookAtPlaces(Look& look) const;
  void lookAtHeldRows(Look& look) const;
  void lookAtDrawing(Look& look, const std::vector<std::vector<const Row*>>& orders);
  void lookAtTaps(Look& look, const std::vector<std::vector<const Row*>>& orders);
  int tappedAt(engine::Vec2 scenePoint);
  std::vector<int> drawnMarks();

  std::mt19937 random_;
  Options options_;
  support::FakePorts fake_;
  engine::Engine world_{fake_.ports()};
  engine::Scene& scene_ = world_.scene();
  /// The guild melee's points list, and a plain list beside it.
  std::vector<List> lists_;
  /// Where rows go that leave a list for a while. Hidden.
  engine::Node* holder_ = nullptr;
  std::vector<Row> held_;
  std::unordered_map<const engine::Node*, int> marks_;
  int nextMark_ = 0;
  /// The row whose scale pulses.
  int pulsing_ = -1;
  int tapped_ = -1;
};

}  // namespace list_owner
