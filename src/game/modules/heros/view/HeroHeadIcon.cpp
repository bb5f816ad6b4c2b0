/*
 * Shows a hero's head as three layers: ground, head and frame. The overloads that take a role or a
 * table row reduce it to a picture id and a quality index and pass these to the last
 * `showModel()`, which builds the layers on the first call and only changes their pictures
 * afterwards.
 */
#include "game/modules/heros/view/HeroHeadIcon.h"

#include "core/utils/StaticTable.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/ChipBadge.h"
#include "game/global/ui/Icon.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {

namespace {

struct Skin {
    std::string_view ground;
    std::string_view frame;
};

constexpr Skin BLUE{"head_bg_blue", "head_kuang_blue"};
constexpr Skin PURPLE{"head_bg_purple", "head_kuang_purple"};
constexpr Skin ORANGE{"head_bg_orange", "head_kuang_orange"};
constexpr Skin RED{"head_bg_red", "head_kuang_red"};
// Indexed by quality index: 0 to 3 are blue, 4 purple, 5 and 6 orange, 7 red. A hero of quality 3
// at grade 20 has index 3 + 2 = 5 and so is orange.
constexpr Skin SKINS[] = {BLUE, BLUE, BLUE, BLUE, PURPLE, ORANGE, ORANGE, RED};
/// Names no picture, and so shows the placeholder.
constexpr Skin UNKNOWN{"head_bg_", "head_kuang_"};

} // namespace

void HeroHeadIcon::showRole(const RoleVo& role)
{
    showModel(std::to_string(role.headIcon), role.getShowQuality());
}

void HeroHeadIcon::showModel(const StaticRow& hero)
{
    showModel(hero.text("smallIcon"), hero.integer("quality"));
}

void HeroHeadIcon::showModel(std::string_view headId, int qualityIndex)
{
    if (isDisposed())
        return;
    // The order of adding is the drawing order: the head lies over the ground and under the frame.
    if (!ground_) {
        resources().hold(*this, "head_icon_bg");
        ground_ = &add<Icon>();
        head_ = &add<Image>();
        frame_ = &add<Icon>();
    }

    const Skin skin = qualityIndex >= 0 && qualityIndex < std::ssize(SKINS) ? SKINS[qualityIndex] : UNKNOWN;
    ground_->reset(skin.ground);
    frame_->reset(skin.frame);
    // From "head_icons" when a screen has loaded that atlas, else the head's own small picture.
    head_->setTexture(resources().getPicture(headId));
    // Centring comes after the pictures are set, because their sizes decide where the centres lie.
    ground_->centerAt(frame_->bounds().center());
    head_->centerAt(frame_->bounds().center());
}

// Does nothing before the first `showModel()`, and the request is not remembered, so call it after
// feeding the icon. The badge is created at the first `true`; later calls only show or hide it.
void HeroHeadIcon::isChip(bool chip)
{
    if (isDisposed() || !ground_)
        return;
    if (chip && !badge_)
        badge_ = addChipBadge(*this, ground_->x() + ground_->width());
    if (badge_)
        badge_->setVisible(chip);
}

} // namespace tessarune
