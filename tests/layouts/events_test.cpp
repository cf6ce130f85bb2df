// The featured events' layouts, where they do more than the tests over every layout see.

#include "ccs_ui/events/jingcaiCountItem3_ExportJson.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class RewardChoice : public support::EngineTest {};

// The box and its mark are two frames: a ticked box must look different from an empty one.
TEST_F(RewardChoice, ATickedBoxShowsTheCommonMarkOverTheBox) {
  addFrame("check_ box.png", {32, 32});
  addFrame("com_check1.png", {32, 32});
  auto* cell = scene.addChild(std::make_unique<ccs_ui::jingcaiCountItem3_ExportJson>());
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("check_ box.png")));

  tap({109, 36});
  EXPECT_TRUE(cell->ccui_checkBox->isSelected());
  EXPECT_THAT(drawnFrames(), ElementsAre(frameNamed("check_ box.png"), frameNamed("com_check1.png")));
}

}  // namespace
