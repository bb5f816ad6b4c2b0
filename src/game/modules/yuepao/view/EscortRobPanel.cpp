/*
 * Fills the pop-up window with a question about one escort and three buttons that act on it.
 * `update` keeps the record, and the buttons read it only when tapped, so a record must be there
 * before the window can be used. Robbing passes two limits, stores the target in the model, and
 * then either announces a fight locally or asks the server.
 */
#include "game/modules/yuepao/view/EscortRobPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/friends/Notifications.h"
#include "game/modules/otherinfo/Notifications.h"
#include "game/modules/yuepao/Notifications.h"
#include "game/modules/yuepao/model/YuePaoModel.h"

namespace tessarune {

namespace {

constexpr Rect QUESTION{165, 110, 512, 128};
constexpr Point MIDDLE_BUTTON{421, 392};
constexpr double BUTTON_PITCH = 200;

constexpr char GUARDIAN_NAME[] = "天将";
constexpr int GUARDIAN_AVATAR = 3213;
constexpr int GUARDIAN_LEVEL = 70;

void aimAt(const PlayerText& name, int avatar, int level)
{
    YuePaoModel& model = dataProxy().yuepaoModel();
    model.currentRobTargetName = name;
    model.currentRobTargetAvatar = avatar;
    model.currentRobTargetLv = level;
}

} // namespace

EscortRobPanel::EscortRobPanel()
{
    question_ = &createTf(window(), QUESTION, "", {.size = 26});

    const auto addButton = [this](int column, std::string_view skin, std::string label, auto handler) {
        // With a pitch of 200, columns -1, 0 and 1 put the centres at x 221, 421 and 621.
        makeSingleBtn(window(), {}, {.skin = skin, .label = std::move(label), .fontsize = 24}, handler)
            .centerAt(MIDDLE_BUTTON + Point(column * BUTTON_PITCH, 0));
    };
    addButton(-1, "buttonNormal", "抢劫", [this] { rob(); });
    addButton(0, "button_2_normal", "查看详细",
              [this] { sendNotification(otherinfo::REQ_OTHER_INFOR, girl_->uuid); });
    addButton(1, "button_2_normal", "加为好友",
              [this] { sendNotification(friends::SEND_ADD_FRIEND, girl_->uuid); });
}

void EscortRobPanel::update(std::shared_ptr<YuePaoGirlVo> girl)
{
    girl_ = std::move(girl);
    const Messenger* messenger = Messenger::ofKind(girl_->flowerModelId);
    // The quality rises by one every ten levels: level 25 gives 25 / 10 + 1 = 3.
    const std::string owner = qualityText(girl_->name.markup(), 26, girl_->lv / 10 + 1);
    question_->setText(fmt::format("{},等级：{}，聘请{},为护送使者，要对TA打劫吗？", owner, girl_->lv,
                                   messenger ? messenger->name : ""));
}

void EscortRobPanel::rob()
{
    // Both limits are tested before `hide`, so a refusal leaves the window open under the tip.
    if (dataProxy().yuepaoModel().robNum >= YuePaoModel::ROB_MAX)
        return simpleTip("每天只能抢劫3次");
    if (girl_->robedNum >= YuePaoGirlVo::robMaxNum)
        return simpleTip("他今天已经被打劫2次，不能再被打劫");

    hide();
    // For a protected escort the guardian stands in for the owner, and nothing is sent to the
    // server. The request carries no opponent, so the target must be in the model before the
    // notification goes out.
    if (girl_->isProtected == 1) {
        aimAt(PlayerText(GUARDIAN_NAME), GUARDIAN_AVATAR, GUARDIAN_LEVEL);
        return sendNotification(yuepao::SHOW_ROB_FIGHT, {.result = 0});
    }
    aimAt(girl_->name, resources().getStaticData("role", girl_->job).integer("avatarId"), girl_->lv);
    dataProxy().yuepaoModel().currentRobTarget = girl_;
    connection().send(protocol::RobEscort{girl_->uuid});
}

} // namespace tessarune
