/*
 * Builds one tappable row per stored account each time the list comes onto the stage, so the rows
 * match the store at that moment. A tap hands the whole account to the listener of SELECT, which
 * also has to close the list.
 */
#include "game/modules/login/view/DropListAccountInfo.h"

#include "game/global/ui/ScaleIcon.h"
#include "game/global/utils/TextFieldUtil.h"
#include "platform/animation/Tween.h"
#include "platform/display/Quad.h"

namespace tessarune {

namespace {

// Five rows fit: the last begins at 15 + 4 * 60 = 255 and ends at 305.
constexpr Size BOX{318, 320};
constexpr Rect FIRST_ROW{10, 15, 298, 50};
constexpr double ROW_STEP = 60;
constexpr double NAME_INSET = 12;
/// So that a double tap on the arrow chooses nothing.
constexpr Seconds DEAF_TIME = 0.4s;

} // namespace

DropListAccountInfo::DropListAccountInfo()
{
    add<ScaleIcon>("di_input", BOX.width, BOX.height);
    rows_ = &add();
    on(events::ADDED_TO_STAGE, *this, [this] { refresh(); });
}

void DropListAccountInfo::refresh()
{
    rows_->disposeChildren();
    for (const RecentAccount& account : LoginModel::getRecentList())
        addRow(account, FIRST_ROW.y + ROW_STEP * rows_->childCount());

    rows_->setTouchable(false);
    // Without this, the timer of an earlier showing could wake the new rows too soon.
    wakeUp_.cancel();
    wakeUp_ = delayCall(*this, DEAF_TIME, [this] { rows_->setTouchable(true); });
}

void DropListAccountInfo::addRow(const RecentAccount& account, double top)
{
    Node& row = rows_->place({FIRST_ROW.x, top});
    row.add<Quad>(FIRST_ROW.width, FIRST_ROW.height, BLACK, 0.4);
    TextFieldUtil::createTf(row, {NAME_INSET, 0, FIRST_ROW.width - 2 * NAME_INSET, FIRST_ROW.height},
                            LoginModel::isGuestName(account.user) ? "随机账号" : account.user,
                            {.hAlign = HAlign::Left, .isHtml = false});
    // Captured by value, because the vector that the reference points into is gone by the time of
    // a tap.
    row.onTap(*this, [this, account] { emit(SELECT, account); });
}

} // namespace tessarune
