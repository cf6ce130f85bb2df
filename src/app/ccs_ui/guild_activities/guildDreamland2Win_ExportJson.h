#pragma once

#include "ccs_ui/designs/guild_secret_realm.h"

namespace ccs_ui {

/// The pop-up of the castle's secret realm, with a button that opens it. Here `ccui_floor` names the guild that holds the realm.
class guildDreamland2Win_ExportJson final : public design::GuildSecretRealm {
  static constexpr Variant variant{.title = "砾崖堡秘境", .firstCaption = "秘境归属：", .firstValueX = 439, .enterButton = {521, 74}};

 public:
  explicit guildDreamland2Win_ExportJson(CompleteHandler handler = {}) : GuildSecretRealm(variant, std::move(handler)) {
    finishConstruction();
  }

  UI_WIDGET(ccui_btnopen, ccui_win, pushButton(guild::tanButton, "开启").at(391, 74).tag(1662));
};

}  // namespace ccs_ui
