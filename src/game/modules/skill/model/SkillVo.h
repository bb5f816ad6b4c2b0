#pragma once

#include "core/utils/HashMap.h"

#include <string>
#include <vector>

namespace tessarune {

/// One card of any kind: a fate card, an equipment piece, an active skill card, a material or a box.
/// Every level of a card is its own row of the table "skills".
class SkillVo {
public:
    /// The bad-luck card of a failed hunt.
    static constexpr int E_YUN_ID = 1000;
    /// The families up to this one are only eaten or sold, never worn.
    static constexpr int SLIVER_FLAG = 5000;

    /// Fills `record` from the model's row and returns it; without a row it stays as it is.
    static SkillVo& getModelData(SkillVo& record, int modelId);

    int model() const { return model_; }
    /// Also refills the record from the table, which resets its experience and strength level.
    void setModel(int modelId);

    bool isEquipType() const;
    /// A material or a box: one record stands for a number of them.
    bool isBagItem() const;
    /// The bad-luck card or an experience card.
    bool isTuhao() const { return skillType <= SLIVER_FLAG; }
    bool isWorn() const { return owner.size() > 1; }
    /// Whether the record names no wearer at all; the equipment screens' stricter test than `!isWorn()`.
    bool isOwnerless() const { return owner.empty() || owner == "0"; }
    /// The atlas that holds `icon`.
    std::string_view iconAtlas() const;

    /// An equipment piece's refine grade.
    int equipGradeLevel() const { return skillExp; }
    void setEquipGradeLevel(int grade) { skillExp = grade; }

    /// How many of a material or box are held.
    int getItemNum() const { return pos; }
    void setItemNum(int count) { pos = count; }

    /// The uid; empty for a card that was built from the table alone.
    std::string id;
    /// The wearer's uid, or "0".
    std::string owner;
    /// The wearer's slot; for a material or a box, the number held.
    int pos = 0;
    int skillExp = 0;
    int equipStrengthLevel = 0;

    std::string name;
    std::string desc;
    std::string icon = "6080";
    int quality = 0;
    int skillLv = 0;
    /// 1 fate card, 2 equipment, 3 active skill card, 4 material, 5 box.
    int cardType = 0;
    /// The family, shared by all levels of one card.
    int skillType = 0;
    /// 0 for a card that adds properties, 1 for one that acts in battle.
    int actionType = 0;
    /// For equipment its kind: 1 and 2 weapons, 3 robe, 4 crown, 5 charm, 99 a stone.
    int playType = 0;
    /// A hero wears at most one fate card of each tag.
    int repelTag = 0;
    int limitLv = 0;
    int jobUse = 0;
    int avatarId = 0;
    int price = 1000;
    /// The chance to act, in thousandths.
    int actionProbalility = 0;

    /// "|key:bonus|key:bonus|".
    std::string parseValue;
    /// The bonuses above 0, by property key.
    HashMap<int, int> propsDict;
    /// Every key of `parseValue` in order, the empty pieces too.
    std::vector<std::string> propKeyArr;

private:
    void readProperties(std::string text);

    int model_ = 0;
};

} // namespace tessarune
