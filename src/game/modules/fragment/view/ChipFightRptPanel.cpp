/*
 * Turns the robbery reports in the fragment model into dated lines inside the pop-up frame of the
 * base class. `pop` puts the panel on its layer and then fills it through `update`, which can also
 * be called alone to rebuild the list.
 */
#include "game/modules/fragment/view/ChipFightRptPanel.h"

#include "core/utils/StaticTable.h"
#include "game/global/Kit.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "platform/runtime/Clock.h"
#include "protocol/fragments.h"

namespace tessarune {

namespace {

constexpr int MAX_LINES = 17;
constexpr Rect FIRST_LINE{14, 0, 596, 40};

/// Empty for a fragment that the tables lack.
std::string reportLine(const RobReport& report)
{
    const StaticRow chip = resources().findStaticData("skillschiplist", report.chipModelId);
    // The fragment's row leads to the card through `targetId`. A missing fragment gives an empty
    // card row, so the one test below covers both lookups.
    const StaticRow card =
        chip ? resources().findStaticData("skills", chip.integer("targetId")) : StaticRow();
    if (!card)
        return {};
    const std::string fragment = qualityText(card.text("name") + "*碎片", 22, card.integer("quality"));
    const LocalTime date = LocalTime::fromEpochMillis(report.time);
    const std::string who = fmt::format("{}月{}日", date.month, date.day) +
                            CommonUtil::GET_ROLE_NAME_STR(report.name, report.level);
    return report.result == protocol::RobEvent::TAKEN ? who + "成功抢走了你的" + fragment
                                                      : who + "抢夺你的" + fragment + ",失败了";
}

} // namespace

ChipFightRptPanel::ChipFightRptPanel() : ReportBasePanel(640, 480) {}

void ChipFightRptPanel::pop()
{
    ReportBasePanel::pop();
    update();
}

void ChipFightRptPanel::update()
{
    scroller->disposeChildren();
    Rect line = FIRST_LINE;
    for (const RobReport& report : dataProxy().fragmentModel().eventList) {
        // Keeps the first 17 reports in the model's order. At 40 each they need a height of 680,
        // more than the 480 of the frame, hence the scrolling column.
        if (scroller->childCount() == MAX_LINES)
            break;
        createTf(*scroller, line, reportLine(report), {.hAlign = HAlign::Left});
        line.y += line.height;
    }
}

} // namespace tessarune
