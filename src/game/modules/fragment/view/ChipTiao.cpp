/*
 * Draws one stack of fragments as a tablet and holds two rules that other fragment views share:
 * how progress is worded and when combining may be requested. Derived classes call `fill` first
 * and `addButton` after it, since `fill` disposes of all children, an earlier button included.
 */
#include "game/modules/fragment/view/ChipTiao.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "protocol/fragments.h"

namespace tessarune {

namespace {

constexpr Point PICTURE_CENTER{92.5, 100};
constexpr Rect NAME{10, 188, 165, 32};
constexpr Rect PROPERTIES{14, 220, 157, 74};
constexpr Rect PROGRESS{14, 294, 157, 30};
constexpr Point BUTTON{24.5, 327};

} // namespace

// 3 of 5 gives a plain "3/5", while 5 of 5 or 7 of 5 is wrapped in green font markup, so the field
// that shows it must interpret markup.
std::string ChipTiao::progressText(const FragmentVo& chip)
{
    const std::string count = fmt::format("{}/{}", chip.value, chip.max);
    return "进度：" + (chip.value >= chip.max ? getFont(count, 22, "#00ff00") : count);
}

// The request names the stack by `id`, not by `model`. A count equal to `max` is enough, and the
// local record is left unchanged.
void ChipTiao::combine(const FragmentVo& chip)
{
    if (chip.value < chip.max)
        simpleTip("碎片数量不足！");
    else
        connection().send(protocol::CombineFragments{chip.id});
}

ChipTiao::ChipTiao(bool onTablet) : onTablet_(onTablet)
{
    resources().hold(*this, "ui_chip");
}

void ChipTiao::fill(const FragmentVo& chip, const std::shared_ptr<Node>& picture, const std::string& name,
                    std::string properties)
{
    disposeChildren();
    if (onTablet_)
        add<Icon>("chip_tiao_bg");
    addChild(picture).centerAt(PICTURE_CENTER);
    // The name is drawn as plain text on one line, so its quality colour comes from the options
    // and not from a tag.
    createTf(*this, NAME, name + "*碎片",
             {.color = GameDefaultTheme::SKILL_QUAILTY_COLOR2(chip.quality), .isHtml = false})
        .setWordWrap(false);
    createTf(*this, PROPERTIES, std::move(properties), {.color = GameDefaultTheme::PROP_COLOR});
    createTf(*this, PROGRESS, progressText(chip));
}

void ChipTiao::addButton(std::string label, std::function<void()> onTap)
{
    makeSingleBtn(*this, BUTTON, {.skin = "btnOrange", .label = std::move(label)}, std::move(onTap));
}

} // namespace tessarune
