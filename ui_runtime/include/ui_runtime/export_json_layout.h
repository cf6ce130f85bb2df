#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "ui_runtime/widget_designs.h"

namespace ui {

/// The font of every label and text field. Button captions use the backend's default font.
inline constexpr Literal layoutFont = "微软雅黑";

enum class Form : std::uint8_t { eager, annotated, streamed };

/// The base of every layout: a plain node that holds a fixed tree of widgets and has the size of its top panel.
///
/// A layout states each widget once, as a member, with the macros below. Members are initialised in the order of their declaration,
/// so that is also the order of creation. They do not own their widgets: one that the owner destroys leaves its member dangling.
class ExportJsonLayout : public engine::Node {
 public:
  Form form() const { return form_; }

  /// What the member of this name holds, such as "ccui_closeBtn"; null if there is none, or if it is not of the kind asked for. Only
  /// the layout's own widgets are looked at, and only those that are still under it, wherever the owner has moved them there.
  template <std::derived_from<Node> Widget = Node>
  Widget* find(std::string_view memberName) const {
    return dynamic_cast<Widget*>(findMember(memberName));
  }
  /// In the order of creation, the top panel first and every widget of a repeated name included.
  std::vector<Node*> widgets() const;
  /// The frames and loose files that the layout names and cannot show at present, sorted.
  std::vector<std::string_view> unresolvedFrames() const;

 protected:
  explicit ExportJsonLayout(Form form) : form_(form) {}

  // What the macros call. Each makes a widget by the rules of the layout's form, attaches it and registers it under its name.

  engine::Panel* addTop(Literal name, const PanelDesign& design);
  engine::Panel* add(Literal name, Node* parent, const PanelDesign& design);
  engine::ImageView* add(Literal name, Node* parent, const ImageDesign& design);
  engine::Label* add(Literal name, Node* parent, const LabelDesign& design);
  engine::Button* add(Literal name, Node* parent, const PushButtonDesign& design);
  engine::ZRButton* add(Literal name, Node* parent, const AppButtonDesign& design);
  engine::CheckBox* add(Literal name, Node* parent, const CheckBoxDesign& design);
  engine::LoadingBar* add(Literal name, Node* parent, const LoadingBarDesign& design);
  engine::TextField* add(Literal name, Node* parent, const TextFieldDesign& design);
  engine::ListView* add(Literal name, Node* parent, const ListViewDesign& design);
  engine::ScrollView* add(Literal name, Node* parent, const ScrollViewDesign& design);

  engine::ColourLayer* addColourLayer(Literal name, engine::Panel* panel, Colour colour = {150, 200, 255}, engine::Opacity opacity = 0);
  engine::ImageView* addBackground(Literal name, engine::Panel* panel, Literal frame);
  engine::ColourLayer* addDimmer(Literal name, Node* parent);

 private:
  bool isStreamed() const { return form_ == Form::streamed; }
  /// Whether the layout made the node, which may lie anywhere under it.
  bool isOwn(const Node& node) const {
    const std::size_t index = node.member().index;
    return index < memberCount_ && members_[index] == &node;
  }
  /// Calls `visit` with each node that the layout made and that is still under it.
  template <class Visit>
  void forEachMember(const Visit& visit) const;
  Node* findMember(std::string_view name) const;
  /// Registers a node under its name as the next member and attaches it.
  template <class Made>
  Made* attachMember(const engine::Member& member, Node* parent, std::unique_ptr<Made> made);
  void growMembers();
  /// Sets where a new widget stands and how it shows, from its placement but for the scale, which `attach` sets.
  template <class Widget>
  void place(Widget& widget, const Placement& placement) const;
  template <class Widget>
  Widget* attach(Literal name, Node* parent, std::unique_ptr<Widget> widget, const Placement& placement);
  template <class Layer>
  Layer* attachLayer(Literal name, Node* parent, std::unique_ptr<Layer> layer);
  template <class Control, class Design>
  Control* attachControl(Literal name, Node* parent, std::unique_ptr<Control> control, const Design& design);
  template <class Button>
  Button* addButton(Literal name, Node* parent, const ButtonDesign<Button>& design);

  Form form_;
  /// Room for the members of most layouts, kept in the layout so that building one takes no allocation for them.
  static constexpr std::uint16_t ownMemberRoom = 32;
  std::array<const Node*, ownMemberRoom> ownMembers_;
  std::unique_ptr<const Node*[]> grownMembers_;
  /// The nodes that the layout made, by member index, in `ownMembers_` or else in `grownMembers_`. They are only compared with the
  /// nodes found under the layout, as those that the owner destroyed are not.
  const Node** members_ = ownMembers_.data();
  std::uint16_t memberCount_ = 0;
  std::uint16_t memberRoom_ = ownMemberRoom;
};

/// A layout that is made from frames which its owner has loaded before. A widget whose frame is missing stays without its picture;
/// only loading bars wait for theirs. Labels stand at z 10.
class EagerLayout : public ExportJsonLayout {
 protected:
  EagerLayout() : ExportJsonLayout(Form::eager) {}
};

/// The variant of the eager form that turns touch off on every image itself.
class AnnotatedLayout : public ExportJsonLayout {
 protected:
  AnnotatedLayout() : ExportJsonLayout(Form::annotated) {}
};

}  // namespace ui

/// The top panel, which gives the layout its size.
#define UI_TOP(member, ...) ::engine::Panel* const member = addTop(#member, __VA_ARGS__)

/// A widget: its member, its parent's member and its design. The design may come from a static helper declared above it in the
/// class; such a helper cannot have default arguments, which C++ reads only at the end of the class.
#define UI_WIDGET(member, parent, ...) decltype(__VA_ARGS__)::Widget* const member = add(#member, parent, __VA_ARGS__)

/// A widget whose name a later one takes over. Owners reach it only through its parent's `subChildren`.
#define UI_SHADOWED(member, parent, ...) UI_SHADOWED_AS(UI_JOIN(shadowed, __LINE__), member, parent, __VA_ARGS__)

/// The same for a widget with children, which name it by `handle`.
#define UI_SHADOWED_AS(handle, member, parent, ...)                                \
 protected:                                                                        \
  decltype(__VA_ARGS__)::Widget* const handle = add(#member, parent, __VA_ARGS__); \
                                                                                   \
 public:                                                                           \
  static_assert(true)

/// The colour layer `<panel>_clrLayer`, stated right after its panel. It is invisible until the owner gives it an opacity.
#define UI_COLOUR_LAYER(panel) ::engine::ColourLayer* const panel##_clrLayer = addColourLayer(#panel "_clrLayer", panel)

/// A colour layer that shows: a colour and an opacity follow the panel.
#define UI_TINTED_LAYER(panel, ...) ::engine::ColourLayer* const panel##_clrLayer = addColourLayer(#panel "_clrLayer", panel, __VA_ARGS__)

/// The background image `<panel>_bgLayer`, stated before the panel's widgets.
#define UI_BACKGROUND(panel, frame) ::engine::ImageView* const panel##_bgLayer = addBackground(#panel "_bgLayer", panel, frame)

/// A layer of twice the screen's size that dims what lies behind the layout and takes the touches that fall on it.
#define UI_DIMMER(member, parent) ::engine::ColourLayer* const member = addDimmer(#member, parent)

#define UI_JOIN(a, b) UI_JOIN_EXPANDED(a, b)
#define UI_JOIN_EXPANDED(a, b) a##b
