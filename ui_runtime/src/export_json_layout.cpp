#include "ui_runtime/export_json_layout.h"

#include <algorithm>

#include "engine/engine.h"

namespace ui {
namespace {

using engine::Node;

/// Visits the named nodes under the parent. What the owner has added has no name, so rows and pages inside it are passed over.
template <class Visit>
void forEachNamed(const Node& parent, const Visit& visit) {
  for (const auto& child : parent.children()) {
    if (child->member().name.empty()) continue;
    visit(*child);
    forEachNamed(*child, visit);
  }
}

/// The frames that a widget shows in some of its states, besides its key frame.
std::array<std::string_view, 2> stateFrames(const Node& widget) {
  if (const auto* button = dynamic_cast<const engine::Button*>(&widget)) return {button->images().pressed, button->images().disabled};
  if (const auto* box = dynamic_cast<const engine::CheckBox*>(&widget)) return {box->images().mark, box->images().disabledMark};
  return {};
}

}  // namespace

template <class Visit>
void ExportJsonLayout::forEachMember(const Visit& visit) const {
  // Another layout's widget that the owner moved here has a name and a member index too.
  forEachNamed(*this, [&](Node& node) {
    if (isOwn(node)) visit(node);
  });
}

Node* ExportJsonLayout::findMember(std::string_view name) const {
  Node* last = nullptr;
  forEachMember([&](Node& node) {
    if (node.member().name.view() == name && (!last || node.member().index > last->member().index)) last = &node;
  });
  return last;
}

std::vector<Node*> ExportJsonLayout::widgets() const {
  std::vector<Node*> made;
  forEachMember([&](Node& node) {
    if (node.member().isWidget) made.push_back(&node);
  });
  std::ranges::sort(made, {}, [](const Node* node) { return node->member().index; });
  return made;
}

std::vector<std::string_view> ExportJsonLayout::unresolvedFrames() const {
  const engine::FrameCache& frames = engine::Engine::current().frames();
  std::vector<std::string_view> names;
  forEachMember([&](const Node& node) {
    const auto* widget = dynamic_cast<const engine::PictureWidget*>(&node);
    if (widget && !widget->hasPicture()) names.push_back(widget->frameName());
    for (const std::string_view name : stateFrames(node)) {
      if (!frames.find(name)) names.push_back(name);
    }
  });
  std::erase(names, "");
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace ui
