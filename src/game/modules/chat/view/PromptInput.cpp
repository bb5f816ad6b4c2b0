/*
 * Uses one field for both the prompt and the typed text, and tells them apart by comparing the
 * contents with `prompt_`. The first finished touch empties the field and gives it the normal text
 * format. Reading before that touch clears the prompt too, but leaves its format in place.
 */
#include "game/modules/chat/view/PromptInput.h"

#include "game/global/Kit.h"
#include "platform/controls/TextInput.h"

namespace tessarune {

namespace {

constexpr double MARGIN = 15;

} // namespace

PromptInput::PromptInput(double width, std::string prompt, int maxChars, const TextFormat& promptFormat,
                         std::optional<Rect> fieldBox, VAlign fieldAlign)
    : prompt_(std::move(prompt))
{
    resources().hold(*this, "ui_chat");
    add<ScaleIcon>("chat_bg_input_1", width, HEIGHT);
    field_ = &TextFieldUtil::getInputTf(
        *this, fieldBox.value_or(Rect{MARGIN, MARGIN, width - 2 * MARGIN, HEIGHT - 2 * MARGIN}));
    field_->setMaxChars(maxChars);
    field_->setVAlign(fieldAlign);
    field_->setFormat(promptFormat);
    field_->setText(prompt_);
    firstTouch_ = field_->on(events::TOUCH, *this, [this](const Touch& touch) {
        if (touch.ended())
            dropPrompt();
    });
}

PlayerText PromptInput::typed()
{
    if (field_->text() == prompt_)
        clear();
    return PlayerText(field_->text());
}

void PromptInput::clear()
{
    field_->setText({});
}

PlayerText PromptInput::take()
{
    PlayerText text = typed();
    clear();
    return text;
}

void PromptInput::dropPrompt()
{
    // Cancelled so that it happens once: a later touch must not wipe what has been typed.
    firstTouch_.cancel();
    clear();
    field_->setFormat(GameDefaultTheme::defaultTextFormat);
}

} // namespace tessarune
