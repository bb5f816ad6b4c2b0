#include "game/modules/login/command/LoginCommand.h"

#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/createrole/Notifications.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/login/Notifications.h"
#include "game/modules/login/model/LoginModel.h"
#include "game/modules/mainloader/Notifications.h"
#include "game/modules/reward/model/LevelUpAwardModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillHuntModel.h"
#include "game/modules/welcome/Notifications.h"
#include "protocol/login.h"

namespace tessarune {

namespace {

std::shared_ptr<RoleVo> makeMainRole(const protocol::RoleInfo& message)
{
    const auto role =
        std::make_shared<RoleVo>(message.uid, message.name.plain(), message.sex, message.leaderId);
    role->isMain = true;
    role->modelId = message.leaderId;
    role->headIcon = resources().getStaticData("role", message.leaderId).integer("smallIcon");
    role->setLevel(message.level);
    role->exp = message.exp;
    role->setSilver(message.silver);
    role->setGold(message.gold);
    role->setScenceId(message.sceneId);
    role->setPostionX(message.x);
    role->setPostionY(message.y);
    role->setCombatValues(message.combat);
    role->defautSkill = message.defaultSkill;
    role->propJsonStr = message.propertyText;
    role->grade = message.grade;
    return role;
}

void makeRoleData(const protocol::RoleInfo& message)
{
    globals().masterName = message.name;
    globals().masterCamp = message.camp;
    globals().reputation = message.reputation;
    globals().tili = message.stamina;

    config().fun_on = !message.funOff;
    config().drawOneHeroPrice = message.drawOneHeroPrice;
    config().drawTenHeroPrice = message.drawTenHeroPrice;
    SkillHuntModel::PRICE_ZHAOHUAN() = message.summonPrice;

    DataModelProxy& data = dataProxy();
    data.mainRoleVo = makeMainRole(message);
    data.heroMap = {{message.uid, data.mainRoleVo}};
    data.levelAwardModel().reset(message.claimedLevelAwards);
    data.guideModel().progressStr = message.finishedTutorials;
}

void onRoleInfo(const protocol::RoleInfo& message)
{
    const LoginModel& model = loginModel();
    LoginModel::saveCurrentLoginInfo(model.currentUser, model.currentPws, model.currentServerId);
    waiting().hideLazyLoading();
    sendNotification(login::HIDE_LOGIN);
    sendNotification(login::DISPOSE_SERVER_LIST);
    if (!message.hasRole)
        return sendNotification(createrole::SHOW_CREATE);

    makeRoleData(message);
    sendNotification(welcome::HIDE);
    sendNotification(createrole::HIDE_CREATE);
    sendNotification(model.isComeByCreateRole ? createrole::PLAY_STORY : mainloader::SHOW_MAINLOADER);
}

} // namespace

void LoginCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onRoleInfo);
}

} // namespace tessarune
