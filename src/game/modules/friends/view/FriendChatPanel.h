#pragma once

#include "game/global/ui/PopBlackPanel.h"

namespace tessarune {

class ChatLog;
class FriendVo;
class PromptInput;
class TextField;

/// The private lines exchanged with one friend, and the field for the next.
class FriendChatPanel : public PopBlackPanel {
public:
    FriendChatPanel();

    void show(std::shared_ptr<FriendVo> vo);
    void resetLines();

private:
    void onEnter();

    std::shared_ptr<FriendVo> currentVo_;
    TextField* heading_ = nullptr;
    ChatLog* log_ = nullptr;
    PromptInput* input_ = nullptr;
};

} // namespace tessarune
