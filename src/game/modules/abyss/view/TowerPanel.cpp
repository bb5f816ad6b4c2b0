/*
 * Shows the tower's floors and the points of the chosen one, and handles resets. initUi only
 * builds the parts; reset fills them from the model once progress has arrived. A press on the
 * button passes through the checks and then either sends the request at once or asks for payment
 * first.
 */
#include "game/modules/abyss/view/TowerPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/abyss/model/AbyssModel.h"
#include "game/modules/abyss/view/TowerTiaoPanel.h"
#include "game/modules/instance/view/GuankaChapterList.h"
#include "game/modules/instance/view/StaminaLine.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/tower.h"

namespace tessarune {

namespace {

constexpr Rect FRAME{304, 80, 752, 468};
constexpr Point STRIP{310, 84};
constexpr Point RESET_BUTTON{896, 566};
constexpr std::int64_t RESET_GUARD_MILLIS = 1000;

} // namespace

void TowerPanel::initUi()
{
    resources().hold(*this, {"ui_tongtianta", "ui_guanka"});
    BasePanel::initUi();
    stamina_ = &add<StaminaLine>();

    floorList_ = &GuankaChapterList::addTo(*this);
    floorList_->update(dataProxy().abyssModel().cengNameMap());
    // strip_ is still null here and showChapter uses it unchecked, so this selection comes before
    // the handler is attached.
    floorList_->select(0);
    floorList_->on(GuankaChapterList::SELECT, *this, [this](int floor) { showChapter(floor); });

    place<ScaleIcon>(FRAME.origin(), "panel_box", FRAME.width, FRAME.height);
    strip_ = &place<TowerTiaoPanel>(STRIP);
    btnReset_ = &makeSingleBtn(*this, RESET_BUTTON, {.label = "重置"}, [this] { onResetPressed(); });
}

void TowerPanel::reset()
{
    const AbyssModel& model = dataProxy().abyssModel();
    const bool isFree = model.cengReFreshType == AbyssModel::REFRESH_BY_FREE;
    btnReset_->setText(isFree ? "免费重置" : "元宝重置");
    btnReset_->setFontColor(isFree ? WHITE : GameDefaultTheme::YELLOW_YUANBAO_UINT);

    const int floor = model.getCurrentArrivedCeng();
    // Floors count from 1 and rows from 0, so floor 3 selects row 2. The explicit showChapter
    // rebuilds the strip even if that row was selected already.
    floorList_->select(floor - 1);
    showChapter(floor);
    updateTilil();
}

void TowerPanel::showChapter(int floor)
{
    strip_->update(floor);
}

void TowerPanel::updateTilil()
{
    stamina_->refresh();
}

void TowerPanel::onResetPressed()
{
    const AbyssModel& model = dataProxy().abyssModel();
    if (model.currentPointId == 0 || model.currentPointId == model.MIN_POINT_ID())
        return simpleTip("不需要重置，没有战胜的关卡");
    // lastReset_ starts at -5000, so even a press at time 0 gets through: 0 + 5000 is not below
    // 1000.
    if (millis() - lastReset_ < RESET_GUARD_MILLIS)
        return;
    if (model.cengReFreshType == AbyssModel::REFRESH_BY_FREE)
        sendReset();
    else
        askForPaidReset();
}

void TowerPanel::askForPaidReset()
{
    const int passed = dataProxy().abyssModel().getPointPassedNum();
    // Seven passed points cost 7 * 20 = 140.
    const int price = passed * AbyssModel::PER_MFRESH_YB;
    const std::string question = fmt::format("本次重置{}个关卡，需消耗{}，<br>确定重置吗？", passed,
                                             getFont(fmt::format("{}元宝", price), 24, "#ffcc00"));
    // The price is fixed when the question is built, so the player pays what was shown; the gold
    // is read only on confirming.
    const auto pay = [this, price] {
        if (price > dataProxy().mainRoleVo->getGold())
            return simpleTip("元宝不足！");
        sendReset();
    };
    Comfir::ins().show(*this, "TowerRefresh", question, pay, {.showCheck = true});
}

void TowerPanel::sendReset()
{
    floorList_->select(0);
    // Starts the guard for free and paid resets alike.
    lastReset_ = millis();
    connection().send(protocol::ResetTower{});
}

} // namespace tessarune
