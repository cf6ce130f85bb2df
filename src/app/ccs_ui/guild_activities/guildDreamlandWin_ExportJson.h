#pragma once

#include "ccs_ui/designs/guild_secret_realm.h"

namespace ccs_ui {

/// The pop-up of the guild's secret realm. Its first line gives the floors that can be challenged.
class guildDreamlandWin_ExportJson final : public design::GuildSecretRealm {
  static constexpr Variant variant{.title = "行会秘境", .firstCaption = "可挑战层数：", .firstValueX = 459, .enterButton = {455, 69}};

 public:
  explicit guildDreamlandWin_ExportJson(CompleteHandler handler = {}) : GuildSecretRealm(variant, std::move(handler)) {
    finishConstruction();
  }
};

}  // namespace ccs_ui
