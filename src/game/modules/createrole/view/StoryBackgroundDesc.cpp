/*
 * Plays the narration by timers: the background fades in, the lines rise one after another, and a
 * hint to continue follows. From then on a touch, or three seconds without one, starts the
 * fade-out, whose end emits the closing event. The page does not dispose of itself; whoever
 * listens for that event must do so.
 */
#include "game/modules/createrole/view/StoryBackgroundDesc.h"

#include "game/global/common/Config.h"
#include "game/global/common/GameDefaultTheme.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/TextFieldUtil.h"
#include "platform/animation/Tween.h"
#include "platform/text/TextField.h"

#include <numbers>

namespace tessarune {

namespace {

// A line in three parts, so that the middle one can be coloured. `before` may be empty, as in the
// second line.
struct Narration {
    const char* before;
    const char* highlighted;
    const char* after;
};

constexpr Narration LINES[] = {
    {"混沌初开，三界既分，", "成汤", "的江山已传了六百年。"},
    {"", "纣王", "进香女娲宫，题诗亵神，殷商气数由此而衰。"},
    {"狐妖", "妲己", "入宫，忠良蒙难，四方烽烟并起。"},
    {"凤鸣岐山，", "西周", "当兴，三教仙家纷纷下山应劫。"},
    {"昆仑山上，一卷", "封神榜", "徐徐展开，众神之位犹自空悬。"},
    {"而那位", "天命之人", "，此刻正在渭水之畔醒来……"},
};

constexpr int STORY_MUSIC = 7;
constexpr int FONT_SIZE = 24;
constexpr Rect FIRST_LINE{133, 150, 800, 32};
constexpr double LINE_STEP = 50;
constexpr double LINE_RISE = 10;
constexpr Point ARROW_CENTER{SCREEN.width - 256, SCREEN.height - 100};
constexpr Rect HINT{ARROW_CENTER.x + 20, ARROW_CENTER.y - 16, 180, 32};
constexpr Seconds LINE_INTERVAL = 2s;

} // namespace

void StoryBackgroundDesc::play()
{
    CommonUtil::playChapterMusic(STORY_MUSIC, true, true);
    layers().getSceneLayer().addChild(*this);
    // The handlers in this scope capture the page, so they are dropped as soon as it ends.
    atEnd([this] { waitingToGoOn_.reset(); });

    auto& background = add<Icon>("bg_jiangbian");
    background.centerAt(SCREEN.center());
    background.setAlpha(0);
    tween(background, 1.2s).fadeTo(1).onComplete([this] {
        showLine(0);
        for (std::size_t index = 1; index < std::size(LINES); ++index)
            delayCall(*this, LINE_INTERVAL * index, [this, index] { showLine(index); });
        delayCall(*this, LINE_INTERVAL * std::size(LINES), [this] { showContinueHint(); });
    });
}

void StoryBackgroundDesc::showLine(std::size_t index)
{
    const auto& [before, highlighted, after] = LINES[index];
    const std::string markup = before + HtmlTool::getFont(highlighted, FONT_SIZE, "#00ff00") + after;
    // The line at index 2 comes to rest at 150 + 50 × 2 = 250; it starts at 260 and rises while it
    // fades in.
    const double top = FIRST_LINE.y + LINE_STEP * static_cast<double>(index);

    auto& line = TextFieldUtil::createTf(*this, FIRST_LINE, markup, {.size = FONT_SIZE, .isFilter = true});
    line.setY(top + LINE_RISE);
    line.setAlpha(0);
    tween(line, 1s).yTo(top).fadeTo(1);
}

void StoryBackgroundDesc::showContinueHint()
{
    auto& arrow = place<Icon>(ARROW_CENTER, "xiaosanjiao");
    // The pivot must be in the middle first, or the half turn would swing the arrow away from its
    // place.
    arrow.centerPivot();
    arrow.setRotation(std::numbers::pi);
    TextFieldUtil::createTf(*this, HINT, "点触屏幕继续",
                            {.color = GameDefaultTheme::YELLOW_NORMAL, .hAlign = HAlign::Left});

    // The page heeds touches only from here on, so the narration cannot be skipped.
    delayCall(waitingToGoOn_, 3s, [this] { fadeOut(); });
    on(events::TOUCH, waitingToGoOn_, [this](const Touch& touch) {
        if (touch.ended())
            fadeOut();
    });
}

void StoryBackgroundDesc::fadeOut()
{
    // Ends the timer and the touch handler together. Otherwise a touch during the one-second fade
    // would start a second fade, and the closing event could come twice.
    waitingToGoOn_.reset();
    tween(*this, 1s).fadeTo(0).onComplete([this] { emit(events::CLOSE); });
}

} // namespace tessarune
