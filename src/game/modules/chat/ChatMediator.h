#pragma once

#include "core/pattern/BaseMediator.h"

namespace tessarune {

class ChatPanel;

/// Opens and closes the chat; a new line goes to the open screen, or else marks the hub's button.
class ChatMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ChatMediator.";

    ChatMediator() : BaseMediator(NAME) {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void show();
    void close();

    Ref<ChatPanel> panel_;
};

} // namespace tessarune
