/*
 * Turns the yield of one decomposition into a popup on the tips layer. The yield is first
 * flattened into a list of gains, then laid out in rows of four inside a window that springs open.
 * The button appears when the spring has ended; pressing it fades the whole node, which then emits
 * CLOSE.
 */
#include "game/modules/breakcard/view/BreakCardResultShow.h"

#include "game/global/Kit.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"

namespace tessarune {

namespace {

using namespace CardParts;

// The window is laid out round its own middle, about which it grows.
constexpr Point WINDOW_CENTER{533, 290};
// The origin is minus half the size (324 = 648 / 2, 183 = 366 / 2), so the node's own zero point
// is the middle of the frame and scaling works from there.
constexpr Rect WINDOW{-324, -183, 648, 366};
constexpr Rect LABEL{-290, -160, 200, 32};
constexpr Point FIRST_GAIN{-240, -78};
constexpr int PER_ROW = 4;
// Four columns 160 apart, starting at -240, end at 240, so a full row is centred in the window.
constexpr Size PITCH{160, 140};
constexpr Rect CAPTION{-78, 46, 156, 30};
// In the coordinates of the whole node, not of the window: the frame ends at 290 + 183 = 473, so
// the button lies below it.
constexpr Point OK_BUTTON{458, 492};

struct Gain {
    std::string picture;
    std::string name;
    int num;
    Rgb color;
};

// Silver and reputation come first, then the items in the order of the yield. Amounts of zero or
// less are left out, so an empty yield gives an empty window.
std::vector<Gain> gainsOf(const protocol::DecomposeYield& yield)
{
    std::vector<Gain> gains;
    if (yield.silver > 0)
        gains.push_back({"icon_yinliang", "银两", yield.silver, WHITE});
    if (yield.reputation > 0)
        gains.push_back({"icon_shengwang", "声望", yield.reputation, GameDefaultTheme::PURPLE_NORNAM});
    for (const auto& [modelId, num] : yield.items) {
        if (modelId <= 0 || num <= 0)
            continue;
        const auto item = SkillUtil::makeSkillVo(modelId);
        gains.push_back({item->icon, item->name, num, GameDefaultTheme::SKILL_QUAILTY_COLOR2(item->quality)});
    }
    return gains;
}

} // namespace

void BreakCardResultShow::pop(const protocol::DecomposeYield& yield)
{
    resources().hold(*this, {"tip_pop", "equipItem", "card_mingge"});
    // An earlier showing may still be fading. Its tween would go on to emit CLOSE for the new
    // content, and the alpha it had reached must be put back to 1.
    cancelTweens(*this);
    disposeChildren();
    setAlpha(1);
    layers().getTipsLayer().addChild(*this);

    // The screen under the veil stays while the window springs open over it and all fades.
    add().setLayer(true);
    add<Veil>(0.8);
    Node& window = place<Node>(WINDOW_CENTER);
    addFrame(window, WINDOW, "tip_pop_di");
    addCentered(window, {0, WINDOW.y}, "tip_pop_title");
    createTf(window, LABEL, "分解获得：", {.color = GameDefaultTheme::COLOR_GOLD, .hAlign = HAlign::Left});
    int index = 0;
    for (const Gain& gain : gainsOf(yield)) {
        Node& cell = window.place<Node>(FIRST_GAIN + gridPlace(index++, PER_ROW, PITCH));
        addCentered(cell, {}, gain.picture);
        createTf(cell, CAPTION, fmt::format("{}*{}", gain.name, gain.num), {.color = gain.color});
    }

    window.setScale(0.5);
    tween(window, 1s).scaleTo(1).ease(Ease::OutElastic).onComplete([this] {
        makeSingleBtn(*this, OK_BUTTON, {.label = "确定"}, [this] { fadeOut(); });
    });
}

void BreakCardResultShow::fadeOut()
{
    // A second press during the fade does nothing, so one fade emits CLOSE once.
    if (!isTweening(*this))
        tween(*this, 0.3s).fadeTo(0).onComplete([this] { emit(events::CLOSE); });
}

} // namespace tessarune
