#pragma once

#include "protocol/wire.h"

/// The player's characters: their attributes, their levels and their spare cards.
namespace tessarune::protocol {

/// The fighting values, in the order that every character message shares.
struct CombatValues {
    std::int32_t avatarId{};
    std::int32_t power{};
    /// Physical penetration.
    std::int32_t force{};
    std::int32_t alige{};
    /// Magic penetration.
    std::int32_t wise{};
    std::int32_t stunDef{};
    std::int32_t physicalAttack{};
    std::int32_t magicAttack{};
    std::int32_t physicalDefense{};
    std::int32_t magicDefense{};
    std::int32_t crit{};
    std::int32_t dodge{};
    std::int32_t critDef{};
    std::int32_t hit{};
    /// Damage reflection.
    std::int32_t fantan{};
    /// Life steal.
    std::int32_t blood{};
    std::int32_t showHp{};
    std::int32_t actionSpeed{};

    void fields(auto& io)
    {
        io(avatarId, power, force, alige, wise, stunDef, physicalAttack, magicAttack, physicalDefense,
           magicDefense, crit, dodge, critDef, hit, fantan, blood, showHp, actionSpeed);
    }
};

struct HeroBlock {
    std::string uid;
    std::int32_t modelId{};
    std::string name;
    std::int32_t sex{};
    std::int32_t job{};
    std::int32_t level{};
    std::int32_t exp{};
    CombatValues combat;
    std::int32_t defaultSkill{};
    std::string propertyText;
    std::int32_t grade{};
    std::int32_t stun{};
    std::int32_t critDamageAdd{};

    void fields(auto& io)
    {
        io(uid, modelId, name, sex, job, level, exp, combat, defaultSkill, propertyText, grade, stun,
           critDamageAdd);
    }
};

/// Adds or replaces heroes; those that it does not name stay.
struct HeroList {
    static constexpr MessageCode code{4006};
    /// The count travels as one signed byte.
    static constexpr std::size_t MAX_HEROES = 127;
    std::vector<HeroBlock> heroes;
    void fields(auto& io) { io(count8(heroes)); }
};

struct HeroAdded {
    static constexpr MessageCode code{4010};
    HeroBlock hero;
    void fields(auto& io) { io(hero); }
};

struct HeroRemoved {
    static constexpr MessageCode code{4110};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

struct HeroChanged {
    static constexpr MessageCode code{4051};
    HeroBlock hero;
    void fields(auto& io) { io(hero); }
};

struct MainRoleChanged {
    static constexpr MessageCode code{4050};
    std::string uid;
    PlayerText name;
    std::int32_t sex{};
    /// The role's row in the table "role".
    std::int32_t job{};
    std::int32_t level{};
    std::int32_t exp{};
    std::int32_t silver{};
    std::int32_t gold{};
    std::int32_t sceneId{};
    std::int16_t x{};
    std::int16_t y{};
    CombatValues combat;
    std::string propertyText;
    std::int32_t grade{};

    void fields(auto& io)
    {
        io(uid, name, sex, job, level, exp, silver, gold, sceneId, x, y, combat, propertyText, grade);
    }
};

struct HeroLevel {
    std::string uid;
    std::int32_t level{};
    std::int32_t exp{};
    void fields(auto& io) { io(uid, level, exp); }
};

struct LevelsChanged {
    static constexpr MessageCode code{4003};
    std::int32_t mainLevel{};
    std::int32_t mainExp{};
    std::vector<HeroLevel> heroes;
    void fields(auto& io) { io(mainLevel, mainExp, heroes); }
};

struct HeroCardCount {
    std::int32_t modelId{};
    std::int32_t count{};
    void fields(auto& io) { io(modelId, count); }
};

/// Overwrites the spare-card counts of the models that it names; it always names at least one.
struct HeroCardCounts {
    static constexpr MessageCode code{4702};
    HeroCardCount first;
    std::vector<HeroCardCount> others;
    void fields(auto& io) { io(first, others); }
};

/// One of a character's five element items: a row of "baseitem" at a level of "equipitem".
struct ElementItem {
    std::string uid;
    std::string heroUid;
    std::int32_t baseItemId{};
    std::int32_t level{};
    void fields(auto& io) { io(uid, heroUid, baseItemId, level); }
};

/// Every character's element items, at login.
struct ElementItemList {
    static constexpr MessageCode code{4030};
    std::vector<ElementItem> items;
    void fields(auto& io) { io(items); }
};

/// The element items of the characters that it names, such as a new hero's.
struct ElementItemsChanged {
    static constexpr MessageCode code{4055};
    std::vector<ElementItem> items;
    void fields(auto& io) { io(items); }
};

struct ElementItemUpgraded {
    static constexpr MessageCode code{4031};
    ElementItem item;
    void fields(auto& io) { io(item); }
};

} // namespace tessarune::protocol
