/*
 * Lays out the deification page of the mount window as a fixed tree of widgets, with short helpers
 * for the parts that repeat: attribute rows, skill slots and their captions. Nearly everything
 * hangs directly on the window panel, so most positions share one coordinate system; the lock
 * overlay is the exception with children of its own. The holders for the model, the stage column
 * and the single item are empty panels, to be filled at run time.
 */
#pragma once

#include "ccs_ui/designs/appearance_parts.h"
#include "ccs_ui/designs/star_up_model_area.h"

namespace ccs_ui {

/// The deification page of the mount window: a column of stage cells between two arrows on the left, the mount's name and model in
/// the middle, six attributes, three skill slots, the cost and the button "神化" on the right. Its window panel is 842 wide in an 890
/// page; the frame and the right-hand widgets reach past it.
class horseWin_frame_ExportJson final : public EagerLayout {
  static constexpr LabelDesign name(Literal text, float y) { return appearance::attributeName(text, 579, y); }
  // Takes x as well as y because the fields are centred on 771 or 772. With a width of 212, a
  // field at 772 starts at 666, so the numbers at 679 sit 13 points inside it.
  static constexpr ImageDesign field(float x, float y) { return nineSlice(frame::valueField, 212, 22).at(x, y); }
  static constexpr LabelDesign value(float y) { return appearance::nowValue("1000000", 679, y); }
  static constexpr ImageDesign skill(float x) { return image("com_item5.png").at(x, 196); }
  // Uses the same x as skill() and a height 40 points lower, so a caption stays under its slot as
  // long as both get the same x.
  static constexpr LabelDesign opensAtStep3(float x) { return label("3阶开启", 16, colour::greenValue).at(x, 156); }

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  // The frame below is centred on 446 and runs from 25 to 867, past this panel's width of 842.
  // Clipping on the panel would therefore cut off the frame's right edge and part of the attribute
  // fields.
  UI_WIDGET(ccui_win, ccui_root, panel(842, 520));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 842, 520).at(446, 259));
  UI_WIDGET(ccui_Image_2_0, ccui_win, image(frame::placeholder).at(446, 259));
  UI_WIDGET(ccui_name, ccui_win, label("神龙魔龙", 22, colour::lightGold).at(333, 488));

  // The attributes
  UI_WIDGET(ccui_Label1, ccui_win, name(appearance::hp, 400));
  UI_WIDGET(ccui_Image1, ccui_win, field(772, 400));
  UI_WIDGET(ccui_value1, ccui_win, value(400));
  UI_WIDGET(ccui_Label2, ccui_win, name(appearance::mp, 374));
  // Fields and texts of a row may differ by a point, here 373 against 374, so shift a row by an
  // equal amount instead of setting one common height.
  UI_WIDGET(ccui_Image2, ccui_win, field(771, 373));
  UI_WIDGET(ccui_value2, ccui_win, value(374));
  UI_WIDGET(ccui_Label3, ccui_win, name(appearance::attack, 347));
  UI_WIDGET(ccui_Image3, ccui_win, field(771, 346));
  UI_WIDGET(ccui_value3, ccui_win, value(347));
  UI_WIDGET(ccui_Label4, ccui_win, name(appearance::defence, 321));
  UI_WIDGET(ccui_Image4, ccui_win, field(771, 320));
  UI_WIDGET(ccui_value4, ccui_win, value(321));
  UI_WIDGET(ccui_Label5, ccui_win, name(appearance::magicDefence, 294));
  UI_WIDGET(ccui_Image5, ccui_win, field(771, 293));
  UI_WIDGET(ccui_value5, ccui_win, value(294));
  UI_WIDGET(ccui_Label6, ccui_win, name(appearance::extraDamage, 267));
  UI_WIDGET(ccui_Image6, ccui_win, field(772, 267));
  UI_WIDGET(ccui_value6, ccui_win, value(268));

  // The cost and the check boxes
  UI_WIDGET(ccui_Label_124_0, ccui_win, label("消耗：", 18, colour::columnHeading).at(615, 126));
  // Runs from 655 to 805, so the item's icon is centred on its left end and the amount lies near
  // its middle.
  UI_WIDGET(ccui_Image_125_1, ccui_win, nineSlice(appearance::costField, 150, 26).at(730, 126));
  UI_WIDGET(ccui_icon, ccui_win, image("horseWin_dan.png").at(655, 126));
  UI_WIDGET(ccui_cost, ccui_win, label("40/100", 18, colour::value).at(731, 126));
  UI_WIDGET(ccui_levelBtn, ccui_win, appButton(look::second, "神化").at(735, 31));
  UI_WIDGET(ccui_CheckBox, ccui_win, appearance::tickBox(244, 61));
  UI_WIDGET(ccui_Label_18_0_0, ccui_win, label("是否骑乘神化坐骑", 20, colour::columnHeading).at(345, 60));
  UI_WIDGET(ccui_tips, ccui_win, label("提示：坐骑提升到四阶时，可解锁神化", 16, colour::greenValue).at(330, 25));

  // The model and the stage column
  UI_WIDGET(ccui_horseLayer, ccui_win, panel(200, 200).at(342, 255, anchor::centre));
  // Covers heights 20 to 500, with the arrows centred one point beyond either end. A stage cell of
  // horseWin_choice_ExportJson is 93 high, so five take 465 of the 480 points and a sixth would
  // not fit.
  UI_WIDGET(ccui_chooseLayer, ccui_win, panel(95, 480).at(87, 260, anchor::centre));
  // The same picture as the upper arrow, turned upside down, so a change of the picture affects
  // both.
  UI_WIDGET(ccui_down, ccui_win, image("com_arrow1.png").flippedY().at(87, 19));
  UI_WIDGET(ccui_up, ccui_win, image("com_arrow1.png").at(87, 501));

  // The skills
  UI_WIDGET(ccui_skill1, ccui_win, skill(639));
  // The slots stand at 639, 730 and 824, which are steps of 91 and 94; the captions repeat these
  // numbers and must follow when a slot moves.
  UI_WIDGET(ccui_skill2, ccui_win, skill(730));
  UI_WIDGET(ccui_skill3, ccui_win, skill(824));
  UI_WIDGET(ccui_text1, ccui_win, opensAtStep3(639));
  UI_WIDGET(ccui_text2, ccui_win, opensAtStep3(730));
  UI_WIDGET(ccui_text3, ccui_win, opensAtStep3(824));

  // Placed at the lower left corner of the model holder: ccui_horseLayer is 200 wide around 342
  // and so begins at 242. If the holder moves, this has to move with it.
  UI_WIDGET(ccui_blackLayer, ccui_win, star_up::lockOverlay(242, 154).hidden());
  UI_WIDGET(ccui_Image_82, ccui_blackLayer, star_up::lockBackdrop(98, 83));
  UI_WIDGET(ccui_Image_82_0, ccui_blackLayer, star_up::lockPicture(98, 83));
  UI_WIDGET(ccui_textTips, ccui_blackLayer, star_up::lockText(101, 34));
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(appearance::getWay).at(843, 126));
  UI_WIDGET(ccui_lvPic, ccui_win, star_up::stepPicture(509, 410));

  // The combat power and the heading bars
  UI_WIDGET(ccui_Image_90, ccui_win, image("horseWin_battleBg.png").at(731, 481));
  UI_WIDGET(ccui_battle, ccui_win, image("horseWin_battle.png").at(634, 479));
  UI_WIDGET(ccui_Image_92, ccui_win, image("horseWin_bg5.png").at(721, 429));
  UI_WIDGET(ccui_Image_92_0, ccui_win, image("horseWin_bg5.png").at(719, 241));
  UI_WIDGET(ccui_Image_90_0, ccui_win, image("horseWin_word2.png").at(723, 429));
  UI_WIDGET(ccui_Image_90_1, ccui_win, image("horseWin_word3.png").at(723, 241));
  // Anchored left, so 630 is where the text begins and a longer wording grows towards the tick box
  // at 814.
  UI_WIDGET(ccui_value8_7_0, ccui_win, appearance::autoBuy(630, 84).anchored(anchor::left));
  UI_WIDGET(ccui_CheckBox2, ccui_win, appearance::tickBox(814, 84));
  UI_WIDGET(ccui_oneLayer, ccui_win, panel(102, 102).at(187, 409, anchor::centre));
  UI_WIDGET(ccui_onceBtn, ccui_win, appButton({"horseWin_bag2.png"}).at(187, 409));
};

}  // namespace ccs_ui
