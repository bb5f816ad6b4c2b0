/*
 * Turns rows of the table "skills" into card records and answers what kind of card a record is.
 * Only the model's data comes from the table; the uid, owner and `pos` are left alone, so a record
 * keeps its place with the player when its model changes.
 */
#include "game/modules/skill/model/SkillVo.h"

#include "game/global/common/Constants.h"
#include "game/global/manager/ResManager.h"
#include "platform/formats/Convert.h"

namespace tessarune {

SkillVo& SkillVo::getModelData(SkillVo& record, int modelId)
{
    const StaticRow row = resources().getStaticData("skills", modelId);
    if (!row)
        return record;

    record.model_ = modelId;
    record.name = row.text("name");
    record.desc = row.text("des");
    record.icon = row.text("skillIcon");
    record.avatarId = row.integer("avatarId");
    record.jobUse = row.integer("jobId");
    record.quality = row.integer("quality");
    record.skillLv = row.integer("skillLevel");
    record.actionProbalility = row.integer("actionProbalility");
    record.limitLv = row.integer("useLevel");
    record.actionType = row.integer("actionType");
    record.skillType = row.integer("skillType");
    record.price = row.integer("shopValue");
    record.repelTag = row.integer("repelTag");
    record.playType = row.integer("playType");
    record.cardType = row.integer("cardType");
    // Experience doubles as the refine grade of equipment, so that is lost here too. Live values
    // must be written after this call, not before.
    record.skillExp = 0;
    record.equipStrengthLevel = 1;
    if (record.actionType == 0)
        record.readProperties(row.text("parseValue"));
    return record;
}

void SkillVo::setModel(int modelId)
{
    // Set here as well because `getModelData` returns early without a row; `model()` then still
    // reports the requested number.
    model_ = modelId;
    getModelData(*this, modelId);
}

bool SkillVo::isEquipType() const
{
    return cardType == Constants::CARD_EQUIP;
}

bool SkillVo::isBagItem() const
{
    return cardType == Constants::CARD_PROP || cardType == Constants::CARD_BOX;
}

std::string_view SkillVo::iconAtlas() const
{
    if (isEquipType() || isBagItem())
        return "equipItem";
    return cardType == Constants::CARD_SKILL ? "card_zhujiangji" : "card_mingge";
}

void SkillVo::readProperties(std::string text)
{
    parseValue = std::move(text);
    propsDict.clear();
    propKeyArr.clear();
    for (const std::string& piece : split(parseValue, "|")) {
        // The key is recorded before the test below, so the two containers can differ:
        // "|1:50|12:0|" lists 1 and 12 among the keys but stores only the bonus 50 for key 1.
        const int key = toInt(propKeyArr.emplace_back(part(piece, ":", 0)));
        const int bonus = toInt(part(piece, ":", 1));
        if (key > 0 && bonus > 0)
            propsDict.put(key, bonus);
    }
}

} // namespace tessarune
