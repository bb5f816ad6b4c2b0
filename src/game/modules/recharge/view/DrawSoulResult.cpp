/*
 * Turns the souls of a draw into reward entries, shows them in a row and fades out before it asks
 * to be closed.
 */
#include "game/modules/recharge/view/DrawSoulResult.h"

#include "game/global/Kit.h"
#include "game/modules/recharge/Notifications.h"

namespace tessarune {

namespace {

constexpr double SPACING = 140;

struct SoulLook {
    const char* icon;
    const char* name;
    Rgb color;
};

// The order is the rule: soul type 1 is the first row, so type 2 reads SOULS[1], the blue one.
constexpr SoulLook SOULS[] = {{"hun_green", "绿魂", GameDefaultTheme::GREEN_NORAML},
                              {"hun_blue", "蓝魂", GameDefaultTheme::BLUE_NORNAM},
                              {"hun_purple", "紫魂", GameDefaultTheme::PURPLE_NORNAM},
                              {"hun_orange", "橙魂", GameDefaultTheme::ORANGE_NORNAM}};

} // namespace

std::vector<RewardEntry> DrawSoulResult::entriesOf(const std::vector<DrawnSouls>& souls)
{
    std::vector<RewardEntry> entries;
    for (const DrawnSouls& drawn : souls) {
        // Must precede the lookup, since type 0 would read SOULS[-1] and type 5 would read past
        // the end.
        if (drawn.num <= 0 || drawn.type < 1 || drawn.type > std::ssize(SOULS))
            continue;
        const SoulLook& look = SOULS[drawn.type - 1];
        entries.push_back({look.icon, look.name, drawn.num, look.color, "icon_hun"});
    }
    return entries;
}

void DrawSoulResult::setup(const std::vector<RewardEntry>& entries)
{
    // With the fade of 0.3 s in onPresented() this adds up to one second.
    presentRow(entries, SPACING, 0.7s);
}

Node& DrawSoulResult::layer() const
{
    return layers().getPopUiLayer();
}

void DrawSoulResult::onPresented()
{
    // CLOSE waits for the end of the fade, which an earlier one could cut short.
    tween(*this, 0.3s).fadeTo(0).onComplete([this] { emit(events::CLOSE); });
}

} // namespace tessarune
