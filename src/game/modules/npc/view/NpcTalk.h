#pragma once

#include "platform/display/Node.h"

#include <deque>

namespace tessarune {

class Icon;
class TextField;

/// One line of a story.
struct StoryLine {
    /// The speaker's portrait.
    std::string img;
    std::string name;
    /// Markup; its first "##" becomes the main role's name.
    std::string content;
    /// "L" puts the portrait on the left, anything else on the right.
    std::string talkDirection;
};

/// The story box along the bottom of the screen: a portrait slides in, its line is typed out, and a tap
/// leads on. It emits `events::COMPLETE` when the story is over and the box is gone.
class NpcTalk : public EventDispatcher {
public:
    ~NpcTalk() override;

    /// Opens the box on the first of `lines`, or moves on to it when the box is open.
    void stroyTalkList(std::vector<StoryLine> lines);
    /// Ends the story; nothing happens when the box is not open.
    void hide();

private:
    void build();
    void showNextLine();
    void showBodyImage(std::string_view id);
    void showText(const StoryLine& line, bool onLeft);
    void type();
    void showPrompt(bool shown);
    void bobArrow();

    Ref<Node> box_;
    Icon* portrait_ = nullptr;
    TextField* name_ = nullptr;
    TextField* text_ = nullptr;
    Icon* arrow_ = nullptr;
    TextField* hint_ = nullptr;

    std::deque<StoryLine> lines_;

    Handle typing_;
    std::string content_;
    /// The length in bytes of the content up to each character, and how many of them are shown.
    std::vector<std::size_t> cuts_;
    std::size_t typed_ = 0;
    std::int64_t lastTypedMillis_ = 0;

    double arrowRestY_ = 0;
    int arrowStep_ = -1;
    std::int64_t lastBobMillis_ = 0;
};

} // namespace tessarune
