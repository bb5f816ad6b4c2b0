/*
 * Shows the silver slots in a scrolling grid and turns taps on their seats into requests. Data
 * flows one way: a request goes to the server, BathCommand stores the answer in BathModel, and
 * BathMediator then calls update() or updateCell(). The panel keeps its own copy of the player's
 * slot, which feeds the footer and decides which actions are allowed.
 */
#include "game/modules/bath/view/GuajiPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/bath/Notifications.h"
#include "game/modules/bath/command/BathCommand.h"
#include "game/modules/bath/view/GuajiCell.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"

namespace tessarune {

namespace {

constexpr Point TABS{884, 42};
constexpr Rect FRAME{28, 91, 1010, 406};
constexpr Rect GRID{71, 110, 924, 378};
constexpr Size CELL_PITCH{320, 188};
constexpr int ROWS = 2;
constexpr double ARROW_INSET = 23;
constexpr Point QUIT_BUTTON{718, 502};
constexpr Point PROTECT_BUTTON{884, 502};
constexpr double FIELD_TOP = 560;

BathModel& model()
{
    return dataProxy().bathModel();
}

} // namespace

void GuajiPanel::initUi()
{
    resources().hold(*this, "ui_guaji");
    BasePanel::initUi();
    tabs_ = &place<TabButtonBar>(TABS);
    tabs_->reset({"银两"});
    addGrid();
    addFooter();
}

void GuajiPanel::addGrid()
{
    place<Icon>(FRAME.origin(), "guaji_pool");
    add<Icon>("arrow_normal").centerAt({FRAME.x + ARROW_INSET, FRAME.center().y});
    Icon& right = add<Icon>("arrow_normal");
    right.setScaleX(-1);
    right.centerAt({FRAME.right() - ARROW_INSET, FRAME.center().y});

    grid_ = &place<ScrollPanel>(GRID.origin(), ScrollPanel::HORIZONTAL_ONLY, GRID.width, GRID.height, true);
    grid_->on(ScrollPanel::TRIGGERED, *this, [this](const Touch& touch) { onGridTapped(touch); });
}

void GuajiPanel::addFooter()
{
    makeSingleBtn(*this, QUIT_BUTTON, {.skin = "button_2_normal", .label = "退出"}, [this] { askToQuit(); });
    makePanelBtn(*this, PROTECT_BUTTON, "获得保护", [this] { askForProtection(); });

    const auto addField = [this](std::string label, double x) {
        createTf(*this, {x, FIELD_TOP, 110, 34}, std::move(label), {.size = 24, .hAlign = HAlign::Right});
        return &place<TextTiao>({x + 110, FIELD_TOP}, 170, "0");
    };
    elapsed_ = addField("已挂机：", 110);
    yield_ = addField("总收益：", 404);
}

void GuajiPanel::update()
{
    // fightCellUid is set only around a challenge, so an ordinary redraw leaves the current tab
    // alone.
    if (model().fightCellUid)
        tabs_->changeTo(model().fightTabIndex);

    // cells_ points at nodes of the grid, so both are emptied together; a leftover entry would let
    // the clock reach a disposed cell.
    cells_.clear();
    grid_->disposeChildren();
    for (const BathCellVo& slot : model().sortedCells()) {
        if (slot.type != BathCellVo::TYPE_SILVER)
            continue;
        // The child count before adding is the new cell's index, which holds because the grid was
        // just emptied.
        const int number = grid_->childCount();
        // Cells fill each column from top to bottom before the next one starts. Number 5 gives
        // column 5 / 2 = 2 and row 5 % 2 = 1, so the corner is at 640, 188.
        const Point corner{number / ROWS * CELL_PITCH.width, number % ROWS * CELL_PITCH.height};
        cells_[slot.uuid] = &grid_->place<GuajiCell>(corner, slot);
    }
    findOwnSlot();
}

void GuajiPanel::updateCell(const std::string& uuid)
{
    const auto cell = cells_.find(uuid);
    // A slot of another type is in the model but has no cell, so there is nothing to redraw. The
    // search for the player's slot still runs, as they may sit in just such a slot.
    if (const BathCellVo* slot = model().cellMap.find(uuid); slot && cell != cells_.end())
        cell->second->reset(*slot);
    findOwnSlot();
}

void GuajiPanel::updateCellTime()
{
    for (const auto& [uuid, cell] : cells_)
        cell->updateTime();
    updateOwnFields();
}

void GuajiPanel::findOwnSlot()
{
    // ownSlot_ is a copy, so this has to run after each change of the map. Clearing it first is
    // what empties the footer when the player no longer has a seat.
    ownSlot_.reset();
    for (const auto& [uuid, slot] : model().cellMap) {
        if (slot.roleA.uuid == globals().mainRoleUid())
            ownSlot_ = slot;
    }
    updateOwnFields();
}

void GuajiPanel::updateOwnFields()
{
    elapsed_->setText(ownSlot_ ? CommonUtil::parseTime(ownSlot_->roleA.elapsedTime() / 1000) : "0");
    yield_->setText(ownSlot_ ? CommonUtil::moneyFormat(ownSlot_->yieldSoFar()) + ownSlot_->gainName() : "0");
}

void GuajiPanel::onGridTapped(const Touch& touch)
{
    // The tap is matched against the head frames, not the whole cells, so a tap elsewhere in a
    // cell does nothing.
    for (const auto& [uuid, cell] : cells_) {
        if (!cell->isOnSeat(touch.position))
            continue;
        const BathHeadVo& seat = cell->slot().roleA;
        if (seat.isFree())
            return askToSit(uuid);
        if (seat.uuid == globals().mainRoleUid())
            return simpleTip("您自己");
        return askToChallenge(cell->slot());
    }
}

void GuajiPanel::askToSit(const std::string& uuid)
{
    if (ownSlot_)
        return simpleTip("正在挂机中,不可更换");
    // The uuid passed in is a key of cells_, which a redraw can clear while the question is open,
    // so the callback holds its own copy.
    Comfir::ins().show(*this, "", "确定开始挂机，挂机时间上限" + getFont("4小时", 24, "#00ff00"), [uuid] {
        // Set before sending, so that the answering report finds the request pending and
        // BathCommand can show its tip.
        BathCommand::reqEnter() = true;
        connection().send(protocol::TakeIdleSeat{uuid});
    });
}

void GuajiPanel::askToChallenge(const BathCellVo& slot)
{
    // Judged by the time left on the client's clock, so a protection that has run out since the
    // report no longer blocks the challenge.
    if (slot.roleA.currentProtectTime() > 0)
        return simpleTip("保护中，不可挑战");
    if (ownSlot_)
        return simpleTip("挂机中,不可挑战");
    Comfir::ins().show(*this, "", "要挑战TA吗？战胜后，您会进入此挂机位，而对方会被踢出",
                       [this, uuid = slot.uuid] { challenge(uuid); });
}

// Sends the same request as for a free seat, but first prepares for a battle: the slot and tab are
// remembered so that the panel can return to them afterwards. The pending flag is cleared so that
// a slot report does not bring up the tip meant for a free seat.
void GuajiPanel::challenge(const std::string& uuid) const
{
    sendNotification(fightend::SET_CONTINUE_CMD, ResultContinueHelper(ResultContinueHelper::TRIG_BATH));
    sendNotification(fight::DATA, "jingjichang");
    model().fightCellUid = uuid;
    model().fightTabIndex = tabs_->current();
    BathCommand::reqEnter() = false;
    connection().send(protocol::TakeIdleSeat{uuid});
}

void GuajiPanel::askToQuit()
{
    if (!ownSlot_)
        return simpleTip("您没有在挂机！");
    Comfir::ins().show(*this, "", "确定要结束挂机吗？", [] { connection().send(protocol::QuitIdleSeat{}); });
}

void GuajiPanel::askForProtection() const
{
    if (!ownSlot_)
        return simpleTip("挂机后，才能获得保护");
    sendNotification(bath::SHOW_TOOL_SELECT);
}

} // namespace tessarune
