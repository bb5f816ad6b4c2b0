/*
 * Sends a typed name to the server and lists the players passed to showReslut. setup puts the
 * panel on screen with a fade, and the back button fades it out before CLOSE is emitted. The
 * scroll panel reports a tap by position alone, so openMenuAt finds the row beneath it and opens
 * the player menu there.
 */
#include "game/modules/friends/view/FriendSearchPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/chat/view/PromptInput.h"
#include "game/modules/friends/view/FriendMenu.h"
#include "protocol/friends.h"

namespace tessarune {

namespace {

constexpr Size WINDOW{640, 480};
// From the window's corner.
constexpr Point INPUT{20, 22};
constexpr double INPUT_WIDTH = 440;
/// From the input frame's corner: the native field is as high as its frame, with its line at its top, which
/// then stands about the frame's middle.
constexpr Rect FIELD_BOX{15, 15, INPUT_WIDTH - 30, PromptInput::HEIGHT};
constexpr Point SEARCH_BUTTON{470, 23};
constexpr Rect RESULTS{20, 96, 600, 364};

constexpr Size CELL{380, 60};
constexpr double CELL_MARGIN = 10;
constexpr Seconds FADE = 0.3s;

} // namespace

// The player must not be null. The background is added before the name, and the reference to it is
// kept for the tap test in openMenuAt.
FriendCell::FriendCell(std::shared_ptr<FriendVo> vo)
    : data(std::move(vo)), bg(add<ScaleIcon>("panel_row", CELL.width, CELL.height))
{
    createTf(*this, {{}, CELL}, data->name.plain(), {.size = 24, .isHtml = false});
}

FriendSearchPanel::FriendSearchPanel() : PopBlackPanel(WINDOW.width, WINDOW.height, 0.8)
{
    Node& window = place(frame().origin());
    input_ = &window.place<PromptInput>(INPUT, INPUT_WIDTH, "输入名字查找", 40, PromptInput::PROMPT_FORMAT,
                                        FIELD_BOX, VAlign::Top);
    makePanelBtn(window, SEARCH_BUTTON, "查找", [this] { onEnter(); });

    window.place<ScaleIcon>(RESULTS.origin(), "panel_heidi", RESULTS.width, RESULTS.height);
    results_ = &window.place<ScrollPanel>(RESULTS.origin(), ScrollPanel::VERTICAL_ONLY, RESULTS.width,
                                          RESULTS.height, true);
    results_->setEndPadding(CELL_MARGIN);
    results_->on(ScrollPanel::TRIGGERED, *this, [this](const Touch& touch) { openMenuAt(touch.position); });
}

void FriendSearchPanel::setup()
{
    // Made transparent before it joins the layer, so it is not seen at full strength ahead of the
    // fade.
    setAlpha(0);
    // The back button stays off until the fade ends, so fading out cannot start while fading in
    // still runs.
    btnBack->setTouchable(false);
    layers().getPopUiLayer().addChild(*this);
    tween(*this, FADE).fadeTo(1).onComplete([this] { btnBack->setTouchable(true); });
}

void FriendSearchPanel::onBtnBackTrig()
{
    // A second tap during the fade would start another one and emit CLOSE twice.
    btnBack->setTouchable(false);
    tween(*this, FADE).fadeTo(0).onComplete([this] { emit(events::CLOSE); });
}

void FriendSearchPanel::showReslut(const FriendList& list)
{
    // The pointers go before the nodes they point to, so cells_ holds none to a disposed cell.
    cells_.clear();
    results_->disposeChildren();
    // The child count gives the row: cells start at 10, 70 and 130, each directly below the last.
    for (const auto& vo : list)
        cells_.push_back(&results_->place<FriendCell>(
            {CELL_MARGIN, CELL_MARGIN + CELL.height * results_->childCount()}, vo));
    // A new result is read from its top, wherever the former one was scrolled to.
    results_->scrollTo(0);
}

void FriendSearchPanel::onEnter()
{
    if (const PlayerText name = input_->take(); !name.empty())
        connection().send(protocol::SearchPlayers{name});
}

void FriendSearchPanel::openMenuAt(Point position)
{
    // A tap in the margin or below the last cell matches nothing and opens no menu.
    for (const FriendCell* cell : cells_) {
        if (cell->bg.stageBounds().contains(position))
            return FriendMenu::getInstance().show(FriendMenu::MENU_NEAR, position.x, position.y,
                                                  cell->data->uuid);
    }
}

} // namespace tessarune
