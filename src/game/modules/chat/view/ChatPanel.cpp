/*
 * Builds the chat window and fills its log from the chat model. Choosing a tab sets `channel_`,
 * and `refresh` then fetches that channel's lines, words each one as markup and hands the log the
 * whole list, so nothing is appended singly. Typed text goes the other way, from the field to the
 * socket, and is not put into the log here.
 */
#include "game/modules/chat/view/ChatPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/SceneWindow.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/chat/view/ChatLog.h"
#include "game/modules/chat/view/PromptInput.h"
#include "protocol/chat.h"

namespace tessarune {

namespace {

constexpr Rect WINDOW{14, 62, 1038, 488};
constexpr Point TABS{40, 72};
constexpr Rect HOLLOW{28, 122, 1010, 346};
constexpr double LOG_MARGIN = 14;
constexpr Point CHANNEL_BUTTON{28, 479};
constexpr Point INPUT{182, 478};
constexpr double INPUT_WIDTH = 701;
constexpr Point SEND_BUTTON{888, 479};

// Indexed by tab position, so its order must match the labels given to `tabs.reset`: position 2,
// "传说", yields `CHANNEL_LEGEND`.
constexpr int CHANNEL_OF_TAB[] = {ChatModel::CHANNEL_ALL, ChatModel::CHANNEL_WORLD, ChatModel::CHANNEL_LEGEND,
                                  ChatModel::CHANNEL_SYSTEM};

const char* speakerColor(const ChatVo& line)
{
    if (line.uuid == dataProxy().mainRoleUid())
        return "#00ff00";
    return line.sex == 1 ? "#0099ff" : "#ff7000";
}

std::string render(const ChatVo& line)
{
    // World lines carry what players typed, so name and content go in through `markup()`. Legend
    // and system content is inserted as it stands and is read as markup.
    switch (line.channel) {
    case ChatModel::CHANNEL_WORLD:
        return getFont("[" + Lang::jj("world") + "]") +
               getFont(line.name.markup() + ":", 22, speakerColor(line)) +
               getFont(PlayerText(line.content).markup());
    case ChatModel::CHANNEL_LEGEND:
        return getFont("[传说]", 22, "#ffff00") + line.content;
    default:
        return getFont("[" + Lang::jj("system") + "]", 22, "#ffff00") + getFont(line.content);
    }
}

} // namespace

void ChatPanel::initUi()
{
    resources().hold(*this, "ui_chat");
    BasePanel::initUi();
    place<SceneWindow>(WINDOW.origin(), WINDOW.size(), 0);
    place<ScaleIcon>(HOLLOW.origin(), "panel_heidi", HOLLOW.width, HOLLOW.height);
    const Rect lines = HOLLOW.inflated(-LOG_MARGIN);
    log_ = place<ChatLog>(lines.origin(), lines.size());
    buildInputRow();

    auto& tabs = place<TabButtonBar>(TABS, "chat_tab_2", "chat_tab_1");
    tabs.on(TabButtonBar::CHANGE, *this, [this](int position) {
        channel_ = CHANNEL_OF_TAB[position];
        refresh();
    });
    tabs.reset({"综合", "世界", "传说", "系统"});
}

void ChatPanel::buildInputRow()
{
    // It only names the channel: every line goes to the world.
    makeSingleBtn(*this, CHANNEL_BUTTON, {.label = "世界"});
    input_ = place<PromptInput>(INPUT, INPUT_WIDTH, "输入文字聊天");
    makePanelBtn(*this, SEND_BUTTON, "发送", [this] { send(); });
}

void ChatPanel::updateChannel(int channel)
{
    // With the world tab open, a new system line causes no redraw; the tab of all channels redraws
    // for either.
    if (channel_ == ChatModel::CHANNEL_ALL || channel_ == channel)
        refresh();
}

void ChatPanel::removeText()
{
    log_.dispose();
    input_.dispose();
}

void ChatPanel::refresh()
{
    // There is no log before `initUi` has placed it or after `removeText` has disposed of it.
    if (!log_)
        return;
    std::vector<std::string> lines;
    for (const ChatVo& line : dataProxy().chatModel().getLineByChanngel(channel_))
        lines.push_back(render(line));
    log_->showLines(lines);
}

void ChatPanel::send()
{
    if (!input_)
        return;
    // An untouched prompt comes back from `take` as empty text, so it is not sent.
    if (const PlayerText text = input_->take(); !text.empty())
        connection().send(protocol::SayToWorld{text});
}

} // namespace tessarune
