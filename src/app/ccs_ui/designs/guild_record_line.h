#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui::design {

/// A row of a log: one line of text, which does not wrap, on a background that gives the row its size.
class GuildRecordLine : public EagerLayout {
  const ImageDesign background_;

 public:
  UI_TOP(ccui_root, panel(background_.size.width, background_.size.height));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(background_.size.width, background_.size.height));
  UI_WIDGET(ccui_bg, ccui_win, ImageDesign(background_));
  UI_WIDGET(ccui_text, ccui_win, guild::rowValue("这是一个名字").at(13, 22, anchor::left));

 protected:
  explicit GuildRecordLine(const ImageDesign& background) : background_(background) {}
};

}  // namespace ccs_ui::design
