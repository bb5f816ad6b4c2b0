/*
 * Draws a reward's picture, alone or with a text below it.
 */
#include "game/modules/reward/view/RewardIcon.h"

#include "game/global/Kit.h"
#include "game/modules/reward/model/RewardEntry.h"

namespace tessarune {

RewardIcon::RewardIcon(const RewardEntry& entry)
{
    if (!entry.atlas.empty())
        resources().hold(*this, entry.atlas);
    reset(entry.icon);
    // Only the height is tested, and nothing is enlarged: a picture 176 high is halved, one 60
    // high keeps its size.
    if (height() > SIZE)
        setScale(SIZE / height());
}

LabelledReward::LabelledReward(const RewardEntry& entry, std::string label, const Look& look)
{
    Node& picture = add<RewardIcon>(entry);
    picture.centerAt({});
    // Measured after the icon's constructor has scaled it, so the text follows the drawn edge.
    pictureSize_ = picture.size();
    createTf(*this, {-look.width / 2, pictureSize_.height / 2 + look.gap, look.width, look.fontSize + 8},
             std::move(label), {.size = look.fontSize, .color = entry.color, .isFilter = true});
}

} // namespace tessarune
