// How each kind of widget is made from its design, by the rules of the layout's form.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "deferred_binding.h"
#include "engine/engine.h"
#include "ui_runtime/export_json_layout.h"

namespace ui {

using engine::ColourLayer;
using engine::ImageView;
using engine::Panel;

namespace {

/// Puts the labels of an eager layout over their siblings, whatever the order of creation.
constexpr short eagerLabelZ = 10;
constexpr float emptyCaptionSize = 14;

}  // namespace

// Called first, right after the widget is made, while the compiler still knows it to be out of every tree: the setters' tests are then
// made at build time.
template <class Widget>
inline void ExportJsonLayout::place(Widget& widget, const Placement& placement) const {
  widget.setPosition(placement.position);
  widget.setAnchor(placement.anchor);
  widget.setRotation(placement.rotation);
  widget.setOpacity(placement.opacity);
  widget.setVisible(placement.visible);
  widget.setZ(placement.z.value_or(std::is_same_v<Widget, engine::Label> && !isStreamed() ? eagerLabelZ : 0));
  if constexpr (std::derived_from<Widget, engine::PictureWidget>) widget.setFlip(placement.flip);
  if (isStreamed()) {
    widget.setTag(placement.tag);
    widget.createSubChildren();
  }
}

// Inline into each `add`, as the compiler would not, for every widget of every layout passes through here. The marks of `attach`,
// `attachLayer`, `attachMember` and `attachControl`, together: building all layouts 1.30 against 1.42 ms without them. After the
// widget's own setters, which the scale follows, as a fit that they set is kept on an axis of factor 1.
template <class Widget>
[[gnu::always_inline]] inline Widget* ExportJsonLayout::attach(Literal name, Node* parent, std::unique_ptr<Widget> widget,
                                                               const Placement& placement) {
  // A factor of 1 is none, and leaves a fitted image its fit on that axis. Only 1 itself has the bits of 1, so both are tested at once.
  if (std::bit_cast<std::uint64_t>(placement.scale) != std::bit_cast<std::uint64_t>(Vec2{1, 1})) {
    const Vec2 fit = widget->scale();
    widget->setScale({placement.scale.x == 1 ? fit.x : placement.scale.x, placement.scale.y == 1 ? fit.y : placement.scale.y});
  }
  Widget* const attached = attachMember({name, 0, true}, parent, std::move(widget));
  if (parent != this) parent->createSubChildren();
  return attached;
}

template <class Layer>
[[gnu::always_inline]] inline Layer* ExportJsonLayout::attachLayer(Literal name, Node* parent, std::unique_ptr<Layer> layer) {
  return attachMember({name, 0, false}, parent, std::move(layer));
}

template <class Made>
[[gnu::always_inline]] inline Made* ExportJsonLayout::attachMember(const engine::Member& member, Node* parent, std::unique_ptr<Made> made) {
  made->setMember({member.name, memberCount_, member.isWidget});
  if (memberCount_ == memberRoom_) growMembers();
  // Counted once it is attached, so that a widget that cannot be attached leaves no member.
  members_[memberCount_] = made.get();
  Made* const attached = parent->addChild(std::move(made));
  ++memberCount_;
  return attached;
}

void ExportJsonLayout::growMembers() {
  const std::size_t room = 2 * std::size_t{memberRoom_};
  if (room > UINT16_MAX) throw std::length_error("a layout has more members than it can number");
  auto grown = std::make_unique_for_overwrite<const Node*[]>(room);
  std::copy_n(members_, memberCount_, grown.get());
  grownMembers_ = std::move(grown);
  members_ = grownMembers_.get();
  memberRoom_ = static_cast<std::uint16_t>(room);
}

template <class Control, class Design>
[[gnu::always_inline]] inline Control* ExportJsonLayout::attachControl(Literal name, Node* parent, std::unique_ptr<Control> control,
                                                                       const Design& design) {
  control->setNineSlice(design.isNineSlice);
  if (!design.buttonSize.isEmpty()) control->setButtonSize(design.buttonSize);
  if (isStreamed()) bindWhenReady(*control);
  return attach(name, parent, std::move(control), design.placement);
}

template <class Button>
Button* ExportJsonLayout::addButton(Literal name, Node* parent, const ButtonDesign<Button>& design) {
  const ButtonLook& look = design.look;
  auto button = std::make_unique_for_overwrite<Button>();
  place(*button, design.placement);
  button->setCascadesOpacity(true);
  button->setSwallowsTouches(false);
  button->setImages({look.normal, look.pressed, look.disabled});
  if (!design.caption.empty()) {
    button->setCaption(design.caption, look.captionSize, look.captionColour);
  } else if (!std::is_same_v<Button, engine::ZRButton>) {
    button->setCaption({}, emptyCaptionSize, {});
  }
  return attachControl(name, parent, std::move(button), design);
}

Panel* ExportJsonLayout::addTop(Literal name, const PanelDesign& design) {
  setSize(design.size);
  return add(name, this, design);
}

Panel* ExportJsonLayout::add(Literal name, Node* parent, const PanelDesign& design) {
  auto widget = std::make_unique_for_overwrite<Panel>();
  place(*widget, design.placement);
  widget->setSize(design.size);
  return attach(name, parent, std::move(widget), design.placement);
}

ImageView* ExportJsonLayout::add(Literal name, Node* parent, const ImageDesign& design) {
  using enum ImageDesign::Kind;
  auto widget = std::make_unique<ImageView>();
  place(*widget, design.placement);
  if (design.kind == looseFile) {
    widget->setFile(design.frame);
  } else {
    widget->setFrame(design.frame);
  }

  if (design.kind == nineSlice) widget->setNineSlice(design.capInsets, design.size);
  // An eager image is scaled to its size, so that a scale of its own replaces the fit. A streamed one has that size, and keeps it
  // under its scale.
  if (design.kind == custom && !isStreamed()) widget->scaleToFit(design.size);
  if ((design.kind == custom && isStreamed()) || design.kind == sized) widget->setLayoutSize(design.size);

  if (form_ == Form::annotated) widget->setTouchEnabled(false);
  if (isStreamed()) bindWhenReady(*widget, design.kind == natural ? design.size : Size());
  return attach(name, parent, std::move(widget), design.placement);
}

engine::Label* ExportJsonLayout::add(Literal name, Node* parent, const LabelDesign& design) {
  auto widget = std::make_unique<engine::Label>(design.text, design.fontSize, design.colour, layoutFont);
  place(*widget, design.placement);
  // A new label has no wrap box.
  if (std::bit_cast<std::uint64_t>(design.wrapBox) != 0) widget->setWrapBox(design.wrapBox);
  widget->setAlignment(design.hAlign, design.vAlign);
  return attach(name, parent, std::move(widget), design.placement);
}

engine::Button* ExportJsonLayout::add(Literal name, Node* parent, const PushButtonDesign& design) {
  return addButton(name, parent, design);
}

engine::ZRButton* ExportJsonLayout::add(Literal name, Node* parent, const AppButtonDesign& design) {
  return addButton(name, parent, design);
}

engine::CheckBox* ExportJsonLayout::add(Literal name, Node* parent, const CheckBoxDesign& design) {
  auto widget = std::make_unique_for_overwrite<engine::CheckBox>();
  place(*widget, design.placement);
  widget->setImages({design.look.box, design.look.mark, design.look.disabledMark});
  return attachControl(name, parent, std::move(widget), design);
}

engine::LoadingBar* ExportJsonLayout::add(Literal name, Node* parent, const LoadingBarDesign& design) {
  auto widget = std::make_unique<engine::LoadingBar>();
  place(*widget, design.placement);
  widget->setFrame(design.frame);
  widget->setSize(design.size);
  widget->setPercent(design.filled);
  bindWhenReady(*widget);  // in either form
  return attach(name, parent, std::move(widget), design.placement);
}

engine::TextField* ExportJsonLayout::add(Literal name, Node* parent, const TextFieldDesign& design) {
  auto widget = std::make_unique<engine::TextField>(design.fontSize, layoutFont);
  place(*widget, design.placement);
  widget->setSize(design.size);
  widget->setPlaceholder(design.placeholder);
  widget->setMaxLength(design.limit);
  widget->setText(design.initialText);
  return attach(name, parent, std::move(widget), design.placement);
}

engine::ListView* ExportJsonLayout::add(Literal name, Node* parent, const ListViewDesign& design) {
  auto widget = std::make_unique<engine::ListView>();
  place(*widget, design.placement);
  widget->setSize(design.size);
  widget->setAlignment(design.alignment);
  widget->setBounces(design.bounces);
  return attach(name, parent, std::move(widget), design.placement);
}

engine::ScrollView* ExportJsonLayout::add(Literal name, Node* parent, const ScrollViewDesign& design) {
  auto widget = std::make_unique<engine::ScrollView>();
  place(*widget, design.placement);
  return attach(name, parent, std::move(widget), design.placement);
}

ColourLayer* ExportJsonLayout::addColourLayer(Literal name, Panel* panel, Colour colour, engine::Opacity opacity) {
  auto layer = std::make_unique_for_overwrite<ColourLayer>();
  layer->setColour(colour);
  layer->setOpacity(opacity);
  layer->setSize(panel->size());
  return attachLayer(name, panel, std::move(layer));
}

ImageView* ExportJsonLayout::addBackground(Literal name, Panel* panel, Literal frame) {
  auto layer = std::make_unique<ImageView>();
  layer->setFrame(frame);
  layer->setPosition(panel->size().centre());
  if (isStreamed()) bindWhenReady(*layer);
  return attachLayer(name, panel, std::move(layer));
}

ColourLayer* ExportJsonLayout::addDimmer(Literal name, Node* parent) {
  const Size screen = engine::Engine::current().screenSize();
  auto layer = std::make_unique<ColourLayer>();
  layer->setColour({0, 0, 0});
  layer->setOpacity(100);
  layer->setSize({2 * screen.width, 2 * screen.height});
  layer->setPosition(Vec2() - screen.centre());
  layer->setTouchEnabled(true);
  return attachLayer(name, parent, std::move(layer));
}

}  // namespace ui
