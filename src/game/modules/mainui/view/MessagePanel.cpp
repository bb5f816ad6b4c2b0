/*
 * Builds a framed scroll list over a veil and fills it with one text row per message.
 */
#include "game/modules/mainui/view/MessagePanel.h"

#include "game/global/Kit.h"
#include "game/modules/mainui/model/NoticeUtil.h"
#include "platform/formats/Json.h"

namespace tessarune {
namespace {

constexpr Rect BOX{(SCREEN.width - 600) / 2, (SCREEN.height - 420) / 2, 600, 420};
constexpr Rect LIST{BOX.x + 24, BOX.y + 20, 522, 380};
constexpr Size ROW{512, 64};
// Leaves 6 between rows, so the 380 high list shows five whole rows, the fifth ending at 4 * 70 +
// 64 = 344.
constexpr double ROW_STEP = 70;

} // namespace

MessagePanel::MessagePanel()
{
    resources().hold(*this, "ui_zhaomu");
    add<Veil>(0.85);
    place<ScaleIcon>(BOX.origin(), "di_zm_2", Rect(20, 20, 1, 1), BOX.width, BOX.height);
    list_ = &place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height);
    ButtonUtils::makeBackBtn(*this, [this] { emit(events::CLOSE); });
}

void MessagePanel::show(const std::vector<Json>& arr)
{
    list_->disposeChildren();
    double y = 0;
    for (const Json& entry : arr) {
        // A string is shown as it stands; other entries are turned into text by NoticeUtil.
        createTf(*list_, {{0, y}, ROW}, entry.isString() ? entry.text() : NoticeUtil::parseEventMsg(entry),
                 {.hAlign = HAlign::Left, .vAlign = VAlign::Top});
        y += ROW_STEP;
    }
}

} // namespace tessarune
