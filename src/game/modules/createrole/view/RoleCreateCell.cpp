/*
 * Builds a leader's card as a stack of pictures and switches it between its chosen and dimmed
 * looks. The order of the calls in the constructor is the order from back to front: background,
 * portrait, shade, frame, name plate, camp ring, selection mark. All parts are made once, and
 * `setIsSelected` only changes their visibility or alpha.
 */
#include "game/modules/createrole/view/RoleCreateCell.h"

#include "game/global/common/Constants.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/TextFieldUtil.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

#include <fmt/format.h>

namespace tessarune {

namespace {

constexpr Point BACK_POSITION{4, 4};
constexpr double WINDOW_INSET = 2;
constexpr double PORTRAIT_SCALE = 0.84;
constexpr Rect NAME_PLATE{62, 252, 136, 36};
constexpr Rect RING{0, 226, 78, 78};
constexpr double SHADE_ALPHA = 0.45;
constexpr double PLAIN_CAMP_ALPHA = 0.7;

/// A camp that no leader has names a ring that no picture draws, so it shows as a missing picture.
std::string ringOf(int camp)
{
    constexpr const char* RINGS[] = {"quan_blue", "quan_red", "quan_yellow", "quan_purple"};
    // Camps count from 1, so camp 1 takes `RINGS[0]`, "quan_blue", while camp 5 is out of range
    // and gives "quan_5".
    return camp >= 1 && camp <= std::ssize(RINGS) ? RINGS[camp - 1] : fmt::format("quan_{}", camp);
}

} // namespace

RoleCreateCell::RoleCreateCell(const Leader& leader) : data(leader)
{
    setTouchable(false);
    addPicture();
    kuang = &add<Icon>("create_kuang");
    addNamePlate();
    addCamp();
    selection_ = &add<Icon>("kuang_select");
    selection_->centerAt(kuang->bounds().center());
    // The card is in neither look yet, since the name plate and ring still show; the owner must
    // call `setIsSelected` before revealing it.
    selection_->setVisible(false);
}

void RoleCreateCell::addPicture()
{
    di = &place<Icon>(BACK_POSITION, "create_kuang_di");
    // Shared by the clip and the shade, so that the dimming covers just the area in which the
    // portrait can show.
    const Rect area = di->bounds().inflated(-WINDOW_INSET);

    Node& window = add();
    window.setClip(area);
    auto& portrait = window.place<Icon>(area.origin(), data.image);
    // Scaled before it is centred, so that the centring works with the final width.
    portrait.setScale(PORTRAIT_SCALE);
    portrait.centerX(area.center().x);

    shade_ = &place<Quad>(area.origin(), area.width, area.height, BLACK, SHADE_ALPHA);
    shade_->setVisible(false);
}

void RoleCreateCell::addNamePlate()
{
    namePlate_ = &add();
    namePlate_->place<Icon>(NAME_PLATE.origin(), "zi_di");
    TextFieldUtil::createTf(*namePlate_, NAME_PLATE, data.name, {.isFilter = true});
}

void RoleCreateCell::addCamp()
{
    ring_ = &place<Icon>(RING.origin(), ringOf(data.camp));
    campName_ =
        &TextFieldUtil::createTf(*this, RING, Constants::getCamp(data.camp), {.size = 28, .isFilter = true});
}

void RoleCreateCell::setIsSelected(bool isSelected)
{
    shade_->setVisible(!isSelected);
    for (Node* mark : {namePlate_, ring_, selection_})
        mark->setVisible(isSelected);
    // The camp's name remains on a dimmed card, fainter and without its ring.
    campName_->setAlpha(isSelected ? 1 : PLAIN_CAMP_ALPHA);
}

} // namespace tessarune
