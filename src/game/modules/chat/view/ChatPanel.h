#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class ChatLog;
class PromptInput;

/// The chat history by channel, and the field for a line to the world.
class ChatPanel : public BasePanel {
public:
    /// Redraws the lines if the tab on show includes that channel.
    void updateChannel(int channel);
    /// Takes away the lines and the field, ahead of closing.
    void removeText();

protected:
    std::string titleTextureStr() const override { return "zi_liaotian"; }
    void initUi() override;

private:
    void buildInputRow();
    void refresh();
    void send();

    int channel_ = 0;
    Ref<ChatLog> log_;
    Ref<PromptInput> input_;
};

} // namespace tessarune
