/*
 * Builds the details window once, as a veil, three frames and an empty content node, and
 * afterwards refills only that node. A call to show clears it and picks the layout for equipment
 * or for bag items; both go through showPicture and fill, so they differ only in the texts they
 * pass. Touches are heard after a delay, and the first to end outside the margin around the frame
 * fades the window and then emits CLOSE.
 */
#include "game/modules/equip/view/EquipTip.h"

#include "game/global/Kit.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/heros/view/StarTiao.h"
#include "game/modules/mainui/model/HubButtons.h"
#include "game/modules/roleinfo/model/RoleAssociateManager.h"
#include "game/modules/roleinfo/model/RoleAssociateVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"

namespace tessarune {

namespace {

using namespace CardParts;

constexpr Rect FRAME{263, 90, 540, 470};
// Spans x 248 to 818 and y 10 to 590 around a frame of x 263 to 803 and y 90 to 560, so a touch
// just off the frame's edge does not close the window.
constexpr Rect KEEP_OPEN{FRAME.x - 15, FRAME.y - 80, FRAME.width + 30, FRAME.height + 110};
constexpr Rect UPPER_BOX{297, 112, 472, 218};
constexpr Point ICON_CENTER{397, 208};
constexpr double STARS_Y = 274;
constexpr Rect NAME{518, 120, 250, 42};
constexpr Rect GRADE{518, 166, 250, 30};
constexpr Rect LEVEL{518, 198, 250, 30};
constexpr Rect PROPERTIES{518, 234, 250, 96};
constexpr Rect STORY_BOX{297, 338, 472, 186};
constexpr Seconds DEAF_TIME = 0.7s;

std::string bondLines(int modelId)
{
    std::string lines;
    for (const RoleAssociateVo& bond : dataProxy().associateManager().getEquipAsscoArr(modelId))
        lines += bond.getheroName() + "，" + bond.getPropDescStr() + "<br>";
    return lines.empty() ? "无" : lines;
}

} // namespace

EquipTip::EquipTip()
{
    resources().hold(*this, {"ui_equip_tips", "equipItem"});
    add<Veil>(0.8);
    addFrame(*this, FRAME, "panel_window");
    addFrame(*this, UPPER_BOX, "panel_heidi");
    addFrame(*this, STORY_BOX, "panel_heidi");
    content_ = &add();
    // Until this delay has run there is no touch handler, so a touch that ends within the first
    // 0.7 seconds cannot close the window.
    delayCall(*this, DEAF_TIME, [this] {
        listening_ = on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
    });
}

void EquipTip::show(const SkillVo& record)
{
    // The veil and frames are siblings of content_, so they survive this; a record of neither kind
    // then leaves the frames bare.
    content_->disposeChildren();
    if (record.isEquipType())
        showEquip(record);
    else if (record.isBagItem())
        showItem(record);
}

void EquipTip::showEquip(const SkillVo& piece)
{
    showPicture(piece);
    fill(SkillUtil::getEquipNameStr(piece, true, 28), fmt::format("品阶：{}阶", piece.equipGradeLevel()),
         fmt::format("等级：{}级", piece.equipStrengthLevel), SkillUtil::getSkillPropStr(piece),
         "武将羁绊：<br>" + bondLines(piece.model()));
}

void EquipTip::showItem(const SkillVo& item)
{
    showPicture(item);
    // Grade, level and type are fixed texts here; the name, quality and description come from the
    // record.
    fill(qualityText(item.name, 28, item.quality), "品阶：0", "等级：1", "类型：材料",
         "物品描述：<br>" + item.desc);
}

void EquipTip::showPicture(const SkillVo& record)
{
    addCentered(*content_, ICON_CENTER, record.icon, 1.2);
    auto& stars = content_->add<StarTiao>(record.quality);
    stars.setPosition(ICON_CENTER.x - stars.getStarWidth() / 2, STARS_Y);
}

void EquipTip::fill(std::string name, std::string grade, std::string level, std::string properties,
                    std::string story)
{
    constexpr TextOptions LINE{.hAlign = HAlign::Left};
    constexpr TextOptions BLOCK{.hAlign = HAlign::Left, .vAlign = VAlign::Top};
    createTf(*content_, NAME, std::move(name), LINE);
    createTf(*content_, GRADE, std::move(grade), LINE);
    createTf(*content_, LEVEL, std::move(level), LINE);
    createTf(*content_, PROPERTIES, std::move(properties), BLOCK);
    createTf(*content_, STORY_BOX.inflated(-14), std::move(story), BLOCK)
        .setColor(GameDefaultTheme::COLOR_GRADE);
}

void EquipTip::onTouch(const Touch& touch)
{
    if (!touch.ended() || KEEP_OPEN.contains(touch.position))
        return;
    // Cancelled before the fade starts, since another touch during those 0.3 seconds would begin a
    // second fade and emit CLOSE again.
    listening_.cancel();
    tween(*this, 0.3s).fadeTo(0).onComplete([this] { emit(events::CLOSE); });
}

} // namespace tessarune
