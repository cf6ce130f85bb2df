// The synthesis and gem layouts, where near-twins and names taken over hold what the tests over every layout cannot see.

#include "ccs_ui/synthesis/dragonGemWin_ExportJson.h"
#include "ccs_ui/synthesis/equipCreateWin_synthesis_goodstips_ExportJson.h"
#include "ccs_ui/synthesis/equipCreateWin_synthesis_goodstips_ts_ExportJson.h"
#include "ccs_ui/synthesis/equipCreateWin_synthesis_label4_ExportJson.h"
#include "ccs_ui/synthesis/equipCreateWin_synthesis_label5_ExportJson.h"
#include "ccs_ui/synthesis/gemWin_gongming_ExportJson.h"
#include "ccs_ui/synthesis/gemWin_streng_gongming_ExportJson.h"
#include "support/engine_test.h"

namespace {

using engine::Size;

class Synthesis : public support::EngineTest {};

// Builds both near-twins side by side, so that a value copied from one to the other fails on at
// least one of them.
TEST_F(Synthesis, EachPickRowHasItsOwnBackgroundMarkerAndAttributePanel) {
  const ccs_ui::equipCreateWin_synthesis_goodstips_ExportJson narrow;
  const ccs_ui::equipCreateWin_synthesis_goodstips_ts_ExportJson wide;
  EXPECT_EQ(narrow.size(), (Size{301, 132}));
  EXPECT_EQ(wide.size(), (Size{310, 132}));
  EXPECT_EQ(narrow.ccui_Bg->capInsets(), (engine::Rect{}));
  EXPECT_EQ(wide.ccui_Bg->capInsets(), (engine::Rect{150, 66, 1, 1}));
  EXPECT_EQ(wide.ccui_Bg->size(), (Size{310, 132}));
  EXPECT_EQ(narrow.ccui_zhugezi->frameName(), "zhu.png");
  EXPECT_EQ(wide.ccui_zhugezi->frameName(), "jic.png");
  EXPECT_EQ(narrow.ccui_property->size(), (Size{190, 78}));
  EXPECT_EQ(wide.ccui_property->size(), (Size{180, 78}));
  // The two rows are different classes, so the list names their common base for one loop to check
  // both. Of the three markers only the first may show at the start.
  for (const auto* row : std::initializer_list<const ccs_ui::design::SynthesisPickRow*>{&narrow, &wide}) {
    EXPECT_TRUE(row->ccui_zhugezi->isVisible());
    EXPECT_FALSE(row->ccui_fugezi1->isVisible());
    EXPECT_FALSE(row->ccui_fugezi2->isVisible());
  }
}

TEST_F(Synthesis, AWideGroupHeaderCarriesItsCaptionOnAButtonAsWideAsTheRow) {
  const ccs_ui::equipCreateWin_synthesis_label4_ExportJson forTheFramedLists;
  const ccs_ui::equipCreateWin_synthesis_label5_ExportJson forTheCategoryList;
  // Each width is checked on the header and on its button. With the button's left edge at 0 as
  // well, the button covers the row from end to end.
  for (const auto& [header, width] : {std::pair<const ccs_ui::design::SynthesisGroupHeader*, float>{&forTheFramedLists, 290},
                                      std::pair<const ccs_ui::design::SynthesisGroupHeader*, float>{&forTheCategoryList, 330}}) {
    EXPECT_EQ(header->size(), (Size{width, 53}));
    EXPECT_EQ(header->ccui_btn->size(), (Size{width, 53}));
    EXPECT_EQ(header->ccui_btn->boundingBox().x, 0);
    // Stops the test here if there is no caption, before the next line reads its text.
    ASSERT_NE(header->ccui_btn->caption(), nullptr);
    EXPECT_EQ(header->ccui_btn->caption()->text(), "50级装备");
  }
}

// Both stage groups of a resonance tip make pictures of the same names: the fields lead to the next stage's.
template <class Tip>
void expectFieldsReachTheNextStage() {
  const Tip tip;
  EXPECT_EQ(tip.ccui_upstate->frameName(), "gemWin_word4.png");
  EXPECT_EQ(tip.ccui_Image_8_1->frameName(), "gemWin_word2.png");
  // The current stage's pictures have no field of their own that leads to them, so they are looked
  // up by name within their own layer.
  const engine::SubChildren current = tip.ccui_upLayer->subChildren();
  EXPECT_EQ(current.template get<engine::ImageView>("ccui_upstate")->frameName(), "gemWin_word3.png");
  EXPECT_EQ(current.template get<engine::ImageView>("ccui_Image_8_1")->frameName(), "gemWin_word1.png");
  // Compares the nodes themselves, as an equal frame name alone would not prove that the field
  // leads into the lower layer.
  EXPECT_EQ(tip.ccui_downLayer->subChildren()["ccui_upstate"], tip.ccui_upstate);
}

TEST_F(Synthesis, TheResonanceTipsFieldsReachTheNextStagesPictures) {
  expectFieldsReachTheNextStage<ccs_ui::gemWin_gongming_ExportJson>();
  expectFieldsReachTheNextStage<ccs_ui::gemWin_streng_gongming_ExportJson>();
}

TEST_F(Synthesis, TheDragonPagesCombatPlateTakesOverTheNameOfTheHiddenLevelPlate) {
  const ccs_ui::dragonGemWin_ExportJson page;
  EXPECT_EQ(page.ccui_Image_7->frameName(), "com_battleBg1.png");
  // A lookup by name has to give the same node as the field, so the plate that took over the name
  // wins in both.
  EXPECT_EQ(page.ccui_win->subChildren()["ccui_Image_7"], page.ccui_Image_7);

  // The name now leads to the combat plate, so the hidden one can only be told by its frame, among
  // the window's direct children.
  const auto isLevelPlate = [](const std::unique_ptr<engine::Node>& child) {
    const auto* image = dynamic_cast<const engine::ImageView*>(child.get());
    return image && image->frameName() == "dragonGemWin_upgradeBg.png";
  };
  const auto plate = std::ranges::find_if(page.ccui_win->children(), isLevelPlate);
  ASSERT_NE(plate, page.ccui_win->children().end());
  // The hidden plate still bears the shared name, although a lookup by that name no longer reaches
  // it.
  EXPECT_EQ((*plate)->member().name.view(), "ccui_Image_7");
  EXPECT_FALSE((*plate)->isVisible());
}

}  // namespace
