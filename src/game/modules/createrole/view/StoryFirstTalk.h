#pragma once

#include "game/modules/npc/view/NpcTalk.h"
#include "platform/display/Node.h"

namespace tessarune {

/// The second page of the intro story: a place is typed out, and two characters speak there. It emits
/// `events::COMPLETE` once it has faded out.
class StoryFirstTalk : public Node {
public:
    StoryFirstTalk();

    /// Puts the page on the scene layer and starts it.
    void show();

private:
    void typeCaption();
    void showPlace();

    Node* background_ = nullptr;
    TextField* caption_ = nullptr;
    NpcTalk talk_;

    Handle typing_;
    std::size_t typed_ = 0;
    std::int64_t nextStepMillis_ = 0;
};

} // namespace tessarune
