/*
 * Types a caption one character at a time, then fades in the background and hands the dialogue to
 * `talk_`. When the talk completes, the background fades out and the page emits its own completion
 * event. Its owner disposes of it then.
 */
#include "game/modules/createrole/view/StoryFirstTalk.h"

#include "game/global/common/Config.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/TextFieldUtil.h"
#include "platform/animation/Tween.h"
#include "platform/formats/Utf8.h"
#include "platform/runtime/Timers.h"
#include "platform/text/TextField.h"

namespace tessarune {

namespace {

constexpr Size BACKGROUND{1376, 768};
// The offset must stay half the box's size, 256 by 32, to keep the box centred.
constexpr Rect CAPTION_BOX{SCREEN.center() - Point(128, 16), {256, 32}};
constexpr char CAPTION[] = "朝歌城外·女娲宫";
constexpr std::int64_t CAPTION_STEP_MILLIS = 150;

std::vector<StoryLine> dialogue()
{
    return {{"npc0016", "女娲", "##，封神大劫已至。去聚齐天下英雄，还三界一个太平吧。", "R"},
            {"npc0057", "妲己", "呵呵，就凭这个初出茅庐的小家伙？妾身在朝歌鹿台，恭候大驾。", "R"}};
}

} // namespace

StoryFirstTalk::StoryFirstTalk()
{
    background_ = &add<Icon>("90102");
    background_->setSize(BACKGROUND.width, BACKGROUND.height);
    background_->centerAt(SCREEN.center());
    background_->setAlpha(0);
    caption_ = &TextFieldUtil::createTf(*this, CAPTION_BOX);

    talk_.on(events::COMPLETE, *this,
             [this] { tween(*background_, 0.5s).fadeTo(0).onComplete([this] { emit(events::COMPLETE); }); });
}

void StoryFirstTalk::show()
{
    layers().getSceneLayer().addChild(*this);
    typing_ = onFrame([this](double) { typeCaption(); });
}

void StoryFirstTalk::typeCaption()
{
    // Called every frame, but goes on only when 150 ms have passed since the last step.
    if (millis() < nextStepMillis_)
        return;
    nextStepMillis_ = millis() + CAPTION_STEP_MILLIS;
    caption_->setText(utf8::substr(CAPTION, 0, typed_));
    // The text is set before the count rises: the step that draws all 8 characters raises `typed_`
    // to 9 and ends the typing. With `>=` the last character would be missing.
    if (++typed_ > utf8::length(CAPTION)) {
        typing_.cancel();
        delayCall(*this, 1.5s, [this] { showPlace(); });
    }
}

void StoryFirstTalk::showPlace()
{
    caption_->setVisible(false);
    tween(*background_, 1.2s).fadeTo(1).onComplete([this] { talk_.stroyTalkList(dialogue()); });
}

} // namespace tessarune
