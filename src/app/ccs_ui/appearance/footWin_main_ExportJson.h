/*
 * Adds the model area, the next values, the skill row and the header plates to a page begun by
 * design::FeetStarUpPage. The constructor hands the base two designs and a picture name, and the
 * rows here attach to ccui_win, which comes from the base, as this class declares no root. The
 * model area is nested: a star's place on the page is the sum of its own offset, that of
 * ccui_starLayer and that of ccui_mainLayer.
 */
#pragma once

#include "ccs_ui/designs/feet_star_up_page.h"
#include "ccs_ui/designs/star_up_model_area.h"

namespace ccs_ui {

/// The feet star-up page, for an 890 by 520 page layer: the model area with the name picture, the combat power, ten stars and the wear
/// check box on the left; on the right six attributes now and next, the skill "魔盾护甲：" now and next, the cost, the auto-buy check
/// box and the buttons "一键提升" and "升星".
class footWin_main_ExportJson final : public design::FeetStarUpPage {
 public:
  // The base's auto-buy caption and box are passed in hidden; the pair that shows is
  // ccui_Label97_1_0 and ccui_CheckBox_8 near the end. Designated initialisers have to keep the
  // order in which the struct declares its members.
  footWin_main_ExportJson()
      : FeetStarUpPage({
            .autoBuyCaption = appearance::autoBuy(661, 99).hidden(),
            .autoBuyBox = appearance::tickBox(771, 99).hidden(),
            .costIcon = "footWin_icon2.png",
        }) {}

  // The model area
  UI_WIDGET(ccui_mainLayer, ccui_win, star_up::area(-4, -4));
  // Placed by its centre, unlike the overlay below, whose corner (189, 164) plus (100, 100) leads
  // to the same point, (289, 264).
  UI_WIDGET(ccui_modelLayer, ccui_mainLayer, star_up::modelLayer(100, 100).at(289, 264, anchor::centre));
  UI_WIDGET(ccui_lvPic, ccui_mainLayer, star_up::stepPicture(64, 461));
  // The offset adds to that of the children: (29, 11) and the bar's (253, 29) make (282, 40) in
  // the area. The wear box and its caption are children too and move with the stars.
  UI_WIDGET(ccui_starLayer, ccui_mainLayer, star_up::starRow(29, 11));
  UI_WIDGET(ccui_bg1_0, ccui_starLayer, star_up::starBar(253, 29));
  UI_WIDGET(ccui_star1, ccui_starLayer, star_up::star(1, 29));
  UI_WIDGET(ccui_star2, ccui_starLayer, star_up::star(2, 29));
  UI_WIDGET(ccui_star3, ccui_starLayer, star_up::star(3, 29));
  UI_WIDGET(ccui_star4, ccui_starLayer, star_up::star(4, 29));
  UI_WIDGET(ccui_star5, ccui_starLayer, star_up::star(5, 29));
  UI_WIDGET(ccui_star6, ccui_starLayer, star_up::star(6, 29));
  UI_WIDGET(ccui_star7, ccui_starLayer, star_up::star(7, 29));
  UI_WIDGET(ccui_star8, ccui_starLayer, star_up::star(8, 29));
  UI_WIDGET(ccui_star9, ccui_starLayer, star_up::star(9, 29));
  UI_WIDGET(ccui_star10, ccui_starLayer, star_up::star(10, 29));
  UI_WIDGET(ccui_CheckBox, ccui_starLayer, appearance::tickBox(68, 84));
  UI_WIDGET(ccui_Label_86, ccui_starLayer, label("穿戴", 20, colour::attributeName).at(112, 84));
  UI_WIDGET(ccui_rightArrow, ccui_mainLayer, star_up::rightArrow(517, 281));
  UI_WIDGET(ccui_leftArrow, ccui_mainLayer, star_up::turnedLeftArrow(61, 281));
  UI_WIDGET(ccui_blackLayer, ccui_mainLayer, star_up::lockOverlay(189, 164));
  // This name and the next two are used again below for children of ccui_win. A class cannot hold
  // two members of one name, so the rows here use UI_SHADOWED and the later ones UI_WIDGET.
  UI_SHADOWED(ccui_Image_8, ccui_blackLayer, star_up::lockBackdrop(100, 100).hidden());
  UI_SHADOWED(ccui_Image_8_0, ccui_blackLayer, star_up::lockPicture(100, 118));
  UI_SHADOWED(ccui_textTips, ccui_blackLayer, star_up::lockText(100, 45).hidden());
  UI_WIDGET(ccui_battle, ccui_mainLayer, image(appearance::battleMark).at(193, 479));
  UI_WIDGET(ccui_footName, ccui_mainLayer, image("footWin_name1.png").at(289, 425));

  // The attributes next
  UI_WIDGET(ccui_Image1_0, ccui_win, nextField(455));
  UI_WIDGET(ccui_Image2_0, ccui_win, nextField(426));
  UI_WIDGET(ccui_Image3_0, ccui_win, nextField(397));
  UI_WIDGET(ccui_Image4_0, ccui_win, nextField(368));
  UI_WIDGET(ccui_Image5_0, ccui_win, nextField(339));
  UI_WIDGET(ccui_Image6_0, ccui_win, nextField(310));
  UI_WIDGET(ccui_value1_1, ccui_win, next(455));
  UI_WIDGET(ccui_value2_1, ccui_win, next(426));
  UI_WIDGET(ccui_value3_1, ccui_win, next(397));
  UI_WIDGET(ccui_value4_1, ccui_win, next(368));
  UI_WIDGET(ccui_value5_1, ccui_win, next(339));
  UI_WIDGET(ccui_value6_1, ccui_win, next(310));
  UI_WIDGET(ccui_Image_7, ccui_win, image("com_arrow2.png").at(749, 382));
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(appearance::getWay).at(844, 116));

  // The skill now and next
  UI_WIDGET(ccui_Label97_0, ccui_win, heading("魔盾护甲：", 597, 211));
  UI_WIDGET(ccui_Image_7_0, ccui_win, image("com_arrow2.png").at(749, 211));
  UI_WIDGET(ccui_skill1, ccui_win, image(frame::itemSlot).at(687, 211));
  // A child of the slot, so its position counts from the slot and it moves along with it.
  UI_WIDGET(ccui_skillName1, ccui_skill1, skillName());
  UI_WIDGET(ccui_skill2, ccui_win, image(frame::itemSlot).at(806, 211));
  UI_WIDGET(ccui_skillName2, ccui_skill2, skillName());

  // Header plates over the two value columns, and the section plate over the skill
  UI_WIDGET(ccui_Image_8, ccui_win, image("footWin_bg3.png").at(630, 493));
  UI_WIDGET(ccui_Image_8_0, ccui_win, image("footWin_bg3.png").at(796, 493));
  UI_WIDGET(ccui_Image_8_1, ccui_win, image("footWin_word2.png").at(630, 493));
  UI_WIDGET(ccui_Image_8_0_1, ccui_win, image("footWin_word3.png").at(796, 493));
  UI_WIDGET(ccui_Image_8_2, ccui_win, image("footWin_bg4.png").at(709, 272));
  UI_WIDGET(ccui_Image_8_1_0, ccui_win, image("footWin_word1.png").at(711, 272));
  // The scale acts on the width only: 338 times 0.9939394 is about 336 points.
  UI_WIDGET(ccui_line, ccui_win, nineSlice(frame::plainLine, 338, 2).at(711, 135).scaled(0.9939394F, 1));

  UI_WIDGET(ccui_CheckBox_8, ccui_win, appearance::tickBox(774, 79));
  // The page's own hint, apart from the lock text of the same name in the overlay; both start
  // hidden.
  UI_WIDGET(ccui_textTips, ccui_win, label("道具不足自动购买", 16, colour::greenValue).at(278, 91).hidden());
  UI_WIDGET(ccui_Label97_1_0, ccui_win, autoBuyLeftOfBox(colour::body));
  UI_WIDGET(ccui_onceLayer, ccui_win, panel(102, 102).at(140, 410, anchor::centre));
  UI_WIDGET(ccui_onceBtn, ccui_win, appButton({"footWin_bag.png"}).at(140, 410));
  // The model's middle (289, 264) less the area's offset of 4 each way.
  UI_WIDGET(ccui_activeBtn, ccui_win, star_up::activateButton(285, 260));
};

}  // namespace ccs_ui
