// The heroes' layouts, where they do more than the tests over every layout see.

#include <string>

#include "ccs_ui/heroes/VolmWin_summon_head_ExportJson.h"
#include "ccs_ui/heroes/blackSoulWin_win_ExportJson.h"
#include "ccs_ui/heroes/heroTowerWin_main_ExportJson.h"
#include "ccs_ui/heroes/heroWin_main_ExportJson.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class HeroesTest : public support::EngineTest {
 protected:
  /// Where in the draw list the frame of this name is first drawn.
  std::ptrdiff_t drawnAt(std::string_view frame) {
    const std::vector<const engine::SpriteFrame*> frames = drawnFrames();
    return std::ranges::find(frames, frameNamed(frame)) - frames.begin();
  }
  /// Puts a picture that fills the layer, as an owner puts a page into it.
  void putPage(engine::Node& layer) {
    addFrame("page.png", {100, 100});
    put<engine::ImageView>(layer, {0, 0, 100, 100})->setFrame("page.png");
  }
};

// An owner gives each cell its companion's head and name before the companion sheet has come; the sheet must not undo that.
TEST_F(HeroesTest, AHeadCellKeepsThePicturesItsOwnerSetWhenTheSheetArrives) {
  addFrame("owner_head.png", {90, 70});
  addFrame("owner_name.png", {60, 18});
  auto* cell = scene.addChild(std::make_unique<ccs_ui::VolmWin_summon_head_ExportJson>());
  cell->ccui_head->setFrame("owner_head.png");
  cell->ccui_name->setFrame("owner_name.png");
  runFrame();

  for (const char* frame : {"com_line1.png", "VolmWin_God1.png", "VolmWin_GodHeadFrame.png", "VolmWin_GodHeadChosen.png"}) {
    addFrame(frame, {51, 42});
  }
  runFrame();
  EXPECT_EQ(cell->ccui_head->frameName(), "owner_head.png");
  EXPECT_EQ(cell->ccui_name->frameName(), "owner_name.png");
  EXPECT_EQ(cell->ccui_name->boundingBox().size(), (engine::Size{60, 18}));
  // A picture that the owner left alone takes its frame, drawn at the size the cell was made for.
  EXPECT_EQ(cell->ccui_headBg->frameName(), "VolmWin_GodHeadFrame.png");
  EXPECT_EQ(cell->ccui_headBg->boundingBox().size(), (engine::Size{102, 84}));
}

// The page is the dark soul's: no text of it may speak of the dragon soul, whose page it resembles.
TEST_F(HeroesTest, TheDarkSoulPageNamesTheDarkSoulsEssence) {
  const ccs_ui::blackSoulWin_win_ExportJson page;
  EXPECT_EQ(page.ccui_Label97->text(), "暗魂精华：");
  for (const engine::Node* widget : page.widgets()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(widget)) {
      EXPECT_THAT(std::string(label->text()), Not(HasSubstr("龙魂")));
    }
  }
}

// The tabs and the page buttons of the hero windows are for choosing a page, so the page that the owner shows must not cover them.
TEST_F(HeroesTest, TheWindowsDrawTheirPagesUnderTheirControls) {
  addFrame("com_first_frame1.png", {361, 241});
  addFrame("com_label2.png", {79, 55});
  addFrame("heroWin_choice_mainBtn1_2.png", {70, 46});
  auto* heroWindow = scene.addChild(std::make_unique<ccs_ui::heroWin_main_ExportJson>());
  putPage(*heroWindow->ccui_mainLayer);
  EXPECT_LT(drawnAt("com_first_frame1.png"), drawnAt("page.png"));
  EXPECT_LT(drawnAt("page.png"), drawnAt("heroWin_choice_mainBtn1_2.png"));
  EXPECT_LT(drawnAt("page.png"), drawnAt("com_label2.png"));
  heroWindow->removeFromParent();

  // The tower window makes its tabs first, and lifts them.
  auto* towerWindow = scene.addChild(std::make_unique<ccs_ui::heroTowerWin_main_ExportJson>());
  putPage(*towerWindow->ccui_Layer);
  EXPECT_LT(drawnAt("page.png"), drawnAt("com_label2.png"));
}

}  // namespace
