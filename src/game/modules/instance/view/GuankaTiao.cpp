/*
 * Draws one stage as a tile and turns a press of its button into a request to fight. The
 * constructor builds the parts once and places them by the size of the background; `reset` then
 * fills them for a stage, and may do so again for another. The test of stamina and daily limit is
 * static, because the sweep in the detail panel uses it as well.
 */
#include "game/modules/instance/view/GuankaTiao.h"

#include "game/global/Kit.h"
#include "game/modules/instance/Notifications.h"
#include "game/modules/instance/model/GuankaVo.h"
#include "game/modules/mainui/Notifications.h"

namespace tessarune {

namespace {

constexpr Rect NAME_COLUMN{56, 14, 32, 256};
constexpr Point FIRST_STAR{10, 16};
constexpr double STAR_STEP = 36;
constexpr double BUTTON_ABOVE_BOTTOM = 10;
constexpr double PRESSED_ALPHA = 0.45;

} // namespace

GuankaTiao::GuankaTiao(std::string_view buttonSkin)
{
    di = &add<Icon>("guanka_di_2");
    const Rect face = di->bounds();
    setPressedOverlay(add<ScaleIcon>("guanka_cell_di", face.width, face.height));
    // The overlay is the last child only until the next one is added, so this line has to stay
    // right behind it.
    children().back()->setAlpha(PRESSED_ALPHA);

    tfName = &createTf(*this, NAME_COLUMN, {}, {.size = 26, .vAlign = VAlign::Top, .isFilter = true});
    for (int index = 0; index < GuankaVo::FULL_STARS; ++index)
        starArr_.push_back(&place<Icon>(FIRST_STAR + Point(0, STAR_STEP * index), "star_guanka"));

    btn = &makeIconBtn(*this, {}, buttonSkin, [this] { onButton(); });
    // The button is centred and kept 10 above the lower edge, which needs its own size, so it is
    // placed after it is made.
    btn->setPosition((face.width - btn->width()) / 2, face.height - BUTTON_ABOVE_BOTTOM - btn->height());
}

void GuankaTiao::reset(const std::shared_ptr<GuankaVo>& vo)
{
    guankaVo = vo;
    // The elite flag matters only for icon 1; with another value both kinds of stage share the
    // plain tile.
    di->reset(vo->defaultIcon != 1 ? "guanka_di_2" : vo->isElite ? "guanka_di_3" : "guanka_di_1");
    tfName->setText(vo->getGuankaName());
    updateStar();
}

void GuankaTiao::updateStar()
{
    // A stage with 2 stars shows the first two; 0 and the unreported -1 both show none.
    for (int index = 0; index < std::ssize(starArr_); ++index)
        starArr_[index]->setVisible(index < guankaVo->stars);
}

void GuankaTiao::setLit(bool lit)
{
    if (lit) {
        btn->showRoundLight("huan_btn_light", {1, -4}, {0.91, 0.91});
        btn->showWhiteLight("btnLight3", 0.99);
    } else {
        btn->hideRoundLight();
        btn->hideWhiteLight();
    }
}

bool GuankaTiao::isOnControl(Point point) const
{
    return btn->stageBounds().contains(point);
}

bool GuankaTiao::checkCanFight(const GuankaVo& stage)
{
    // Stamina is tested first, so a player short of both gets only the offer to buy stamina.
    // Having exactly the cost is enough.
    if (globals().tili < stage.stamina) {
        sendNotification(mainui::SHOW_TILI_BUY);
        return false;
    }
    if (stage.fightNum() >= stage.fightMax) {
        simpleTip("关卡战斗次数达到上限");
        return false;
    }
    return true;
}

void GuankaTiao::onButton()
{
    // Before the first `reset` there is no stage, and a press does nothing.
    if (guankaVo && checkCanFight(*guankaVo))
        sendNotification(instance::REDAY_TO_FIGHT, guankaVo->id);
}

} // namespace tessarune
