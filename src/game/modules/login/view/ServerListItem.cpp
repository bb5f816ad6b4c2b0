/*
 * Draws one server as a row: a recommendation word, the name, a state icon and a note when the
 * account has been there. The pictures come from tables indexed by the numbers in the server
 * entry. The row reacts to touches only by shrinking its background; it reports no choice, and its
 * owner reads the public entry instead.
 */
#include "game/modules/login/view/ServerListItem.h"

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/ScaleIcon.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/TextFieldUtil.h"
#include "protocol/PlayerText.h"

#include <span>

namespace tessarune {

namespace {

constexpr Rect ROW{0, 0, 738, 71};
constexpr Point WORD_CENTER{66, ROW.center().y};
constexpr Rect NAME{130, 0, 380, ROW.height};
constexpr Point STATE_CENTER{540, ROW.center().y};
constexpr Rect LOGINED{576, 0, 150, ROW.height};
constexpr int NAME_SIZE = 26;

constexpr double PRESSED_SCALE = 0.98;
constexpr double MAX_STRAY = 50;

// Values 0 and 1 share a picture, and 2 gives "zi_huobao"; 4 or -1 is outside the table and gives
// an empty name.
constexpr const char* WORD_BY_RECOMMAND[] = {"zi_tuijian", "zi_tuijian", "zi_huobao", "zi_liuchang"};
constexpr const char* ICON_BY_STATE[] = {"icon_green_empty", "icon_green_empty", "icon_read_full",
                                         "icon_gray_stop"};

/// No picture for a value outside the list.
const char* pictureFor(std::span<const char* const> pictures, int value)
{
    // std::ssize is signed, so the comparison with an int involves no unsigned conversion.
    return value >= 0 && value < std::ssize(pictures) ? pictures[value] : "";
}

} // namespace

// The parameter is moved from here, so the body has to read the member.
ServerListItem::ServerListItem(ServerEntry server, bool logined)
    : data(std::move(server)), background_(place<ScaleIcon>(ROW.center(), "ditu2", ROW.width, ROW.height))
{
    // With its pivot in the middle the background shrinks evenly: at 0.98 its width of 738 becomes
    // about 723, some 7 less on each side.
    background_.centerPivot();
    add<Icon>(pictureFor(WORD_BY_RECOMMAND, data.recommand)).centerAt(WORD_CENTER);
    add<Icon>(pictureFor(ICON_BY_STATE, data.state)).centerAt(STATE_CENTER);
    addTexts(logined);
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void ServerListItem::addTexts(bool logined)
{
    // The name is turned into markup first, because the coloured tag that may follow is markup as
    // well.
    std::string name = PlayerText(data.name).markup();
    if (data.isnew == 1)
        name += HtmlTool::getFont("（新区）", NAME_SIZE, GameDefaultTheme::YELLOW_YUANBAO_HTML);
    TextFieldUtil::createTf(*this, NAME, name, {.size = NAME_SIZE, .hAlign = HAlign::Left, .isFilter = true});
    if (logined)
        TextFieldUtil::createTf(*this, LOGINED, "最近登录过");
}

// A moving finger keeps the background small up to 50 outside the row, so y -40 still holds it and
// y -60 lets go. Coming back does not shrink it again, as only a new touch does that.
void ServerListItem::onTouch(const Touch& touch)
{
    if (touch.began())
        background_.setScale(PRESSED_SCALE);
    else if (!touch.moved() || !ROW.inflated(MAX_STRAY).contains(stageToLocal(touch.position)))
        background_.setScale(1);
}

} // namespace tessarune
