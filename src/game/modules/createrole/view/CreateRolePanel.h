#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class FrameClip;
class RoleCreateCell;
class SoundChannel;
class TextField;
class TextInput;

/// The role-creation screen: one of four leaders, and a name. It takes touches once its cards have
/// dropped in, and stays up until the server has answered.
class CreateRolePanel : public Node {
public:
    CreateRolePanel();

protected:
    void onDispose() override;

private:
    void addCards();
    void addDescription();
    void addNameRow();

    void showInputAndMusic();
    void dropCards();
    void becomeInteractive();

    void onTouch(const Touch& touch);
    void select(int index);
    void setLightIndex(int index);
    void flashLight();
    void fillRandomName();
    void onOk();
    void stopMusic();

    std::vector<RoleCreateCell*> cards_;
    Node* descriptionBox_ = nullptr;
    TextField* description_ = nullptr;
    TextInput* name_ = nullptr;
    FrameClip* light_ = nullptr;
    std::int64_t lightStartedMillis_ = 0;
    std::shared_ptr<SoundChannel> music_;
    int currentId_ = 0;
};

} // namespace tessarune
