/*
 * Plays a story line by line. stroyTalkList fills the queue and builds the box if needed;
 * showNextLine then slides the portrait in, the end of that slide calls showText, and a frame
 * callback runs type until the line is complete. A tap takes the next line, or ends the story
 * through hide when the queue is empty. Taps count during the slide and after the typing, but not
 * while text is being typed.
 */
#include "game/modules/npc/view/NpcTalk.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Utf8.h"

#include <numbers>

namespace tessarune {

namespace {

constexpr Rect BAR{0, SCREEN.height - 194, SCREEN.width, 194};
constexpr Rect NAME_BOX{0, BAR.y + 15, 128, 32};
constexpr Rect TEXT_BOX{0, BAR.y + 60, 512, 256};
constexpr double SLIDE = 30;
constexpr double BOB_HEIGHT = 3;

constexpr std::int64_t TYPING_MILLIS = 50;
constexpr std::int64_t BOB_MILLIS = 70;

/// Where `markup` may be cut to show 0, 1, 2, ... characters: never inside a character, entity or tag.
std::vector<std::size_t> characterCuts(std::string_view markup)
{
    constexpr std::size_t LONGEST_ENTITY = 9;
    // A tag adds no cut of its own and goes along with the character after it. A letter, a
    // four-byte entity, a three-byte tag and a three-byte character give the cuts 0, 1, 5 and 11.
    std::vector<std::size_t> cuts{0};
    for (std::size_t at = 0; at < markup.size();) {
        const std::size_t tagEnd = markup[at] == '<' ? markup.find('>', at) : markup.npos;
        if (tagEnd != markup.npos) {
            at = tagEnd + 1;
            continue;
        }
        const std::size_t entityEnd =
            markup[at] == '&' ? markup.substr(at, LONGEST_ENTITY).find(';') : markup.npos;
        if (entityEnd != markup.npos)
            at += entityEnd + 1;
        else
            utf8::next(markup, at);
        cuts.push_back(at);
    }
    return cuts;
}

std::string withRoleName(std::string_view content)
{
    const auto& role = dataProxy().mainRoleVo;
    return replaceFirst(content, "##", role ? role->getRealName().markup() : "");
}

} // namespace

NpcTalk::~NpcTalk()
{
    // The box hangs in the pop-up layer and its callbacks hold `this`, so it has to go with this
    // object. COMPLETE is not emitted on this way out.
    box_.dispose();
}

void NpcTalk::stroyTalkList(std::vector<StoryLine> lines)
{
    if (lines.empty())
        return;
    lines_.assign(lines.begin(), lines.end());
    if (!box_)
        build();
    showNextLine();
}

void NpcTalk::hide()
{
    if (!box_)
        return;
    // Disposed before the event, so that a listener that starts another story gets a newly built
    // box.
    box_.dispose();
    emit(events::COMPLETE);
}

void NpcTalk::build()
{
    Node& box = layers().getPopUiLayer().add();
    box_ = box;
    box.place<Quad>(BAR.origin(), BAR.width, BAR.height, BLACK, 0.7);

    portrait_ = &box.add<Icon>();
    portrait_->setTouchable(false);
    name_ = &createTf(box, NAME_BOX, "", {.color = 0xFFFF00, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
    text_ = &createTf(box, TEXT_BOX, "", {.hAlign = HAlign::Left, .vAlign = VAlign::Top});

    arrow_ = &box.add<Icon>("xiaosanjiao");
    arrow_->centerPivot();
    arrow_->setRotation(std::numbers::pi);
    arrow_->setTouchable(false);
    arrowRestY_ = BAR.bottom() - arrow_->height() - 2;
    arrow_->setPosition(BAR.center().x - 30, arrowRestY_);
    const Point hintCorner = arrow_->position() + Point(arrow_->width() / 2, -arrow_->height());
    hint_ = &createTf(box, {hintCorner, {128, 32}}, "点击继续",
                      {.size = 20, .hAlign = HAlign::Left, .vAlign = VAlign::Top, .isHtml = false});

    box.onFrame([this](double) { bobArrow(); });
    box.on(events::TOUCH, box, [this](const Touch& touch) {
        if (touch.ended())
            lines_.empty() ? hide() : showNextLine();
    });
}

// Needs a queued line; both callers make sure of one first.
void NpcTalk::showNextLine()
{
    const StoryLine line = std::move(lines_.front());
    lines_.pop_front();

    typing_.cancel();
    // A tap during the slide leads here early. Without this, the end of the old slide would still
    // bring up the skipped line's text.
    cancelTweens(*portrait_);
    box_->setTouchable(true);
    showPrompt(false);
    name_->setVisible(false);
    text_->setVisible(false);

    showBodyImage(line.img);
    const bool onLeft = line.talkDirection == "L";
    // Worked out after the new picture is set, because a portrait on the right is placed by its
    // width.
    const double restX = onLeft ? BAR.x : BAR.right() - portrait_->width();
    portrait_->setX(restX + (onLeft ? -SLIDE : SLIDE));
    tween(*portrait_, 0.5s).xTo(restX).ease(Ease::OutBack).onComplete([this, line, onLeft] {
        showText(line, onLeft);
    });
}

// The portrait is not cached, so it is freed as soon as the next one replaces it.
void NpcTalk::showBodyImage(std::string_view id)
{
    portrait_->reset(id);
    portrait_->setY(SCREEN.bottom() - portrait_->height());
    portrait_->bringToFront();
}

void NpcTalk::showText(const StoryLine& line, bool onLeft)
{
    const double left = onLeft ? portrait_->width() : portrait_->x() - TEXT_BOX.width;
    name_->setText(line.name);
    name_->bringToFront();
    text_->setText("");
    for (TextField* field : {name_, text_}) {
        field->setX(left);
        field->setVisible(true);
    }

    // The role's name goes in before the cuts are measured, or they would not fit the text.
    content_ = withRoleName(line.content);
    cuts_ = characterCuts(content_);
    typed_ = 0;
    lastTypedMillis_ = millis();
    box_->setTouchable(false);
    typing_ = box_->onFrame([this](double) { type(); });
}

void NpcTalk::type()
{
    if (millis() - lastTypedMillis_ < TYPING_MILLIS)
        return;
    lastTypedMillis_ = millis();
    // The first cut is 0, so the first step shows nothing and n characters take n + 1 steps. Empty
    // content still has that one cut and ends after one step.
    text_->setText(content_.substr(0, cuts_[typed_]));
    if (++typed_ < cuts_.size())
        return;
    typing_.cancel();
    box_->setTouchable(true);
    showPrompt(true);
}

void NpcTalk::showPrompt(bool shown)
{
    arrow_->setVisible(shown);
    hint_->setVisible(shown);
}

void NpcTalk::bobArrow()
{
    if (millis() - lastBobMillis_ <= BOB_MILLIS)
        return;
    lastBobMillis_ = millis();
    arrow_->setY(arrow_->y() + arrowStep_);
    // From rest the arrow climbs by 1 until it is 4 above, the first height past the limit of 3,
    // then comes down and turns again at rest.
    if (arrow_->y() < arrowRestY_ - BOB_HEIGHT)
        arrowStep_ = 1;
    else if (arrow_->y() > arrowRestY_ - 1)
        arrowStep_ = -1;
}

} // namespace tessarune
