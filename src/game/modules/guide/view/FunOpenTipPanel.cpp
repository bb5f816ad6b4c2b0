#include "game/modules/guide/view/FunOpenTipPanel.h"

#include "game/global/Kit.h"
#include "game/modules/mainui/model/FunLevelUtil.h"

namespace tessarune {

namespace {

constexpr double VEIL_ALPHA = 0.5;
constexpr Point CENTER = SCREEN.center();
/// Below the banner of the new total power, which comes with the same level-up.
constexpr Rect TITLE_BOX{CENTER.x - 150, CENTER.y - 112, 300, 36};
constexpr Rect NAME_BOX{CENTER.x - 150, CENTER.y + 62, 300, 36};
constexpr Point BUTTON_CENTER{CENTER.x, CENTER.y + 136};

} // namespace

void FunOpenTipPanel::setup(const FunLevelEntry& entry)
{
    cmd_ = entry.cmd;
    // These stay loaded when the notice closes: the screens that it leads to draw from them.
    resources().makeTexture("ui_tip");
    resources().makeTexture(entry.altas);

    add<Veil>(VEIL_ALPHA);
    add<Icon>("tip_di").centerAt(CENTER);
    createTf(*this, TITLE_BOX, "新功能开启", {.size = 26, .isFilter = true});
    add<Icon>(entry.icon).centerAt(CENTER);
    createTf(*this, NAME_BOX, std::string(entry.name),
             {.size = 26, .color = GameDefaultTheme::YELLOW_NORMAL, .isFilter = true});

    makeSingleBtn(*this, {}, {.label = "前往"}, [this] { emit(events::CLOSE); }).centerAt(BUTTON_CENTER);
}

} // namespace tessarune
