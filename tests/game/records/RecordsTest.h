/*
 * Gives tests a client with a leader and two heroes, along with ways to read markup and visible
 * texts. The constructor puts the leader into the model directly, then lets the heroes arrive as a
 * message, so they pass through the same handling as in play.
 */
#pragma once

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "protocol/cards.h"
#include "protocol/heroes.h"
#include "tests/support/GameTest.h"

namespace tessarune {

/// A client whose player is the leader "me" at level 10, with the heroes "nezha" and "ziya".
class RecordsTest : public GameTest {
protected:
    // Rows of the shipped tables.
    static constexpr int NEZHA = 1010;
    static constexpr int ZIYA = 1012;
    static constexpr int SWORD = 13130;
    static constexpr int FAN = 13230;
    static constexpr int ARMOUR = 13330;
    static constexpr int STONE = 13930;
    static constexpr int FATE_CARD = 20901;
    static constexpr int BOX = 31003;

    RecordsTest()
    {
        const auto leader = std::make_shared<RoleVo>("me", "玩家", 1, 1000);
        leader->modelId = 1000;
        leader->isMain = true;
        leader->setLevel(10);
        dataProxy().mainRoleVo = leader;
        dataProxy().heroMap = {{leader->uid, leader}};
        // Has to follow the assignment of `heroMap`, which replaces the whole map and would drop
        // the heroes.
        receive(protocol::HeroList{{block("nezha", NEZHA), block("ziya", ZIYA)}});
    }

    static protocol::HeroBlock block(std::string uid, int modelId, int level = 9, int grade = 0)
    {
        protocol::HeroBlock hero;
        hero.uid = std::move(uid);
        hero.modelId = modelId;
        // The same fixed name for every hero, so a name taken from the message is easy to tell
        // from one taken elsewhere.
        hero.name = "sent";
        hero.level = level;
        hero.grade = grade;
        return hero;
    }

    // The uid must be in the map, since the result is dereferenced at once.
    static RoleVo& hero(const std::string& uid) { return *dataProxy().heroMap.getValue(uid); }

    /// Markup without its tags.
    static std::string plain(std::string_view markup)
    {
        std::string text;
        bool inTag = false;
        for (const char character : markup) {
            // A ">" outside a tag is kept, so "<b>a > b</b>" gives "a > b". Going byte by byte
            // suits UTF-8, whose multi-byte characters contain no ASCII bytes.
            if (character == '<' || (inTag && character == '>'))
                inTag = character == '<';
            else if (!inTag)
                text += character;
        }
        return text;
    }

    /// The texts and the pictures that are visible at or below `node`, back to front.
    static std::vector<std::string> shown(const Node& node)
    {
        std::vector<std::string> parts;
        if (!node.visible())
            return parts;
        // Text and picture are joined, so a node adds at most one entry, and it comes before those
        // of its children.
        if (const std::string own = node.shownText() + node.shownPicture(); !own.empty())
            parts.push_back(own);
        for (const auto& child : node.children())
            std::ranges::copy(shown(*child), std::back_inserter(parts));
        return parts;
    }
};

} // namespace tessarune
