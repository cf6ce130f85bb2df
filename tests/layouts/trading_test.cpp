// The top-grade trade window comes in two designs whose pages share one tree. These tests hold each page to the values of its own
// design, which the tests over every layout cannot tell apart.

#include "ccs_ui/trading/dragonHighestGradeWin_buyWin_ExportJson.h"
#include "ccs_ui/trading/dragonHighestGradeWin_putWin_ExportJson.h"
#include "ccs_ui/trading/dragonHighestGradeWin_sellWin_ExportJson.h"
#include "ccs_ui/trading/highestGradeWin_buyWin_ExportJson.h"
#include "ccs_ui/trading/highestGradeWin_putWin_ExportJson.h"
#include "ccs_ui/trading/highestGradeWin_sellWin_ExportJson.h"
#include "support/engine_test.h"

namespace {

using engine::Vec2;

class TopGradePages : public support::EngineTest {};

template <class Page>
void expectBuyPage(Vec2 window, bool stockShown, std::string_view fullMark) {
  const Page page;
  EXPECT_EQ(page.ccui_win->position(), window);
  const std::initializer_list<const engine::Node*> stockLine{page.ccui_Label_5_0, page.ccui_number, page.ccui_full, page.ccui_Label_5_0_0};
  for (const engine::Node* stock : stockLine) {
    EXPECT_EQ(stock->isVisible(), stockShown) << stock->member().name.view();
  }
  EXPECT_EQ(page.ccui_full->frameName(), fullMark);
  // The tradable colour stands on the top line in both designs.
  EXPECT_TRUE(page.ccui_color->isVisible());
}

TEST_F(TopGradePages, TheBuyPageOfEachDesignHasItsOwnStockLineAndOffset) {
  expectBuyPage<ccs_ui::dragonHighestGradeWin_buyWin_ExportJson>({-1, 1}, true, "dragonHighestGradeWin_full.png");
  expectBuyPage<ccs_ui::highestGradeWin_buyWin_ExportJson>({0, 0}, false, "highestGradeWin_full.png");
}

TEST_F(TopGradePages, ThePutInButtonShowsItsDesignsFrameInEveryState) {
  const ccs_ui::dragonHighestGradeWin_putWin_ExportJson sixTabs;
  const ccs_ui::highestGradeWin_putWin_ExportJson eightTabs;
  for (const auto& [images, frame] : {std::pair{sixTabs.ccui_putBtn->images(), "dragonHighestGradeWin_btn.png"},
                                      std::pair{eightTabs.ccui_putBtn->images(), "highestGradeWin_btn.png"}}) {
    EXPECT_EQ(images.normal, frame);
    EXPECT_EQ(images.pressed, frame);
    EXPECT_EQ(images.disabled, frame);
  }
  EXPECT_EQ(sixTabs.ccui_full->frameName(), "dragonHighestGradeWin_full.png");
  EXPECT_EQ(eightTabs.ccui_full->frameName(), "highestGradeWin_full.png");
}

TEST_F(TopGradePages, OnlyTheSixTabDesignsRecyclePageStandsOffItsCorner) {
  EXPECT_EQ(ccs_ui::dragonHighestGradeWin_sellWin_ExportJson().ccui_win->position(), (Vec2{-1, 1}));
  EXPECT_EQ(ccs_ui::highestGradeWin_sellWin_ExportJson().ccui_win->position(), (Vec2{0, 0}));
}

}  // namespace
