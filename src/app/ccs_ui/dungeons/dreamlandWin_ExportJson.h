/*
 * Lays out the whole exploration map as fixed widgets nested three deep: the root holds
 * `ccui_win`, and the window holds the frame, the map key, the grid panel and the panels of row
 * letters and column numbers. A child's position is relative to its parent, so a room's place on
 * the window is its grid position plus the offset of `ccui_mainLayer`. Rooms are declared one by
 * one and placed through two tables of centres, while the letters and numbers have coordinates of
 * their own that must be kept in step with those tables. Parents stand before their children, and
 * siblings of equal depth rely on their order for what covers what.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The Dreamland's exploration map, a pop-up titled "探索进度": fifteen rows of fifteen rooms, lettered "A" to "O" down the left
/// and numbered "1" to "15" along the top, over the hall block in the middle, where nine rooms are hidden; under the grid the map
/// key. Most of the window lies outside the small panel `ccui_win` that it is centred on.
class dreamlandWin_ExportJson final : public EagerLayout {
  // The frames that rooms start with. Neither is one of the swatches of the map key, which uses
  // the `dreamland_color` images, so a starting frame says nothing about whether a room is
  // explored. By room number the yellow ones are 1 to 21, 31, 101 to 121, 131 and 202 to 222; the
  // others are gray.
  static constexpr Literal yellow = "dreamland_yellow.png";
  static constexpr Literal gray = "dreamland_gray.png";

  // The centres of the rooms in the grid: columns 1 to 15 from the left, rows A to O from the top.
  static constexpr float columnX[] = {59, 103, 146, 190, 234, 277, 321, 365, 409, 452, 496, 540, 584, 627, 671};
  // Heights count upwards, so row A has the largest value. Steps alternate between 29 and 30, as
  // the columns alternate between 43 and 44, because an even spacing is rounded to whole units;
  // adding a constant step instead would drift. Moving an entry here moves its rooms but not the
  // row's letter, which is placed by hand in `ccui_leftLayer`.
  static constexpr float rowY[] = {457, 428, 398, 369, 339, 310, 280, 251, 222, 192, 163, 133, 104, 74, 45};
  // Turns a letter and a number into a centre inside `ccui_mainLayer`. The row must be a capital
  // from 'A' to 'O' and the column 1 to 15, since both index the tables directly. For 'H' and 8
  // the indexes are 7 and 7, which gives (365, 251); the panel's offset of (-174, -97) makes that
  // (191, 154) in `ccui_win`.
  static constexpr ImageDesign room(Literal frame, char row, int column) { return image(frame).at(columnX[column - 1], rowY[row - 'A']); }

  // Positions are relative to `ccui_tipsLayer`. A caption is placed apart from its swatch, so both
  // have to be moved together.
  static constexpr LabelDesign keyCaption(Literal text, float x, float y) { return label(text, 18, colour::listHeading).at(x, y); }
  // Serves the row letters and the column numbers alike; the position is relative to whichever of
  // the two panels is the parent.
  static constexpr LabelDesign heading(Literal text, float x, float y) { return label(text, 18, colour::white).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(730, 550));
  // The offset centres this panel in the root: 183 + 364 / 2 = 365 and 109 + 332 / 2 = 275, half
  // of 730 by 550. Everything visible hangs from it, so changing its size or offset shifts the
  // whole window against the root, and children left of or below the panel need negative
  // coordinates.
  UI_WIDGET(ccui_win, ccui_root, panel(364, 332).at(183, 109));
  // Centred on the middle of `ccui_win`, so it reaches about 178 units past the panel's left and
  // right edges and about 105 past its top and bottom. This is the real outline of the window, and
  // it fits just inside the root.
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 721, 543).at(182, 166));
  // Hidden at the start. Declared after the frame and before the grid, it would cover the first
  // and lie beneath the second when shown.
  UI_WIDGET(ccui_bg2, ccui_win, image("dreamland_big.png").at(181, 156).scaled(2).hidden());
  UI_WIDGET(ccui_Image_6, ccui_win, stretched(frame::tipTitleBar, 721, 30).at(183, 419));
  // Sits in the top right corner of the visible frame, not of `ccui_win`. The depth of 1 keeps it
  // above the siblings declared after it, which include the grid. The factor is the float just
  // below `0.8F`, so the two spellings are not the same value.
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(527, 425).scaled(0.799999952F).z(1));

  // The map key
  UI_WIDGET(ccui_tipsLayer, ccui_win, panel(355, 32).at(-9, -98));
  // The key's entries run from -119 to 464 although their panel is 355 wide, so the panel serves
  // as a common origin and not as a boundary; clipping to it would cut off both ends. Their height
  // of about 16 comes to -82 in `ccui_win`, 30 below the centres of row O.
  UI_WIDGET(ccui_Image_4, ccui_tipsLayer, image("dreamland_color1.png").at(-119, 16));
  UI_WIDGET(ccui_Label_8, ccui_tipsLayer, keyCaption("未探索", -76, 15));
  UI_WIDGET(ccui_Image_4_0, ccui_tipsLayer, image("dreamland_color3.png").at(-9, 16));
  UI_WIDGET(ccui_Label_8_0, ccui_tipsLayer, keyCaption("已探索", 32, 15));
  UI_WIDGET(ccui_Image_4_0_1, ccui_tipsLayer, image("dreamland_color4.png").at(100, 16));
  UI_WIDGET(ccui_Label_8_0_1, ccui_tipsLayer, keyCaption("当前位置", 151, 15));
  // This entry is hidden along with its caption, and the space is taken: the caption of the next
  // entry is centred at 300, between this swatch at 290 and its own caption at 349. Showing the
  // pair means moving the boss entries first.
  UI_WIDGET(ccui_Image_4_0_1_0, ccui_tipsLayer, image("dreamland_color5.png").at(290, 16).hidden());
  UI_WIDGET(ccui_Label_8_0_1_0, ccui_tipsLayer, keyCaption("未开启区域", 349, 15).hidden());
  // The two boss pictures are forced to 25 by 25 to fit the line of the key, while the colour
  // swatches keep the size of their images.
  UI_WIDGET(ccui_Image_4_0_1_1, ccui_tipsLayer, stretched("dreamland_boss1.png", 25, 25).at(229, 16));
  UI_WIDGET(ccui_Label_8_0_1_1, ccui_tipsLayer, keyCaption("超级boss刷新", 300, 15));
  UI_WIDGET(ccui_Image_4_0_1_1_2, ccui_tipsLayer, stretched("dreamland_boss2.png", 25, 25).at(393, 15));
  UI_WIDGET(ccui_Label_8_0_1_1_2, ccui_tipsLayer, keyCaption("超级boss死亡", 464, 14));

  // Its centre nearly meets that of room H8, which lies at (191, 154) in `ccui_win`, so it fills
  // the gap left by the nine hidden rooms. It must stay ahead of `ccui_mainLayer`: declared later,
  // it would be drawn over the grid.
  UI_WIDGET(ccui_hallBlock, ccui_win, image("dreamland_green.png").at(193, 154));  // under the hidden rooms

  // The rooms, made by their numbers; five in rows A and B stand out of column order.
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(700, 498).at(-174, -97));
  // Row A
  UI_WIDGET(ccui_1, ccui_mainLayer, room(yellow, 'A', 1));
  // In general a room's number is 15 times the row's index plus the column, the index of row A
  // being 0. G7, for instance, is 6 * 15 + 7 = 97. Code that turns numbers into places, or back,
  // has to treat rooms 4, 5, 6, 20 and 21 apart.
  UI_WIDGET(ccui_2, ccui_mainLayer, room(yellow, 'A', 2));
  UI_WIDGET(ccui_3, ccui_mainLayer, room(yellow, 'A', 3));
  // Number 4 stands in column 6, which pushes numbers 5 and 6 one column to the left, to columns 4
  // and 5. Each place in the row is still filled exactly once.
  UI_WIDGET(ccui_4, ccui_mainLayer, room(yellow, 'A', 6));
  UI_WIDGET(ccui_5, ccui_mainLayer, room(yellow, 'A', 4));
  UI_WIDGET(ccui_6, ccui_mainLayer, room(yellow, 'A', 5));
  UI_WIDGET(ccui_7, ccui_mainLayer, room(yellow, 'A', 7));
  UI_WIDGET(ccui_8, ccui_mainLayer, room(yellow, 'A', 8));
  UI_WIDGET(ccui_9, ccui_mainLayer, room(yellow, 'A', 9));
  UI_WIDGET(ccui_10, ccui_mainLayer, room(yellow, 'A', 10));
  UI_WIDGET(ccui_11, ccui_mainLayer, room(yellow, 'A', 11));
  UI_WIDGET(ccui_12, ccui_mainLayer, room(yellow, 'A', 12));
  UI_WIDGET(ccui_13, ccui_mainLayer, room(yellow, 'A', 13));
  UI_WIDGET(ccui_14, ccui_mainLayer, room(yellow, 'A', 14));
  UI_WIDGET(ccui_15, ccui_mainLayer, room(yellow, 'A', 15));

  // Row B
  UI_WIDGET(ccui_16, ccui_mainLayer, room(yellow, 'B', 1));
  UI_WIDGET(ccui_17, ccui_mainLayer, room(yellow, 'B', 2));
  UI_WIDGET(ccui_18, ccui_mainLayer, room(yellow, 'B', 3));
  UI_WIDGET(ccui_19, ccui_mainLayer, room(yellow, 'B', 4));
  // Numbers 20 and 21 trade places: 20 is in column 6 and 21 in column 5.
  UI_WIDGET(ccui_20, ccui_mainLayer, room(yellow, 'B', 6));
  UI_WIDGET(ccui_21, ccui_mainLayer, room(yellow, 'B', 5));
  // The first gray room. The change follows the numbers and not the rows, so it falls in the
  // middle of row B.
  UI_WIDGET(ccui_22, ccui_mainLayer, room(gray, 'B', 7));
  UI_WIDGET(ccui_23, ccui_mainLayer, room(gray, 'B', 8));
  UI_WIDGET(ccui_24, ccui_mainLayer, room(gray, 'B', 9));
  UI_WIDGET(ccui_25, ccui_mainLayer, room(gray, 'B', 10));
  UI_WIDGET(ccui_26, ccui_mainLayer, room(gray, 'B', 11));
  UI_WIDGET(ccui_27, ccui_mainLayer, room(gray, 'B', 12));
  UI_WIDGET(ccui_28, ccui_mainLayer, room(gray, 'B', 13));
  UI_WIDGET(ccui_29, ccui_mainLayer, room(gray, 'B', 14));
  UI_WIDGET(ccui_30, ccui_mainLayer, room(gray, 'B', 15));

  // Row C
  UI_WIDGET(ccui_31, ccui_mainLayer, room(yellow, 'C', 1));
  UI_WIDGET(ccui_32, ccui_mainLayer, room(gray, 'C', 2));
  UI_WIDGET(ccui_33, ccui_mainLayer, room(gray, 'C', 3));
  UI_WIDGET(ccui_34, ccui_mainLayer, room(gray, 'C', 4));
  UI_WIDGET(ccui_35, ccui_mainLayer, room(gray, 'C', 5));
  UI_WIDGET(ccui_36, ccui_mainLayer, room(gray, 'C', 6));
  UI_WIDGET(ccui_37, ccui_mainLayer, room(gray, 'C', 7));
  UI_WIDGET(ccui_38, ccui_mainLayer, room(gray, 'C', 8));
  UI_WIDGET(ccui_39, ccui_mainLayer, room(gray, 'C', 9));
  UI_WIDGET(ccui_40, ccui_mainLayer, room(gray, 'C', 10));
  UI_WIDGET(ccui_41, ccui_mainLayer, room(gray, 'C', 11));
  UI_WIDGET(ccui_42, ccui_mainLayer, room(gray, 'C', 12));
  UI_WIDGET(ccui_43, ccui_mainLayer, room(gray, 'C', 13));
  UI_WIDGET(ccui_44, ccui_mainLayer, room(gray, 'C', 14));
  UI_WIDGET(ccui_45, ccui_mainLayer, room(gray, 'C', 15));

  // Row D
  UI_WIDGET(ccui_46, ccui_mainLayer, room(gray, 'D', 1));
  UI_WIDGET(ccui_47, ccui_mainLayer, room(gray, 'D', 2));
  UI_WIDGET(ccui_48, ccui_mainLayer, room(gray, 'D', 3));
  UI_WIDGET(ccui_49, ccui_mainLayer, room(gray, 'D', 4));
  UI_WIDGET(ccui_50, ccui_mainLayer, room(gray, 'D', 5));
  UI_WIDGET(ccui_51, ccui_mainLayer, room(gray, 'D', 6));
  UI_WIDGET(ccui_52, ccui_mainLayer, room(gray, 'D', 7));
  UI_WIDGET(ccui_53, ccui_mainLayer, room(gray, 'D', 8));
  UI_WIDGET(ccui_54, ccui_mainLayer, room(gray, 'D', 9));
  UI_WIDGET(ccui_55, ccui_mainLayer, room(gray, 'D', 10));
  UI_WIDGET(ccui_56, ccui_mainLayer, room(gray, 'D', 11));
  UI_WIDGET(ccui_57, ccui_mainLayer, room(gray, 'D', 12));
  UI_WIDGET(ccui_58, ccui_mainLayer, room(gray, 'D', 13));
  UI_WIDGET(ccui_59, ccui_mainLayer, room(gray, 'D', 14));
  UI_WIDGET(ccui_60, ccui_mainLayer, room(gray, 'D', 15));

  // Row E
  UI_WIDGET(ccui_61, ccui_mainLayer, room(gray, 'E', 1));
  UI_WIDGET(ccui_62, ccui_mainLayer, room(gray, 'E', 2));
  UI_WIDGET(ccui_63, ccui_mainLayer, room(gray, 'E', 3));
  UI_WIDGET(ccui_64, ccui_mainLayer, room(gray, 'E', 4));
  UI_WIDGET(ccui_65, ccui_mainLayer, room(gray, 'E', 5));
  UI_WIDGET(ccui_66, ccui_mainLayer, room(gray, 'E', 6));
  UI_WIDGET(ccui_67, ccui_mainLayer, room(gray, 'E', 7));
  UI_WIDGET(ccui_68, ccui_mainLayer, room(gray, 'E', 8));
  UI_WIDGET(ccui_69, ccui_mainLayer, room(gray, 'E', 9));
  UI_WIDGET(ccui_70, ccui_mainLayer, room(gray, 'E', 10));
  UI_WIDGET(ccui_71, ccui_mainLayer, room(gray, 'E', 11));
  UI_WIDGET(ccui_72, ccui_mainLayer, room(gray, 'E', 12));
  UI_WIDGET(ccui_73, ccui_mainLayer, room(gray, 'E', 13));
  UI_WIDGET(ccui_74, ccui_mainLayer, room(gray, 'E', 14));
  UI_WIDGET(ccui_75, ccui_mainLayer, room(gray, 'E', 15));

  // Row F
  UI_WIDGET(ccui_76, ccui_mainLayer, room(gray, 'F', 1));
  UI_WIDGET(ccui_77, ccui_mainLayer, room(gray, 'F', 2));
  UI_WIDGET(ccui_78, ccui_mainLayer, room(gray, 'F', 3));
  UI_WIDGET(ccui_79, ccui_mainLayer, room(gray, 'F', 4));
  UI_WIDGET(ccui_80, ccui_mainLayer, room(gray, 'F', 5));
  UI_WIDGET(ccui_81, ccui_mainLayer, room(gray, 'F', 6));
  UI_WIDGET(ccui_82, ccui_mainLayer, room(gray, 'F', 7));
  UI_WIDGET(ccui_83, ccui_mainLayer, room(gray, 'F', 8));
  UI_WIDGET(ccui_84, ccui_mainLayer, room(gray, 'F', 9));
  UI_WIDGET(ccui_85, ccui_mainLayer, room(gray, 'F', 10));
  UI_WIDGET(ccui_86, ccui_mainLayer, room(gray, 'F', 11));
  UI_WIDGET(ccui_87, ccui_mainLayer, room(gray, 'F', 12));
  UI_WIDGET(ccui_88, ccui_mainLayer, room(gray, 'F', 13));
  UI_WIDGET(ccui_89, ccui_mainLayer, room(gray, 'F', 14));
  UI_WIDGET(ccui_90, ccui_mainLayer, room(gray, 'F', 15));

  // Row G
  UI_WIDGET(ccui_91, ccui_mainLayer, room(gray, 'G', 1));
  UI_WIDGET(ccui_92, ccui_mainLayer, room(gray, 'G', 2));
  UI_WIDGET(ccui_93, ccui_mainLayer, room(gray, 'G', 3));
  UI_WIDGET(ccui_94, ccui_mainLayer, room(gray, 'G', 4));
  UI_WIDGET(ccui_95, ccui_mainLayer, room(gray, 'G', 5));
  UI_WIDGET(ccui_96, ccui_mainLayer, room(gray, 'G', 6));
  // The first of the nine rooms hidden for the hall: columns 7 to 9 of rows G, H and I, which are
  // numbers 97 to 99, 112 to 114 and 127 to 129. They still exist as widgets and keep their
  // numbers, so a loop over all 225 rooms meets them and must not show them by accident.
  UI_WIDGET(ccui_97, ccui_mainLayer, room(gray, 'G', 7).hidden());
  UI_WIDGET(ccui_98, ccui_mainLayer, room(gray, 'G', 8).hidden());
  UI_WIDGET(ccui_99, ccui_mainLayer, room(gray, 'G', 9).hidden());
  UI_WIDGET(ccui_100, ccui_mainLayer, room(gray, 'G', 10));
  // Yellow again from here, number 101, through the whole of row H to number 121 at I1.
  UI_WIDGET(ccui_101, ccui_mainLayer, room(yellow, 'G', 11));
  UI_WIDGET(ccui_102, ccui_mainLayer, room(yellow, 'G', 12));
  UI_WIDGET(ccui_103, ccui_mainLayer, room(yellow, 'G', 13));
  UI_WIDGET(ccui_104, ccui_mainLayer, room(yellow, 'G', 14));
  UI_WIDGET(ccui_105, ccui_mainLayer, room(yellow, 'G', 15));

  // Row H
  UI_WIDGET(ccui_106, ccui_mainLayer, room(yellow, 'H', 1));
  UI_WIDGET(ccui_107, ccui_mainLayer, room(yellow, 'H', 2));
  UI_WIDGET(ccui_108, ccui_mainLayer, room(yellow, 'H', 3));
  UI_WIDGET(ccui_109, ccui_mainLayer, room(yellow, 'H', 4));
  UI_WIDGET(ccui_110, ccui_mainLayer, room(yellow, 'H', 5));
  UI_WIDGET(ccui_111, ccui_mainLayer, room(yellow, 'H', 6));
  // The middle row of the gap; number 113 in column 8 is its centre and that of the whole grid.
  UI_WIDGET(ccui_112, ccui_mainLayer, room(yellow, 'H', 7).hidden());
  UI_WIDGET(ccui_113, ccui_mainLayer, room(yellow, 'H', 8).hidden());
  UI_WIDGET(ccui_114, ccui_mainLayer, room(yellow, 'H', 9).hidden());
  UI_WIDGET(ccui_115, ccui_mainLayer, room(yellow, 'H', 10));
  UI_WIDGET(ccui_116, ccui_mainLayer, room(yellow, 'H', 11));
  UI_WIDGET(ccui_117, ccui_mainLayer, room(yellow, 'H', 12));
  UI_WIDGET(ccui_118, ccui_mainLayer, room(yellow, 'H', 13));
  UI_WIDGET(ccui_119, ccui_mainLayer, room(yellow, 'H', 14));
  UI_WIDGET(ccui_120, ccui_mainLayer, room(yellow, 'H', 15));

  // Row I
  UI_WIDGET(ccui_121, ccui_mainLayer, room(yellow, 'I', 1));
  UI_WIDGET(ccui_122, ccui_mainLayer, room(gray, 'I', 2));
  UI_WIDGET(ccui_123, ccui_mainLayer, room(gray, 'I', 3));
  UI_WIDGET(ccui_124, ccui_mainLayer, room(gray, 'I', 4));
  UI_WIDGET(ccui_125, ccui_mainLayer, room(gray, 'I', 5));
  UI_WIDGET(ccui_126, ccui_mainLayer, room(gray, 'I', 6));
  UI_WIDGET(ccui_127, ccui_mainLayer, room(gray, 'I', 7).hidden());
  UI_WIDGET(ccui_128, ccui_mainLayer, room(gray, 'I', 8).hidden());
  UI_WIDGET(ccui_129, ccui_mainLayer, room(gray, 'I', 9).hidden());
  UI_WIDGET(ccui_130, ccui_mainLayer, room(gray, 'I', 10));
  // A single yellow room, number 131, among gray ones, like number 31 at C1.
  UI_WIDGET(ccui_131, ccui_mainLayer, room(yellow, 'I', 11));
  UI_WIDGET(ccui_132, ccui_mainLayer, room(gray, 'I', 12));
  UI_WIDGET(ccui_133, ccui_mainLayer, room(gray, 'I', 13));
  UI_WIDGET(ccui_134, ccui_mainLayer, room(gray, 'I', 14));
  UI_WIDGET(ccui_135, ccui_mainLayer, room(gray, 'I', 15));

  // Row J
  UI_WIDGET(ccui_136, ccui_mainLayer, room(gray, 'J', 1));
  UI_WIDGET(ccui_137, ccui_mainLayer, room(gray, 'J', 2));
  UI_WIDGET(ccui_138, ccui_mainLayer, room(gray, 'J', 3));
  UI_WIDGET(ccui_139, ccui_mainLayer, room(gray, 'J', 4));
  UI_WIDGET(ccui_140, ccui_mainLayer, room(gray, 'J', 5));
  UI_WIDGET(ccui_141, ccui_mainLayer, room(gray, 'J', 6));
  UI_WIDGET(ccui_142, ccui_mainLayer, room(gray, 'J', 7));
  UI_WIDGET(ccui_143, ccui_mainLayer, room(gray, 'J', 8));
  UI_WIDGET(ccui_144, ccui_mainLayer, room(gray, 'J', 9));
  UI_WIDGET(ccui_145, ccui_mainLayer, room(gray, 'J', 10));
  UI_WIDGET(ccui_146, ccui_mainLayer, room(gray, 'J', 11));
  UI_WIDGET(ccui_147, ccui_mainLayer, room(gray, 'J', 12));
  UI_WIDGET(ccui_148, ccui_mainLayer, room(gray, 'J', 13));
  UI_WIDGET(ccui_149, ccui_mainLayer, room(gray, 'J', 14));
  UI_WIDGET(ccui_150, ccui_mainLayer, room(gray, 'J', 15));

  // Row K
  UI_WIDGET(ccui_151, ccui_mainLayer, room(gray, 'K', 1));
  UI_WIDGET(ccui_152, ccui_mainLayer, room(gray, 'K', 2));
  UI_WIDGET(ccui_153, ccui_mainLayer, room(gray, 'K', 3));
  UI_WIDGET(ccui_154, ccui_mainLayer, room(gray, 'K', 4));
  UI_WIDGET(ccui_155, ccui_mainLayer, room(gray, 'K', 5));
  UI_WIDGET(ccui_156, ccui_mainLayer, room(gray, 'K', 6));
  UI_WIDGET(ccui_157, ccui_mainLayer, room(gray, 'K', 7));
  UI_WIDGET(ccui_158, ccui_mainLayer, room(gray, 'K', 8));
  UI_WIDGET(ccui_159, ccui_mainLayer, room(gray, 'K', 9));
  UI_WIDGET(ccui_160, ccui_mainLayer, room(gray, 'K', 10));
  UI_WIDGET(ccui_161, ccui_mainLayer, room(gray, 'K', 11));
  UI_WIDGET(ccui_162, ccui_mainLayer, room(gray, 'K', 12));
  UI_WIDGET(ccui_163, ccui_mainLayer, room(gray, 'K', 13));
  UI_WIDGET(ccui_164, ccui_mainLayer, room(gray, 'K', 14));
  UI_WIDGET(ccui_165, ccui_mainLayer, room(gray, 'K', 15));

  // Row L
  UI_WIDGET(ccui_166, ccui_mainLayer, room(gray, 'L', 1));
  UI_WIDGET(ccui_167, ccui_mainLayer, room(gray, 'L', 2));
  UI_WIDGET(ccui_168, ccui_mainLayer, room(gray, 'L', 3));
  UI_WIDGET(ccui_169, ccui_mainLayer, room(gray, 'L', 4));
  UI_WIDGET(ccui_170, ccui_mainLayer, room(gray, 'L', 5));
  UI_WIDGET(ccui_171, ccui_mainLayer, room(gray, 'L', 6));
  UI_WIDGET(ccui_172, ccui_mainLayer, room(gray, 'L', 7));
  UI_WIDGET(ccui_173, ccui_mainLayer, room(gray, 'L', 8));
  UI_WIDGET(ccui_174, ccui_mainLayer, room(gray, 'L', 9));
  UI_WIDGET(ccui_175, ccui_mainLayer, room(gray, 'L', 10));
  UI_WIDGET(ccui_176, ccui_mainLayer, room(gray, 'L', 11));
  UI_WIDGET(ccui_177, ccui_mainLayer, room(gray, 'L', 12));
  UI_WIDGET(ccui_178, ccui_mainLayer, room(gray, 'L', 13));
  UI_WIDGET(ccui_179, ccui_mainLayer, room(gray, 'L', 14));
  UI_WIDGET(ccui_180, ccui_mainLayer, room(gray, 'L', 15));

  // Row M
  UI_WIDGET(ccui_181, ccui_mainLayer, room(gray, 'M', 1));
  UI_WIDGET(ccui_182, ccui_mainLayer, room(gray, 'M', 2));
  UI_WIDGET(ccui_183, ccui_mainLayer, room(gray, 'M', 3));
  UI_WIDGET(ccui_184, ccui_mainLayer, room(gray, 'M', 4));
  UI_WIDGET(ccui_185, ccui_mainLayer, room(gray, 'M', 5));
  UI_WIDGET(ccui_186, ccui_mainLayer, room(gray, 'M', 6));
  UI_WIDGET(ccui_187, ccui_mainLayer, room(gray, 'M', 7));
  UI_WIDGET(ccui_188, ccui_mainLayer, room(gray, 'M', 8));
  UI_WIDGET(ccui_189, ccui_mainLayer, room(gray, 'M', 9));
  UI_WIDGET(ccui_190, ccui_mainLayer, room(gray, 'M', 10));
  UI_WIDGET(ccui_191, ccui_mainLayer, room(gray, 'M', 11));
  UI_WIDGET(ccui_192, ccui_mainLayer, room(gray, 'M', 12));
  UI_WIDGET(ccui_193, ccui_mainLayer, room(gray, 'M', 13));
  UI_WIDGET(ccui_194, ccui_mainLayer, room(gray, 'M', 14));
  UI_WIDGET(ccui_195, ccui_mainLayer, room(gray, 'M', 15));

  // Row N
  UI_WIDGET(ccui_196, ccui_mainLayer, room(gray, 'N', 1));
  UI_WIDGET(ccui_197, ccui_mainLayer, room(gray, 'N', 2));
  UI_WIDGET(ccui_198, ccui_mainLayer, room(gray, 'N', 3));
  UI_WIDGET(ccui_199, ccui_mainLayer, room(gray, 'N', 4));
  UI_WIDGET(ccui_200, ccui_mainLayer, room(gray, 'N', 5));
  UI_WIDGET(ccui_201, ccui_mainLayer, room(gray, 'N', 6));
  // The last yellow run starts here at number 202 and ends at number 222, in column 12 of row O.
  UI_WIDGET(ccui_202, ccui_mainLayer, room(yellow, 'N', 7));
  UI_WIDGET(ccui_203, ccui_mainLayer, room(yellow, 'N', 8));
  UI_WIDGET(ccui_204, ccui_mainLayer, room(yellow, 'N', 9));
  UI_WIDGET(ccui_205, ccui_mainLayer, room(yellow, 'N', 10));
  UI_WIDGET(ccui_206, ccui_mainLayer, room(yellow, 'N', 11));
  UI_WIDGET(ccui_207, ccui_mainLayer, room(yellow, 'N', 12));
  UI_WIDGET(ccui_208, ccui_mainLayer, room(yellow, 'N', 13));
  UI_WIDGET(ccui_209, ccui_mainLayer, room(yellow, 'N', 14));
  UI_WIDGET(ccui_210, ccui_mainLayer, room(yellow, 'N', 15));

  // Row O
  UI_WIDGET(ccui_211, ccui_mainLayer, room(yellow, 'O', 1));
  UI_WIDGET(ccui_212, ccui_mainLayer, room(yellow, 'O', 2));
  UI_WIDGET(ccui_213, ccui_mainLayer, room(yellow, 'O', 3));
  UI_WIDGET(ccui_214, ccui_mainLayer, room(yellow, 'O', 4));
  UI_WIDGET(ccui_215, ccui_mainLayer, room(yellow, 'O', 5));
  UI_WIDGET(ccui_216, ccui_mainLayer, room(yellow, 'O', 6));
  UI_WIDGET(ccui_217, ccui_mainLayer, room(yellow, 'O', 7));
  UI_WIDGET(ccui_218, ccui_mainLayer, room(yellow, 'O', 8));
  UI_WIDGET(ccui_219, ccui_mainLayer, room(yellow, 'O', 9));
  UI_WIDGET(ccui_220, ccui_mainLayer, room(yellow, 'O', 10));
  UI_WIDGET(ccui_221, ccui_mainLayer, room(yellow, 'O', 11));
  UI_WIDGET(ccui_222, ccui_mainLayer, room(yellow, 'O', 12));
  // Gray for the last three rooms, 223 to 225.
  UI_WIDGET(ccui_223, ccui_mainLayer, room(gray, 'O', 13));
  UI_WIDGET(ccui_224, ccui_mainLayer, room(gray, 'O', 14));
  UI_WIDGET(ccui_225, ccui_mainLayer, room(gray, 'O', 15));

  // The row letters and the column numbers lie outside their small panels.
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(20, 263).at(-203, 122));
  // The letters repeat the heights of `rowY` in another origin. For A, 238 plus the panel's 122 is
  // 360 in `ccui_win`, and the room's 457 less 97 is 360 too. The other letters were set by hand
  // and agree with their rows to within two units.
  UI_WIDGET(ccui_Label_28, ccui_leftLayer, heading("A", 51, 238));
  UI_WIDGET(ccui_Label_28_0, ccui_leftLayer, heading("B", 51, 209));
  UI_WIDGET(ccui_Label_28_0_1, ccui_leftLayer, heading("C", 51, 180));
  UI_WIDGET(ccui_Label_28_0_1_2, ccui_leftLayer, heading("D", 51, 151));
  UI_WIDGET(ccui_Label_28_0_1_2_3, ccui_leftLayer, heading("E", 51, 122));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4, ccui_leftLayer, heading("F", 51, 92));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4_5, ccui_leftLayer, heading("G", 52, 61));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4_5_6, ccui_leftLayer, heading("H", 52, 31));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4_5_6_7, ccui_leftLayer, heading("I", 52, 2));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4_5_6_7_8, ccui_leftLayer, heading("J", 52, -27));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4_5_6_7_8_0, ccui_leftLayer, heading("K", 52, -57));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4_5_6_7_8_1, ccui_leftLayer, heading("L", 52, -87));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4_5_6_7_8_2, ccui_leftLayer, heading("M", 52, -116));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4_5_6_7_8_3, ccui_leftLayer, heading("N", 51, -143));
  UI_WIDGET(ccui_Label_28_0_1_2_3_4_5_6_7_8_4, ccui_leftLayer, heading("O", 51, -173));

  // The numbers follow `columnX` in the same way: "1" lies at -16 - 100 = -116 in `ccui_win` and
  // column 1 at 59 - 174 = -115. The others stay within three units of their columns. At a height
  // of about 390 they fit between row A at 360 and the title bar, whose lower edge is at 404.
  UI_WIDGET(ccui_topLayer, ccui_win, panel(320, 20).at(-100, 423));
  UI_WIDGET(ccui_Label_92, ccui_topLayer, heading("1", -16, -33));
  UI_WIDGET(ccui_Label_92_0, ccui_topLayer, heading("2", 27, -33));
  UI_WIDGET(ccui_Label_92_0_1, ccui_topLayer, heading("3", 71, -33));
  UI_WIDGET(ccui_Label_92_0_1_2, ccui_topLayer, heading("4", 116, -33));
  UI_WIDGET(ccui_Label_92_0_1_2_3, ccui_topLayer, heading("5", 160, -34));
  UI_WIDGET(ccui_Label_92_0_1_2_3_4, ccui_topLayer, heading("6", 204, -33));
  UI_WIDGET(ccui_Label_92_0_1_2_3_4_5, ccui_topLayer, heading("7", 248, -33));
  // The suffixes of these names do not count the columns, as this one and the next show; go by the
  // text to find the label of a column.
  UI_WIDGET(ccui_Label_92_0_1_2_3_5, ccui_topLayer, heading("8", 292, -33));
  UI_WIDGET(ccui_Label_92_0_1_2_3_4_6, ccui_topLayer, heading("9", 337, -33));
  UI_WIDGET(ccui_Label_92_0_1_2_3_4_5_6, ccui_topLayer, heading("10", 381, -33));
  UI_WIDGET(ccui_Label_92_0_1_2_3_4_5_6_0, ccui_topLayer, heading("11", 424, -34));
  UI_WIDGET(ccui_Label_92_0_1_2_3_4_5_6_1, ccui_topLayer, heading("12", 468, -34));
  UI_WIDGET(ccui_Label_92_0_1_2_3_4_5_6_2, ccui_topLayer, heading("13", 513, -34));
  UI_WIDGET(ccui_Label_92_0_1_2_3_4_5_6_3, ccui_topLayer, heading("14", 556, -34));
  UI_WIDGET(ccui_Label_92_0_1_2_3_4_5_6_3_4, ccui_topLayer, heading("15", 600, -34));

  // The window's title, centred on the title bar. The depth of 1 keeps it above the bar whatever
  // their order of declaration.
  UI_WIDGET(ccui_Label_5, ccui_win, label("探索进度", 18, colour::headingCream).at(181, 420).z(1));
};

}  // namespace ccs_ui
