/*
 * Builds the defeat window: a text area for the gains and a grid of shortcut buttons. The
 * constructor lays out everything but the gains, which showGet fills in from the result. A pressed
 * shortcut is only emitted as SELECT with a notification name; ResultPanel listens, closes the
 * battle and then sends that notification.
 */
#include "game/modules/fightend/view/ResultFailPanel.h"

#include "game/global/Kit.h"
#include "game/modules/equip/Notifications.h"
#include "game/modules/fightend/model/FightResult.h"
#include "game/modules/fightset/Notifications.h"
#include "game/modules/jiuguan/Notifications.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/skill/Notifications.h"

namespace tessarune {

namespace {

constexpr Rect WINDOW{0, 105, 820, 428};
constexpr double TITLE_CENTER_Y = 62;
constexpr Rect GAINS_HEADING{44, 140, 240, 34};
constexpr Rect GAINS_BOX{60, 178, 700, 88};
constexpr Rect SHORTCUTS_HEADING{44, 278, 240, 34};
constexpr Point FIRST_BUTTON{87, 328};
constexpr Size BUTTON_PITCH{250, 110};
constexpr int PER_ROW = 3;

struct Shortcut {
    const char* label;
    std::string_view notification;
    /// The feature that must be open, if any.
    std::string_view feature = {};
};

// The buttons follow this order, row by row.
constexpr Shortcut SHORTCUTS[] = {
    {"战斗布阵", fightset::SHOW.name},
    {"强化装备", equip::SHOW.name},
    {"招募伙伴", jiuguan::SHOW_JIUGUAN.name},
    {"人物升级", roleinfo::SHOW_ROLEINFO.name},
    {"命格卡牌", skill::SHOW_MING_CARD_PANEL.name, FunLevelUtil::FUN_MINGGE},
};

// An amount of zero or less drops its gap as well. Without silver the line break goes too, and the
// reputation follows the gold on the first line.
std::string gainText(std::string_view name, int amount, const char* color, std::string_view gap)
{
    return amount > 0 ? getFont(fmt::format("{}{}{}", name, amount, gap), 22, color) : "";
}

} // namespace

ResultFailPanel::ResultFailPanel()
{
    place<ScaleIcon>(WINDOW.origin(), "panel_window", WINDOW.width, WINDOW.height);
    add<Icon>("fight_fail").centerAt({WINDOW.center().x, TITLE_CENTER_Y});

    const TextOptions heading{.size = 24, .color = 0xFFE9A8, .hAlign = HAlign::Left};
    createTf(*this, GAINS_HEADING, "战斗获得：", heading);
    gains_ = &createTf(*this, GAINS_BOX, "", {.hAlign = HAlign::Left});
    createTf(*this, SHORTCUTS_HEADING, "提升战斗力：", heading);
    addShortcuts();
}

void ResultFailPanel::addShortcuts()
{
    // Counts only the buttons made, so a closed feature leaves no hole. With all five open the
    // last has index 4: row 1, column 1, corner (337, 438).
    int index = 0;
    for (const Shortcut& shortcut : SHORTCUTS) {
        if (!FunLevelUtil::isFunOpen(shortcut.feature, false))
            continue;
        const auto [row, column] = std::div(index++, PER_ROW);
        const Point corner = FIRST_BUTTON + Point{column * BUTTON_PITCH.width, row * BUTTON_PITCH.height};
        // The button keeps a reference to its entry, which stays valid because SHORTCUTS has
        // static storage.
        makeSingleBtn(*this, corner, {.label = shortcut.label, .fontsize = 24},
                      [this, &shortcut] { emit(SELECT, shortcut.notification); });
    }
}

void ResultFailPanel::showGet(const FightResult& result)
{
    const std::string gains = gainText("元宝×", result.gold, "#ffff00", "       ") +
                              gainText("银两×", result.silver, "#ffffff", "\n") +
                              gainText("声望×", result.reputation, "#cd5dd4", "     ") +
                              gainText("灵气×", result.lingQi, "#00ff00", "\n");
    // Replaces the whole text; a defeat that brought nothing leaves it empty.
    gains_->setText(gains);
}

} // namespace tessarune
