/*
 * Shows a dimmed popup with contact details read from an embedded XML, and takes it down again.
 * `popup_` doubles as the open flag, and the display stage's touch state follows it: off once the
 * popup is built, on again when it is disposed.
 */
#include "game/modules/setting/view/GmInfo.h"

#include "game/global/Kit.h"
#include "game/global/common/EmbedAsset.h"
#include "game/global/ui/F9GrideScaleBitmap.h"
#include "platform/controls/SelectableText.h"
#include "platform/display/Stage.h"

namespace tessarune {
namespace {

// In design points.
constexpr Size BOX{400, 270};
constexpr double INSET = 10;
constexpr int FONT_SIZE = 24;

std::string contactText()
{
    const Xml contact = EmbedAsset::INITIALIZEINFO_XML().child("contact");
    return fmt::format("游戏QQ群：{}\n\nGM 邮箱 ：{}\n\n游戏微博 ：{}", contact.attribute("group"),
                       contact.attribute("mail"), contact.attribute("microblog"));
}

} // namespace

void GmInfo::show()
{
    if (popup_)
        return;
    Stage& stage = globals().getNativeStage();
    popup_ = stage.add();
    popup_->add<Quad>(stage.stageWidth(), stage.stageHeight(), BLACK, 0.4).onTap(*popup_, [this] { hide(); });

    Node& box = popup_->add();
    box.add<F9GrideScaleBitmap>(resources().getPicture("little_tishi"), Rect(23, 24, 1, 1))
        .setSize(BOX.width, BOX.height);
    // An inset of 10 on each side leaves the text 380 by 250 of the 400 by 270 box.
    box.place<SelectableText>({INSET, INSET}, BOX.width - 2 * INSET, BOX.height - 2 * INSET, contactText(),
                              TextFormat{.size = FONT_SIZE})
        .setVAlign(VAlign::Center);
    // The box is laid out in design points but lies on the native stage, so it needs the game's
    // scale before it is centred.
    box.setScale(config().gameScale());
    box.centerAt({stage.stageWidth() / 2, stage.stageHeight() / 2});

    globals().getDisplayStage().setTouchable(false);
}

void GmInfo::hide()
{
    // The settings panel calls this on disposal whether or not the popup is open; touches are
    // turned back on only if there was a popup to close.
    if (!popup_)
        return;
    popup_.dispose();
    globals().getDisplayStage().setTouchable(true);
}

} // namespace tessarune
