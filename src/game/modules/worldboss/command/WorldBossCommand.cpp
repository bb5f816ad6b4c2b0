/*
 * Turns the server's world boss packets into model state and notifications. `receive` passes a
 * packet to the handler for its message; those for phase, monsters, ranking, cooldown and boxes
 * write to the shared `WorldBossModel` first and notify afterwards, so listeners read the new
 * values. The openers travel with their notification instead, and the model keeps just whether the
 * main role is among them. Duels are not stored: they become a fight display or log lines, with
 * names looked up in `sceneRoleMap`.
 */
#include "game/modules/worldboss/command/WorldBossCommand.h"

#include "game/global/common/Lang.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/worldboss/Notifications.h"
#include "game/modules/worldboss/model/WorldBossModel.h"
#include "game/modules/yuepao/Notifications.h"
#include "platform/runtime/Timers.h"

#include <algorithm>

namespace tessarune {

namespace {

WorldBossModel& model()
{
    return dataProxy().worldBossModel();
}

void onPhase(const protocol::BossPhase& message)
{
    model().state = message.state;
    model().setCountDown(message.seconds);
    sendNotification(worldboss::WORLD_BOSS_ENTRY_UPDATE);
    sendNotification(mainui::UPDATE_MOYU_SPECIAL);
}

void onMonsters(const protocol::BossMonsters& message)
{
    // The message replaces the whole set, so a monster missing from it is gone from the model, and
    // pointers got from `monsterOfType` before this must not be used after it.
    model().monsterGroupMap.clear();
    for (const MonsterGroupVo& monster : message.monsters)
        model().monsterGroupMap.put(monster.groupId, monster);
    sendNotification(worldboss::WORLD_MONSTER_UPDATE);
}

void onRanking(const protocol::BossRanking& message)
{
    model().hurtBang = message.rows;
    // The screen numbers rows by their position, so the order here is the rank. Stable sorting
    // leaves players with equal damage in the order they arrived.
    std::ranges::stable_sort(model().hurtBang, std::greater(), &HurtBangVo::hurt);
    sendNotification(worldboss::BOSS_HURT_BANG_UPD);
}

void onCooldown(const protocol::BossCooldown& message)
{
    model().setReviveSecond(message.seconds);
    sendNotification(worldboss::REVIVE_SECOND_UPDATE);
}

// Nobody is drawn on the map, so it does not matter where the defeated return to.
void onRevived(const protocol::RoleRevived&) {}
void onOtherRevived(const protocol::OtherRoleRevived&) {}

void onBoxes(const protocol::SceneBoxes& message)
{
    model().boxMap.clear();
    for (const protocol::SceneBox& box : message.boxes)
        model().boxMap.put(box.uid, SceneBoxVo{box});
    sendNotification(worldboss::SCENE_BOX_UPDATE);
}

void onOpeners(const protocol::BoxOpeners& message)
{
    const std::int64_t now = millis();
    std::vector<GatherEntry> entries;
    // Cleared before the loop because the list has no entry for a player who stopped; the flag is
    // true again if the main role's uid turns up.
    model().isMineGahterIng = false;
    for (const protocol::BoxOpener& opener : message.openers) {
        // The entries share one `now`, so their bars run from the same moment.
        entries.push_back({opener, now});
        if (opener.uid == dataProxy().mainRoleUid())
            model().isMineGahterIng = true;
    }
    sendNotification(worldboss::SCENE_GATHER_UPDATE, entries);
}

std::string loggedName(const RoleVo& role)
{
    return HtmlTool::getFont(role.getRealName().markup(), 22, "#ffff00");
}

// The main role's own challenge also gets the fight display; being challenged, in `showDefence`,
// leaves a log line alone.
void showAttack(const RoleVo& defender, bool won)
{
    const DuelOpponent opponent{defender.getRealName(), defender.getAvatarId(), defender.getLevel()};
    sendNotification(
        yuepao::SHOW_ROB_FIGHT,
        {.result = won ? DuelRequest::WON : 0, .type = DuelRequest::BOX_FIGHT, .other = opponent});
    sendNotification(worldboss::BOX_FIGHT_LOG_UPD,
                     won ? "您挑战" + loggedName(defender) + ",并成功战胜了TA。"
                         : "您尝试挑战" + loggedName(defender) + "，但被对方击败了。");
}

void showDefence(const RoleVo& attacker, bool held)
{
    sendNotification(worldboss::BOX_FIGHT_LOG_UPD,
                     held ? loggedName(attacker) + Lang::jj("xi_ji_ni_fail") + "。"
                          : Lang::jj("ni_bei") + loggedName(attacker) + Lang::jj("ji_bai_le") + "。");
}

void onDuel(const protocol::BoxDuel& message)
{
    const auto attacker = dataProxy().sceneRoleMap.getValue(message.attacker);
    const auto defender = dataProxy().sceneRoleMap.getValue(message.defender);
    // Both roles must be known on the map, else the duel goes unlogged, even when the main role
    // took part. Duels between two others fall through both branches below.
    if (!attacker || !defender)
        return;

    const std::string me = dataProxy().mainRoleUid();
    if (message.attacker == me)
        showAttack(*defender, message.winner == me);
    else if (message.defender == me)
        showDefence(*attacker, message.winner == me);
}

} // namespace

void WorldBossCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onPhase, onMonsters, onRanking, onCooldown, onRevived, onOtherRevived, onBoxes,
             onOpeners, onDuel);
}

} // namespace tessarune
