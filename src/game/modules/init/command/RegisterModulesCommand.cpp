/*
 * Wires the bus in one pass: execute sets up the data proxy, binds command classes to names, then
 * creates the mediators. The two regCmd templates take either message codes, which SocketManager
 * turns into names, or one of the game's own notifications. Both end in the same registerCommand,
 * so a server message and a local notice are bound in the same way and differ only by name.
 * StartupCommand triggers the pass before it asks for the display.
 */
#include "game/modules/init/command/RegisterModulesCommand.h"

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/abyss/AbyssMediator.h"
#include "game/modules/abyss/command/AbyssCommand.h"
#include "game/modules/bag/BagMediator.h"
#include "game/modules/bag/command/BagCommand.h"
#include "game/modules/bath/BathMediator.h"
#include "game/modules/bath/command/BathCommand.h"
#include "game/modules/breakcard/BreakCardMediator.h"
#include "game/modules/challenge/ChallengeMediator.h"
#include "game/modules/challenge/command/ChallengeCommand.h"
#include "game/modules/chat/ChatMediator.h"
#include "game/modules/chat/command/ChatCommand.h"
#include "game/modules/createrole/CreateRoleMediator.h"
#include "game/modules/createrole/Notifications.h"
#include "game/modules/createrole/command/CreateRoleStroyCommand.h"
#include "game/modules/engine/EngineMediator.h"
#include "game/modules/equip/EquipMediator.h"
#include "game/modules/fairyland/FairylandMediator.h"
#include "game/modules/fairyland/command/FairylandCommand.h"
#include "game/modules/fight/FightMediator.h"
#include "game/modules/fight/command/FightCommand.h"
#include "game/modules/fightend/FightEndMediator.h"
#include "game/modules/fightset/FightsetMediator.h"
#include "game/modules/fightset/command/FightsetCommand.h"
#include "game/modules/fragment/FragmentMedtiaor.h"
#include "game/modules/fragment/command/FragmentCommand.h"
#include "game/modules/friends/FriendMediator.h"
#include "game/modules/friends/command/FriendCommand.h"
#include "game/modules/gang/GangMediator.h"
#include "game/modules/gang/command/GangCommand.h"
#include "game/modules/general/command/ErrorTipCommand.h"
#include "game/modules/general/command/GameResetCommand.h"
#include "game/modules/general/command/KeyValuePropCommand.h"
#include "game/modules/general/command/OperantionResponceCmd.h"
#include "game/modules/guide/GuideMediator.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/guide/command/GuideCheckCommand.h"
#include "game/modules/guide/command/GuideCommand.h"
#include "game/modules/heros/command/HerosCommand.h"
#include "game/modules/hougong/HougongMediator.h"
#include "game/modules/hougong/command/HougongCommand.h"
#include "game/modules/instance/InstanceMediator.h"
#include "game/modules/instance/command/InstanceCommand.h"
#include "game/modules/jiuguan/JiuguanMediator.h"
#include "game/modules/jiuguan/command/JiuguanCommand.h"
#include "game/modules/login/LoginMediator.h"
#include "game/modules/login/command/LoginCommand.h"
#include "game/modules/login/command/LoginStateCommand.h"
#include "game/modules/mainloader/MainLoaderMediator.h"
#include "game/modules/mainui/MainUIMediator.h"
#include "game/modules/mainui/command/NoticeCommand.h"
#include "game/modules/moneytree/MoneyTreeMediator.h"
#include "game/modules/moneytree/command/MoneyTreeCommand.h"
#include "game/modules/npc/NpcMediator.h"
#include "game/modules/otherinfo/OtherInfoMediator.h"
#include "game/modules/otherinfo/command/OtherRoleInfoCommand.h"
#include "game/modules/recharge/RechargeMediator.h"
#include "game/modules/recharge/command/QihuopuCommand.h"
#include "game/modules/recharge/command/RechargeCommand.h"
#include "game/modules/recharge/command/ShopCommand.h"
#include "game/modules/recharge/command/TiliFreeCommand.h"
#include "game/modules/reward/RewardMediator.h"
#include "game/modules/reward/command/RewardCommand.h"
#include "game/modules/reward/command/ShengBingCommand.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/RoleInfoMediator.h"
#include "game/modules/roleinfo/StarPictureMediator.h"
#include "game/modules/roleinfo/command/ElementItemCommands.h"
#include "game/modules/roleinfo/command/HeroCardNumCommand.h"
#include "game/modules/roleinfo/command/InheritCommand.h"
#include "game/modules/roleinfo/command/PropsChangeCommand.h"
#include "game/modules/roleinfo/command/XiuxianCommand.h"
#include "game/modules/scene/SceneMediator.h"
#include "game/modules/scene/command/SceneCommands.h"
#include "game/modules/setting/SettingMediator.h"
#include "game/modules/skill/HuntMinggeMediator.h"
#include "game/modules/skill/SkillCardMediator.h"
#include "game/modules/skill/command/SkillCardCommand.h"
#include "game/modules/task/DailyMediator.h"
#include "game/modules/task/TaskMediator.h"
#include "game/modules/task/command/BountyCommand.h"
#include "game/modules/task/command/TaskCommand.h"
#include "game/modules/treasurehunt/TreasureHuntMediator.h"
#include "game/modules/treasurehunt/command/TreasurehuntCommand.h"
#include "game/modules/welcome/WelcomeMediator.h"
#include "game/modules/worldboss/WorldBossMediator.h"
#include "game/modules/worldboss/command/WorldBossCommand.h"
#include "game/modules/worldmap/WorldmapMediator.h"
#include "game/modules/wuxing/WuxingMediator.h"
#include "game/modules/yuepao/YuepaoMediator.h"
#include "game/modules/yuepao/command/YuepaoCommand.h"
#include "platform/bus/Facade.h"

namespace tessarune {

namespace {

// A class may take several codes, and each becomes a registration of its own under the name that
// messageName gives it. A single code still needs its braces, as in {4001}: a bare number matches
// neither overload, and the build fails.
template <class T>
void regCmd(std::initializer_list<MessageCode> codes)
{
    for (const MessageCode code : codes)
        Facade::getInstance().registerCommand<T>(SocketManager::messageName(code));
}

// The argument types are deduced from the notification, so a call names only the command class.
// They play no part in the registration, which goes by the name alone.
template <class T, class... Args>
void regCmd(const Notification<Args...>& notification)
{
    Facade::getInstance().registerCommand<T>(notification.name);
}

// The mediator is built with its default constructor, and the unique_ptr passes its ownership to
// the bus, so nothing here keeps a pointer to it. A mediator whose constructor needs arguments
// cannot be registered through this helper.
template <class T>
void regMediator()
{
    Facade::getInstance().registerMediator(std::make_unique<T>());
}

void registerProxy()
{
    // The globals and the bus are given the same shared object, so code that reaches the data
    // through either one works on a single proxy. Making a second proxy for one of them would let
    // commands fill models that the views never read.
    const auto proxy = std::make_shared<DataModelProxy>();
    globals().setDataProxy(proxy);
    Facade::getInstance().registerProxy(proxy);
}

// By their lowest code.
void registerCmds()
{
    // No code stands in two rows, so each listed message has one command class to go to. A row
    // keeps its place by its first code, however far the others reach: RechargeCommand stays at
    // 4012 though its list runs to 4610. A new code therefore goes into the row of its class, and
    // moves that row only when it is lower than the first.
    regCmd<ErrorTipCommand>({1000});
    regCmd<LoginCommand>({4001});
    regCmd<PropsChangeCommand>({4002, 4003, 4004, 4050, 4051, 4161, 4170, 4449});
    regCmd<JiuguanCommand>({4005, 4007, 4008});
    regCmd<HerosCommand>({4006, 4010, 4110});
    regCmd<ShopCommand>({4009, 4140, 4421, 4570, 4571});
    regCmd<GameResetCommand>({4011});
    regCmd<RechargeCommand>(
        {4012, 4018, 4133, 4180, 4182, 4183, 4188, 4480, 4491, 4500, 4501, 4510, 4515, 4600, 4601, 4610});
    regCmd<HougongCommand>({4013, 4014, 4015, 4016, 4017, 4020, 4021, 4100, 4102, 4460, 4550, 4565});
    regCmd<SkillCardCommand>({4019, 4033, 4035, 4036, 4037, 4205, 4400, 4401});
    // The messages 4022 to 4025 each have a class of their own, while FriendCommand further down
    // takes six codes in one class and has to tell them apart itself.
    regCmd<OtherRoleEnterScenceCommand>({4022});
    regCmd<OtherRoleRemoveScenceCommand>({4023});
    regCmd<OtherRoleMoveCommand>({4024});
    regCmd<MainRoleScenceChangeCommand>({4025});
    regCmd<FightCommand>({4026, 4027, 4455});
    regCmd<FightsetCommand>({4028});
    regCmd<InitEquipCommand>({4030});
    regCmd<EquipUpCommand>({4031});
    regCmd<TaskCommand>({4040, 4041, 4042, 4444});
    regCmd<ChallengeCommand>({4043, 4044, 4046, 4126, 4127});
    regCmd<ChatCommand>({4053, 4453, 4533});
    regCmd<HeroEquipUpdCommand>({4055});
    regCmd<MoneyTreeCommand>({4057});
    regCmd<FriendCommand>({4060, 4061, 4062, 4065, 4066, 4068});
    regCmd<InheritCommand>({4070, 4071});
    // The row only brings these packets to InstanceCommand, which passes them to dispatch together
    // with its handlers. A new kind of stage message needs both its code here and a handler there.
    regCmd<InstanceCommand>({4078, 4079, 4080, 4350, 4704, 4705});
    regCmd<GuideCommand>({4085, 4086, 4715});
    regCmd<OtherRoleInfoCommand>({4090});
    regCmd<YuepaoCommand>({4115, 4116, 4117, 4118, 4119, 4120, 4121, 4122, 4123});
    regCmd<NoticeCommand>({4125, 4447});
    regCmd<AbyssCommand>({4130, 4131});
    regCmd<FairylandCommand>({4136});
    regCmd<BountyCommand>({4145, 4146, 4147, 4148, 4149, 4150, 4151, 4152});
    regCmd<GangCommand>({4301, 4302, 4303, 4304, 4305, 4306, 4307, 9999});
    regCmd<XiuxianCommand>({4320});
    regCmd<RewardCommand>({4422});
    regCmd<BathCommand>({4430, 4431});
    // Neighbouring numbers need not belong together: 4533, which falls between these codes, goes
    // to ChatCommand, and 4565, just past the 4562 of TreasurehuntCommand, goes to HougongCommand.
    // Search the whole table before taking a number that looks free.
    regCmd<WorldBossCommand>({4530, 4531, 4532, 4544, 4545, 4546, 4547, 4548, 4549});
    regCmd<TreasurehuntCommand>({4560, 4561, 4562});
    regCmd<FragmentCommand>({4580, 4581, 4582, 4583, 4584, 4585, 4587});
    regCmd<LoginStateCommand>({4700});
    regCmd<KeyValuePropCommand>({4701});
    regCmd<HeroCardNumCommand>({4702});
    regCmd<OperantionResponceCmd>({4703});
    regCmd<QihuopuCommand>({4706, 4707});
    regCmd<ShengBingCommand>({4708, 4709, 4710});
    regCmd<TiliFreeCommand>({4712, 4713});
    regCmd<BagCommand>({4714});

    // PropsChangeCommand gets a further registration, now under a local notification, so it runs
    // for its eight message codes and also when the game itself asks. InstanceMediator, for one,
    // sends SAVE_OLD_EXP shortly before it requests a battle.
    regCmd<PropsChangeCommand>(roleinfo::SAVE_OLD_EXP);
    regCmd<GuideCheckCommand>(guide::CHECK_HAS_GUIDE);
    regCmd<CreateRoleStroyCommand>(createrole::PLAY_STORY);
}

// Mediators that share a notification hear it in this order, which `CoreTest::mediatorNames` lists in full.
void registerMediators()
{
    // Adding or moving a line can change who hears a shared notification first, and it needs the
    // same change in the test's list. The sequence follows neither the alphabet nor the table of
    // commands, so it must not be sorted.
    regMediator<EngineMediator>();
    regMediator<WelcomeMediator>();
    regMediator<LoginMediator>();
    regMediator<CreateRoleMediator>();
    regMediator<SceneMediator>();
    regMediator<ChallengeMediator>();
    regMediator<FragmentMedtiaor>();
    regMediator<AbyssMediator>();
    regMediator<BathMediator>();
    regMediator<RechargeMediator>();
    regMediator<ChatMediator>();
    regMediator<FightEndMediator>();
    regMediator<FightMediator>();
    regMediator<FightsetMediator>();
    regMediator<FriendMediator>();
    regMediator<GangMediator>();
    regMediator<GuideMediator>();
    regMediator<HougongMediator>();
    regMediator<InstanceMediator>();
    regMediator<JiuguanMediator>();
    regMediator<MainLoaderMediator>();
    regMediator<MainUIMediator>();
    regMediator<MoneyTreeMediator>();
    regMediator<NpcMediator>();
    regMediator<OtherInfoMediator>();
    regMediator<SettingMediator>();
    regMediator<SkillCardMediator>();
    regMediator<TaskMediator>();
    regMediator<TreasureHuntMediator>();
    regMediator<WorldBossMediator>();
    regMediator<WorldmapMediator>();
    regMediator<YuepaoMediator>();
    regMediator<FairylandMediator>();
    // A module may bring more than one mediator: roleinfo has this one and StarPictureMediator,
    // task has TaskMediator and DailyMediator, and skill has SkillCardMediator and
    // HuntMinggeMediator.
    regMediator<RoleInfoMediator>();
    regMediator<EquipMediator>();
    regMediator<WuxingMediator>();
    regMediator<StarPictureMediator>();
    regMediator<DailyMediator>();
    regMediator<HuntMinggeMediator>();
    regMediator<BagMediator>();
    regMediator<BreakCardMediator>();
    regMediator<RewardMediator>();
}

} // namespace

void RegisterModulesCommand::execute(const Notice&)
{
    // The proxy comes first so that the globals already hold it when the mediators' constructors
    // run.
    registerProxy();
    registerCmds();
    registerMediators();
}

} // namespace tessarune
