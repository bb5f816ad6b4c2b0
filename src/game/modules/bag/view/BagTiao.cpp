/*
 * Shows one bag item, with a button for using it. The shadow and the button are made once, while
 * the icon and texts are rebuilt on each update.
 */
#include "game/modules/bag/view/BagTiao.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/mainui/model/HubButtons.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/EquipIcon.h"
#include "protocol/workshop.h"

namespace tessarune {

namespace {

using namespace CardParts;

// The text boxes share this centre line: 30 + 185 / 2, 20 + 205 / 2 and 18 + 209 / 2 all give
// 122.5.
constexpr double MIDDLE = 122.5;
constexpr Rect NAME{30, 16, 185, 40};
constexpr Point ICON_CENTER{MIDDLE, 116};
constexpr Point SHADOW_CENTER{MIDDLE, 162};
constexpr Point STARS_CENTER{MIDDLE, 188};
constexpr Rect COUNT{20, 218, 205, 32};
constexpr Rect DESCRIPTION{18, 256, 209, 108};
constexpr Point USE_BUTTON{47.5, 374};

} // namespace

BagTiao::BagTiao()
{
    addCentered(*this, SHADOW_CENTER, "icon_shadow");
    // Holds what update throws away. The button stays outside it, so pointers to the button
    // outlive an update.
    content_ = &add();
    // Reads uid_ at the press, so a reused cell opens the item it shows now.
    useButton_ =
        &makeSingleBtn(*this, USE_BUTTON, {.skin = "button_2_normal", .label = "使用", .fontsize = 22},
                       [this] { connection().send(protocol::OpenBox{uid_}); });
}

void BagTiao::update(const std::shared_ptr<SkillVo>& item)
{
    uid_ = item->id;
    Node& content = *content_;
    content.disposeChildren();
    createTf(content, NAME, item->name,
             {.size = 26, .color = GameDefaultTheme::SKILL_QUAILTY_COLOR2(item->quality), .isFilter = true});
    auto& icon = content.add<EquipIcon>();
    icon.reset(item);
    icon.setCanPopTip(true);
    icon.centerAt(ICON_CENTER);
    addQualityStars(content, STARS_CENTER, item->quality);
    createTf(content, COUNT, "数量：" + getFont(item->getItemNum(), 22, "#00fafd"));
    createTf(
        content, DESCRIPTION.inflated(-10), item->desc,
        {.size = 20, .color = GameDefaultTheme::COLOR_GRADE, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
    // Set on every update, because a reused cell may change from a box to a material.
    useButton_->setVisible(item->cardType == Constants::CARD_BOX);
}

} // namespace tessarune
