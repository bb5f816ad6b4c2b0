/*
 * Builds and refreshes a currency bar made of a ground, an icon and an amount. The first `update`
 * creates the three children and later ones resize and move the same children, so `ground_`
 * doubles as the sign that they exist. Both paths end in setting the amount's text. `offx` shifts
 * the icon and the amount without touching their sizes.
 */
#include "game/global/ui/YuanbaoTiao.h"

#include "game/global/ui/Icon.h"
#include "game/global/ui/ScaleIcon.h"
#include "game/global/utils/CommonUtil.h"
#include "platform/text/TextField.h"

namespace tessarune {

namespace {

constexpr Rect GROUND_GRID{10, 9, 16, 15};
constexpr double ICON_X = 11;
constexpr double TEXT_X = 48;
constexpr double FIRST_TEXT_MARGIN = 30;
constexpr double TEXT_GAP = 3;

// Middle of the bar, one point lower: an icon 29 high in a bar of 37 gets (37 - 29) / 2 + 1 = 5.
double iconY(const Icon& icon, double barHeight)
{
    return (barHeight - icon.height()) / 2 + 1;
}

} // namespace

void YuanbaoTiao::update(std::int64_t amount, double width, double height, std::string_view icon,
                         double iconOffsetY, double textOffsetX)
{
    if (isDisposed())
        return;
    if (ground_)
        rearrange({width, height}, icon, textOffsetX);
    else
        build({width, height}, icon, iconOffsetY, textOffsetX);
    amount_->setText(isFormat_ ? CommonUtil::moneyFormat(amount) : std::to_string(amount));
}

void YuanbaoTiao::offx(double x)
{
    // The children are null until the first `update`, so an earlier call has no effect.
    if (isDisposed() || !ground_)
        return;
    icon_->setX(x);
    amount_->setX(x + icon_->width() + TEXT_GAP);
}

void YuanbaoTiao::build(Size size, std::string_view icon, double iconOffsetY, double textOffsetX)
{
    ground_ = &add<ScaleIcon>("panel_text_di", GROUND_GRID, size.width, size.height);
    icon_ = &add<Icon>(icon);
    icon_->setPosition(ICON_X, iconY(*icon_, size.height) + iconOffsetY);
    amount_ = &place<TextField>({TEXT_X + textOffsetX, 0}, size.width - FIRST_TEXT_MARGIN, size.height);
    amount_->setVAlign(VAlign::Center);
    amount_->setWordWrap(false);
}

void YuanbaoTiao::rearrange(Size size, std::string_view icon, double textOffsetX)
{
    // This icon gets fixed heights for itself and its text instead of the computed middle.
    const bool isPoints = icon == "item_jifen";
    ground_->setSize(size.width, size.height);
    // The new picture must be in place before its height and width are read for the positions
    // below.
    icon_->reset(icon);
    icon_->setY(isPoints ? -2 : iconY(*icon_, size.height));
    amount_->setSize(size.width - TEXT_X, size.height);
    amount_->setPosition(icon_->x() + icon_->width() + TEXT_GAP + textOffsetX, isPoints ? 1 : 0);
}

} // namespace tessarune
