/*
 * Shows the chat held in one player's record and sends what is typed. show chooses the record, and
 * resetLines rebuilds the log from it, so the panel keeps no lines of its own. onEnter masks the
 * text, sends it, adds it to the same record and redraws.
 */
#include "game/modules/friends/view/FriendChatPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/chat/view/ChatLog.h"
#include "game/modules/chat/view/PromptInput.h"
#include "game/modules/friends/model/FriendVo.h"
#include "platform/formats/Convert.h"
#include "protocol/friends.h"

namespace tessarune {

namespace {

constexpr Size WINDOW{800, 490};
// From the window's corner.
constexpr Rect HEADING{24, 10, 752, 38};
// HOLLOW reaches 12 beyond this at the left and right and 5 above and below, so a change here
// needs the same change there.
constexpr Rect LINES{28, 50, 744, 360};
/// The dark ground that the lines stand on, a little wider and higher than they are.
constexpr Rect HOLLOW{16, 45, 768, 370};
constexpr Point INPUT{16, 417};
constexpr double INPUT_WIDTH = 610;
/// From the input frame's corner: the native field is as high as its frame, with its line at its top, which
/// then stands about the frame's middle.
constexpr Rect FIELD_BOX{15, 15, INPUT_WIDTH - 30, PromptInput::HEIGHT};
constexpr Point SEND_BUTTON{634, 418};

PlayerText masked(const PlayerText& text)
{
    return PlayerText(replaceFirst(replaceFirst(text.plain(), "钓鱼岛", "***"), "尖阁列岛", "***"));
}

} // namespace

FriendChatPanel::FriendChatPanel() : PopBlackPanel(WINDOW.width, WINDOW.height, 0.85)
{
    Node& window = place(frame().origin());
    heading_ = &createTf(window, HEADING, "", {.hAlign = HAlign::Left, .isFilter = true});
    window.place<ScaleIcon>(HOLLOW.origin(), "panel_heidi", HOLLOW.width, HOLLOW.height);
    log_ = &window.place<ChatLog>(LINES.origin(), LINES.size());
    input_ = &window.place<PromptInput>(INPUT, INPUT_WIDTH, "输入文字聊天", 40, PromptInput::PROMPT_FORMAT,
                                        FIELD_BOX, VAlign::Top);
    makePanelBtn(window, SEND_BUTTON, "发送", [this] { onEnter(); });
}

void FriendChatPanel::show(std::shared_ptr<FriendVo> vo)
{
    // The player must not be null, since the heading reads the name and level at once.
    currentVo_ = std::move(vo);
    heading_->setText(fmt::format("对象：{}（等级：{}）", getFont(currentVo_->name.markup(), 22, "#ffff00"),
                                  currentVo_->level));
    resetLines();
}

void FriendChatPanel::resetLines()
{
    // This can be called before show has chosen a player; there is nothing to draw then.
    if (!currentVo_)
        return;
    const std::string me = getFont("[我]:", 22, "#38d720");
    const std::string them = getFont("[" + currentVo_->name.markup() + "]:", 22, "#0099ff");
    std::vector<std::string> lines;
    for (const PrivateLine& line : currentVo_->getChatContent())
        lines.push_back((line.talker == PrivateLine::MINE ? me : them) + line.str.markup());
    log_->showLines(lines);
}

void FriendChatPanel::onEnter()
{
    // Masking comes first, so the server and the local log receive the same text.
    const PlayerText text = masked(input_->take());
    if (text.empty() || !currentVo_)
        return;
    // Text made only of spaces is not empty, so it passes the check above and is answered here
    // with a tip.
    if (text.plain().find_first_not_of(' ') == std::string::npos)
        return simpleTip(Lang::jj("no_empty_message"));
    connection().send(protocol::SayToFriend{currentVo_->uuid, text});
    currentVo_->addChat(text, PrivateLine::MINE);
    resetLines();
}

} // namespace tessarune
