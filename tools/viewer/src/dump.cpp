/*
 * Turns a built layout into JSON: first facts about the layout itself, then a flat list of its
 * widgets in which each names its parent by index. Every widget gets the same common keys, and
 * then those of its kind, chosen by its dynamic type. Nothing here changes the nodes, and the
 * order of the assignments is the order of the keys in the output.
 */
#include "viewer/dump.h"

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/loading_bar.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "layers.h"

namespace viewer {
namespace {

using engine::Node;

/// Without the noise of float arithmetic: 0.8 and 33, not 0.800000011920929 and 33.0.
Json number(double value) {
  const double magnitude = std::abs(value);
  // From 100 up, the scale keeps six digits in all: 1234.567 has a floored logarithm of 3, so
  // steps is 100 and the result 1234.57. Smaller values get four decimals, a branch that also
  // keeps zero away from the logarithm.
  const double steps = magnitude < 100 ? 1e4 : std::pow(10, 5 - std::floor(std::log10(magnitude)));
  const double tidy = std::round(value * steps) / steps;
  // A whole result is stored as an integer, which also turns a negative zero left by rounding into
  // 0.
  return tidy == std::round(tidy) ? Json(std::llround(tidy)) : Json(tidy);
}

Json numbers(auto... values) { return Json::array({number(values)...}); }
Json pair(engine::Vec2 vector) { return numbers(vector.x, vector.y); }
Json pair(engine::Size size) { return numbers(size.width, size.height); }

Json frames(std::initializer_list<std::string_view> names) {
  Json list = Json::array();
  // An empty name becomes null instead of being dropped, so that the places keep their meaning: a
  // button without a pressed image gives normal, null, disabled.
  for (const std::string_view name : names) list.push_back(name.empty() ? Json() : Json(name));
  return list;
}

std::string_view nameOf(ui::Form form) {
  if (form == ui::Form::streamed) return "streamed";
  return form == ui::Form::annotated ? "annotated" : "eager";
}

std::string_view kindOf(const engine::ImageView& image) {
  using enum engine::ImageView::Sizing;
  // The order matters: an image without a frame, or one that shows a loose file, is reported as
  // such whatever its sizing.
  if (image.frameName().empty()) return "emptyImage";
  if (image.showsFile()) return "looseImage";
  if (image.sizing() == nineSlice) return "nineSlice";
  return image.sizing() == natural ? "naturalSize" : "customSize";
}

void describeText(Json& json, const auto& widget) {
  json["text"] = widget.text();
  json["fontSize"] = number(widget.fontSize());
  json["colour"] = {widget.colour().r, widget.colour().g, widget.colour().b};
}

void describe(Json& json, const engine::Panel& panel) {
  json["kind"] = "panel";
  // Set first, so that the key is there for a panel without a colour layer. If several children
  // qualify, the last one wins.
  json["colourLayer"] = nullptr;
  for (const auto& child : panel.children()) {
    if (const engine::ColourLayer* layer = asPanelColourLayer(*child))
      json["colourLayer"] = {layer->colour().r, layer->colour().g, layer->colour().b, layer->opacity()};
  }
}

void describe(Json& json, const engine::ImageView& image) {
  json["kind"] = kindOf(image);
  // An image without a frame gives an empty list, where `frames` would give a list holding null.
  json["frames"] = image.frameName().empty() ? Json::array() : frames({image.frameName()});
  if (image.sizing() == engine::ImageView::Sizing::nineSlice) {
    const auto [x, y, width, height] = image.capInsets();
    json["insets"] = numbers(x, y, width, height);
  }
}

void describe(Json& json, const engine::Label& label) {
  json["kind"] = "label";
  describeText(json, label);
  json["wrap"] = pair(label.wrapBox());
  json["align"] = {static_cast<int>(label.hAlign()), static_cast<int>(label.vAlign())};
}

void describe(Json& json, const engine::Button& button) {
  json["kind"] = dynamic_cast<const engine::ZRButton*>(&button) ? "appButton" : "pushButton";
  json["frames"] = frames({button.images().normal, button.images().pressed, button.images().disabled});
  if (button.caption()) {
    describeText(json, *button.caption());
  } else {
    // The same keys as `describeText` writes, in the same order, so that buttons with and without
    // a caption have the same shape.
    json.update({{"text", ""}, {"fontSize", nullptr}, {"colour", nullptr}});
  }
}

void describe(Json& json, const engine::CheckBox& box) {
  json["kind"] = "checkBox";
  json["frames"] = frames({box.images().box, box.images().mark});
}

void describe(Json& json, const engine::LoadingBar& bar) {
  json["kind"] = "loadingBar";
  json["frames"] = frames({bar.frameName()});
  json["percent"] = number(bar.percent());
}

void describe(Json& json, const engine::TextField& field) {
  json["kind"] = "textField";
  describeText(json, field);
  json["placeholder"] = field.placeholder();
}

void describe(Json& json, const engine::ScrollView& view) {
  json["kind"] = dynamic_cast<const engine::ListView*>(&view) ? "listView" : "scrollView";
}

// Tries every kind in the list without stopping at a match; a widget that is none of them keeps
// its null kind. A new kind needs a `describe` overload declared above this template as well as a
// place in the caller's list. A derived class such as ListView is reached through its listed base,
// whose overload tells the two apart.
template <class... Kinds>
void describeAsOneOf(Json& json, const Node& widget) {
  const auto describeIfAny = [&json](const auto* ofKind) {
    if (ofKind) describe(json, *ofKind);
  };
  (describeIfAny(dynamic_cast<const Kinds*>(&widget)), ...);
}

Json dumpWidget(const Node& widget, std::ptrdiff_t parent, const ui::ExportJsonLayout& layout) {
  const auto* picture = dynamic_cast<const engine::PictureWidget*>(&widget);
  const engine::Flip flip = picture ? picture->flip() : engine::Flip();
  // The widget's own rectangle carried into the layout's space, so the box reflects the transforms
  // in between, while position, scale and rotation below are the widget's own values.
  const engine::Rect box = widget.toAncestor(&layout).bounds(engine::Rect::of(widget.size()));

  Json json;
  json["name"] = widget.member().name.view();
  json["parent"] = parent;
  json["kind"] = nullptr;  // Holds the key's place.
  json["position"] = pair(widget.position());
  json["anchor"] = pair(widget.anchor());
  json["size"] = pair(widget.size());
  json["scale"] = pair(widget.scale());
  json["rotation"] = number(widget.rotation());
  json["flip"] = {flip.horizontal, flip.vertical};
  json["visible"] = widget.isVisible();
  json["z"] = widget.z();
  json["opacity"] = widget.opacity();
  // Two opposite corners, not a corner and a size.
  json["box"] = numbers(box.x, box.y, box.maxX(), box.maxY());
  if (layout.form() == ui::Form::streamed) json["tag"] = widget.tag();
  describeAsOneOf<engine::Panel, engine::ImageView, engine::Label, engine::Button, engine::CheckBox, engine::LoadingBar, engine::TextField,
                  engine::ScrollView>(json, widget);
  return json;
}

}  // namespace

Json dump(const catalogue::Entry& entry, const ui::ExportJsonLayout& layout) {
  Json json;
  json["name"] = entry.name;
  json["feature"] = entry.feature;
  json["form"] = nameOf(layout.form());
  json["reports"] = dynamic_cast<const ui::ReportingLayout*>(&layout) != nullptr;
  // Stays an empty list for a layout that is not streamed.
  json["sheets"] = Json::array();
  if (const auto* streamed = dynamic_cast<const ui::StreamedLayout*>(&layout)) {
    for (const engine::Literal sheet : streamed->sheets()) json["sheets"].push_back(sheet.view());
  }
  json["size"] = pair(layout.size());

  // `dumped` refers into `json`, whose members lie in a vector, so adding another key to `json`
  // while the reference is in use could leave it dangling.
  Json& dumped = json["widgets"] = Json::array();
  const std::vector<Node*> widgets = layout.widgets();
  for (const Node* widget : widgets) {
    // The parent's index in this same list, so a child of the third widget gets 2; -1 means that
    // the parent is not in the list. The output must therefore keep the order of `widgets` and
    // skip none.
    const auto parent = std::ranges::find(widgets, widget->parent());
    dumped.push_back(dumpWidget(*widget, parent == widgets.end() ? -1 : parent - widgets.begin(), layout));
  }
  return json;
}

}  // namespace viewer
