/*
 * Turns the server's answer about another player into the record that the viewer shows. onInfo
 * builds one RoleVo for each role sent, in the order sent, and passes them on with the beast's
 * level through otherinfo::SHOW. Each role joins what was sent with what the static tables hold
 * for its model.
 */
#include "game/modules/otherinfo/command/OtherRoleInfoCommand.h"

#include "game/global/manager/ResManager.h"
#include "game/modules/otherinfo/Notifications.h"
#include "game/modules/roleinfo/model/ItemUtil.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "platform/bus/Facade.h"
#include "protocol/friends.h"

namespace tessarune {

namespace {

/// A missing row leaves the fields blank.
void fillFromTable(RoleVo& role)
{
    const StaticRow row = resources().getStaticData(role.isMain ? "role" : "heros", role.modelId);
    role.headIcon = row.integer("smallIcon");
    // A main role's model id doubles as its job, and it keeps the name the server sent. The others
    // go on to take job, quality, picture and name from the table, so the sent name is replaced.
    if (role.isMain) {
        role.job = role.modelId;
        return;
    }
    role.job = row.integer("job");
    role.setQuality(row.integer("quality"));
    role.bodyImage = row.text("bodyImage");
    role.setName(row.text("name"));
}

std::shared_ptr<RoleVo> makeRole(const protocol::OtherRole& sent)
{
    auto role = std::make_shared<RoleVo>(sent.uid, sent.name.plain());
    role->isMain = sent.isMain;
    role->modelId = sent.modelId;
    // Reads isMain and modelId to choose the table and the row, so both have to be set by now.
    fillFromTable(*role);
    role->setLevel(sent.level);
    role->power = sent.power;
    role->grade = sent.grade;

    role->itemBag.emplace();
    for (const protocol::OtherItem& item : sent.items) {
        // The item's id in text form is both its key in the bag and the id it is made from.
        const std::string id = std::to_string(item.itemId);
        role->itemBag->put(id, ItemUtil::makeSimpleItem(id, item.level));
    }
    // The slots are not told, so these cards go by their model.
    for (const protocol::OtherCard& worn : sent.cards) {
        const auto card = SkillUtil::makeSkillVo(worn.modelId);
        card->setEquipGradeLevel(worn.grade);
        card->equipStrengthLevel = worn.strengthLevel;
        role->skillSet.put(worn.modelId, card);
    }
    return role;
}

void onInfo(const protocol::OtherPlayerInfo& message)
{
    otherinfo::OtherRecord record{message.beastLevel, {}};
    for (const protocol::OtherRole& role : message.roles)
        record.roles.push_back(makeRole(role));
    sendNotification(otherinfo::SHOW, record);
}

} // namespace

void OtherRoleInfoCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onInfo);
}

} // namespace tessarune
