/*
 * Lists the players offered for a robbery, each with a button that starts it. The constructor
 * builds the fixed parts, and `update` swaps the rows for those of a new list. `rob` checks the
 * attempts, tells the other modules about the coming battle, sends the request and closes the
 * panel. Both it and the refresh button take the fragment from the model's `currentTargetModel`,
 * which must be set beforehand.
 */
#include "game/modules/fragment/view/ChipRobTargetListPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/skill/view/CardParts.h"
#include "platform/display/Image.h"

namespace tessarune {

namespace {

using namespace CardParts;

constexpr Point FRAME_CENTER{533, 326};
constexpr Point TITLE_CENTER{533, 58};
// A row's frame is 108 tall, so this pitch leaves a gap of 8. Three rows make the list 348 high,
// from y = 94 to 442.
constexpr double ROW_PITCH = 116;
/// Three whole rows: a fourth cut through its button and portrait would read as broken.
constexpr Rect LIST{233, 94, 600, 3 * ROW_PITCH};
constexpr Rect OWN_POWER{250, 514, 380, 58};
constexpr Point REFRESH_BUTTON{670, 514};
constexpr Point HEAD{8, 6};

class RobTargetCell : public Node {
public:
    RobTargetCell(const protocol::RobTarget& target, std::function<void()> onRob)
    {
        constexpr TextOptions LEFT{.hAlign = HAlign::Left};
        addFrame(*this, {0, 0, LIST.width, 108}, "panel_heidi");
        place<Image>(HEAD,
                     resources().getPicture(resources().getStaticData("role", target.modelId, "smallIcon")));
        createTf(*this, {122, 14, 310, 38}, "姓名：" + target.name.markup(),
                 {.size = 24, .color = GameDefaultTheme::COLOR_ORANGE, .hAlign = HAlign::Left});
        createTf(*this, {122, 58, 130, 34}, fmt::format("等级：{}", target.lv), LEFT);
        createTf(*this, {256, 58, 176, 34}, fmt::format("战力：{}", target.power), LEFT);
        makeSingleBtn(*this, {448, 28}, {.skin = "btnOrange", .label = "抢夺"}, std::move(onRob));
    }
};

} // namespace

ChipRobTargetListPanel::ChipRobTargetListPanel()
{
    resources().hold(*this, "ui_chip");
    add<Veil>(0.7);
    addCentered(*this, FRAME_CENTER, "chip_pop_panel");
    addCentered(*this, TITLE_CENTER, "zi_qiangduo2");
    list_ = &addColumn(*this, LIST);
    // The player's power is read once, at construction; `update` does not refresh it.
    createTf(*this, OWN_POWER, "我的战力：" + CommonUtil::moneyFormat(globals().getTotalPower()),
             {.size = 24, .color = GameDefaultTheme::YELLOW_NORMAL, .hAlign = HAlign::Left});
    // The lambda reads `currentTargetModel` at the moment of the tap, so it follows a fragment
    // chosen after the panel was built.
    makePanelBtn(*this, REFRESH_BUTTON, "刷新", [] {
        connection().send(protocol::AskRobTargets{dataProxy().fragmentModel().currentTargetModel});
    });
    ButtonUtils::makeBackBtn(*this, [this] { emit(events::CLOSE); });
}

void ChipRobTargetListPanel::update(const std::vector<protocol::RobTarget>& list)
{
    list_->disposeChildren();
    // Each row copies the uuid into its lambda, because `list` belongs to the caller and need not
    // outlive this call.
    for (const protocol::RobTarget& target : list)
        list_->place<RobTargetCell>({0, list_->childCount() * ROW_PITCH}, target,
                                    [this, uid = target.uuid] { rob(uid); });
}

void ChipRobTargetListPanel::rob(const std::string& targetUid)
{
    const FragmentModel& model = dataProxy().fragmentModel();
    // Without attempts only the tip appears: no notification or request goes out, and the panel
    // stays open.
    if (model.currentNum <= 0)
        return simpleTip("抢夺次数不足！");
    // The notifications precede the request, so the old experience, the way to continue and the
    // battle data are announced before the server is asked to start.
    sendNotification(roleinfo::SAVE_OLD_EXP);
    sendNotification(fightend::SET_CONTINUE_CMD, ResultContinueHelper(ResultContinueHelper::TRIG_FRAGMENT));
    sendNotification(fight::DATA, "jingjichang");
    connection().send(protocol::RobFragment{targetUid, model.currentTargetModel});
    // Has to stay last: a listener may dispose of the panel, and with it the row whose lambda
    // holds the string behind `targetUid`.
    emit(events::CLOSE);
}

} // namespace tessarune
