#pragma once

#include "ccs_ui/theme/colours.h"
#include "ccs_ui/theme/frames.h"

/// The button looks that recur: the normal, pressed and disabled frames, and the usual caption.
namespace ccs_ui::look {

using ui::ButtonLook;

// Captioned buttons. The standard one is 118 wide, the others as their names say; "second" is the second colour.
inline constexpr ButtonLook standard{"com_118_btn1.png", "com_118_btn2.png", "com_118_btn3.png", 20, colour::captionGold};
inline constexpr ButtonLook second{"com_118_btn4.png", "com_118_btn5.png", "com_118_btn3.png", 20, colour::captionRose};
inline constexpr ButtonLook third{"com_118_btn6.png", "com_118_btn7.png", "com_118_btn7.png", 20, colour::captionGold};
inline constexpr ButtonLook button82{"com_82_btn1.png", "com_82_btn2.png", "com_82_btn3.png", 20, colour::captionGold};
inline constexpr ButtonLook button106{"com_106_btn1.png", "com_106_btn2.png", "com_106_btn3.png", 20, colour::captionGold};
inline constexpr ButtonLook second106{"com_106_btn4.png", "com_106_btn5.png", "com_106_btn3.png", 20, colour::captionRose};
inline constexpr ButtonLook button137{"com_137_btn1.png", "com_137_btn2.png", "com_137_btn3.png", 20, colour::captionGold};
inline constexpr ButtonLook second137{"com_137_btn4.png", "com_137_btn5.png", "com_137_btn3.png", 20, colour::captionRose};
inline constexpr ButtonLook plain{"com_btnStyle1N.png", "com_btnStyle1P.png", "com_btnStyle1D.png", 20, colour::white};
/// The plain button greyed out when disabled.
inline constexpr ButtonLook plainGreyed{"com_btnStyle1N.png", "com_btnStyle1P.png", "com_btnStyle1PG.png", 20, colour::captionLight};
/// The wide plain button; it does not light up while it is pressed.
inline constexpr ButtonLook plainWide{"com_btnStyle2N.png", "com_btnStyle2N.png", "com_btnStyle2NG.png", 20, colour::captionLight};

// Tabs. The owner marks the chosen one by disabling it; a steady tab does not light up while it is pressed.
inline constexpr ButtonLook tab{"com_label2.png", "com_label1.png", "com_label1.png", 20, colour::captionTab};
inline constexpr ButtonLook steadyTab{"com_label2.png", "com_label2.png", "com_label1.png", 20, colour::captionTab};

// Buttons without a caption
inline constexpr ButtonLook close{frame::close};
inline constexpr ButtonLook closeInAllStates{frame::close, frame::close, frame::close};
inline constexpr ButtonLook help{"com_helpBtn1.png", "com_helpBtn2.png", "com_helpBtn3.png"};
inline constexpr ButtonLook plus{"com_addBtn2.png", "com_addBtn1.png", "com_addBtn3.png"};
inline constexpr ButtonLook minus{"com_reduceBtn2.png", "com_reduceBtn1.png", "com_reduceBtn3.png"};
inline constexpr ButtonLook pageArrow{"com_arrow4.png", "com_arrow4.png", "com_arrow5.png"};
inline constexpr ButtonLook itemWay{"com_ItemWay2.png", "com_ItemWay2.png"};
/// The item-way button with its normal frame only.
inline constexpr ButtonLook itemWayNormal{"com_ItemWay2.png"};
inline constexpr ButtonLook darkClose{"com_closeBtn2.png"};
/// The round help button, the same in every state.
inline constexpr ButtonLook roundHelp{"mainBtn1.png", "mainBtn1.png", "mainBtn1.png"};
inline constexpr ButtonLook activate{"com_activeBtn.png"};

inline constexpr ui::CheckBoxLook tick{"com_checkBox.png", "com_check1.png"};

}  // namespace ccs_ui::look
