/*
 * Works the formation screen: placing heroes and taking them off, the hero picker, the layout of
 * places and equipment, and the ways to other screens. SetUp arranges the places and the level on
 * the server and then restarts the client, so the screen is built from that state at login. Rules
 * are checked through the caption, the tips and the places in the player's record, and layout
 * through the bounds of drawn pictures. EquipAsks listens on the notification bus to catch what a
 * tap on an equipment place asks for.
 */
#include "protocol/formation.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/equip/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/bus/Facade.h"
#include "platform/text/TextField.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

namespace tessarune {
namespace {

using namespace testing;

class FormationJourney : public Journey {
protected:
    /// 武王 on place 4 and 姜子牙, with whom he has a bond, on the bench beside 哪吒; at level 5 two may
    /// fight.
    void SetUp() override
    {
        enter(RealmKind::Veteran);
        arrange([](server::Turn& turn) {
            turn.gainHero(1012);
            turn.gainHero(1010);
            // Resets all heroes, including those just gained, so that the main role is the one
            // fighter whatever places they had before.
            for (server::Hero& hero : turn.player.heroes)
                hero.place = turn.player.isMain(hero) ? 4 : 0;
            turn.player.main().level = 5;
        });
        restart();
        enter(RealmKind::Veteran);
        tap("HERO_CARD_AREA");
        sees("上阵人数：1/2（达到6级可上阵3人）");
    }

    // The model must belong to the player, since the lookup's result is used unchecked. Place 0 is
    // the bench.
    int placeOf(int modelId) { return player().findHeroByModel(modelId)->place; }

    // Yellow marks a bond that holds. The text must be on screen, because at(0) throws when
    // nothing bears that name.
    static bool isLit(std::string_view bond)
    {
        return static_cast<const TextField&>(*drive::Screen().named(bond).at(0).node).format().color ==
               0xFFFF00;
    }
};

TEST_F(FormationJourney, AHeroIsPlacedAndTakenOff)
{
    EXPECT_FALSE(isLit("[尚父辅政]"));
    tap("下阵");
    sees("主将当前还不能下阵");
    // The main role is refused by the client itself, so no request goes out.
    EXPECT_THAT(sent<protocol::PlaceHero>(), IsEmpty());
    doesNotSee("主将当前还不能下阵");

    tap("BUZHEN_HEAD_EMPTY");
    EXPECT_FALSE(isShown("下阵"));
    EXPECT_FALSE(isShown("bg_role_desc")) << "an empty place shows no picture";
    shot("formation-empty");
    tap("上阵");
    shot("formation-picker");
    // The list stands on the panel itself, without a frame of its own.
    EXPECT_FALSE(isShown("panel_window"));
    tapContaining("姜子牙");
    sees("上阵人数：2/2");
    sees("更换");
    // The empty head tapped above stood for place 1, and the hero chosen from the list lands
    // there.
    EXPECT_EQ(placeOf(1012), 1);

    tap("BUZHEN_HEAD_MAINROLE");
    // The same bond was unlit at the start of the test. It lights now that both of its heroes have
    // a place.
    EXPECT_TRUE(isLit("[尚父辅政]"));
    shot("formation");

    tap("BUZHEN_HEAD_EMPTY");
    tap("上阵");
    sees("当前等级最多上阵2人");
    // Only the limit is green.
    const auto& tip = static_cast<const TextField&>(*drive::Screen().named("当前等级最多上阵2人").at(0).node);
    // Looking the tip up by name ignores the markup, but text() keeps it, so the font tag has to
    // begin right where the limit stands.
    EXPECT_THAT(tip.text(), testing::HasSubstr("当前等级最多上阵<font"));

    // The second place picture is the one with 姜子牙 on it, as the record below shows when his place
    // returns to 0.
    tapNth("head_icon_none2", 1);
    tap("下阵");
    sees("上阵人数：1/2");
    EXPECT_EQ(placeOf(1012), 0);

    tap("BTN_BACK_BUZHEN");
    sees("btn_chuangguan");
}

TEST_F(FormationJourney, ThePickerShowsFourWholeRowsBeforeItIsScrolled)
{
    arrange([](server::Turn& turn) {
        // Eleven more heroes push the list past the twelve cells of its four rows of three. The
        // assertion on the cell count makes sure that there is something left to scroll to.
        for (const int model : {1011, 1013, 1014, 1015, 1020, 1022, 1023, 1024, 1025, 1030, 1031})
            turn.gainHero(model);
    });
    restart();
    enter(RealmKind::Veteran);
    tap("HERO_CARD_AREA");
    tap("更换");
    sees("姜子牙");
    std::vector<drive::Item> cells = drive::Screen().named("head_cell_di_normal");
    // The marked cell has a background of its own, so both pictures are collected to count every
    // cell.
    std::ranges::copy(drive::Screen().named("head_cell_di_selected"), std::back_inserter(cells));
    ASSERT_GT(cells.size(), 12u);
    std::size_t shown = 0;
    for (const drive::Item& cell : cells) {
        // The part of the cell inside the list's window. A cell scrolled out gives an empty part
        // and passes, a whole one may lose less than a point to rounding, and anything between is
        // a cut row.
        const Rect seen = cell.bounds.intersection(cell.window);
        const bool isWhole = seen.width > cell.bounds.width - 1 && seen.height > cell.bounds.height - 1;
        EXPECT_TRUE(seen.empty() || isWhole) << "a cell at y " << cell.bounds.y << " is cut";
        shown += seen.empty() ? 0 : 1;
    }
    EXPECT_EQ(shown, 12u);
}

TEST_F(FormationJourney, TheTutorialPointsAtNoHiddenPlace)
{
    const auto& heroes = player().heroes;
    // Places 1 and 2 are taken, the third hero sits on the bench, and place 6 is given to a uid
    // that belongs to none of the player's heroes.
    recv(protocol::Formation{{{heroes[0].uid, 1}, {heroes[1].uid, 2}, {heroes[2].uid, 0}, {"stranger", 6}}});

    tap("BUZHEN_HEAD_EMPTY");

    EXPECT_EQ(boundsOf("kuangguangdi_2").center(), Point(334, 305));
}

TEST_F(FormationJourney, TheFrontLineStandsRightOfTheBackLineInRowsOf115Points)
{
    std::vector<Point> centres;
    for (const drive::Item& place : drive::Screen().named("head_icon_none2"))
        centres.push_back(place.bounds.center());
    // Three rows at 190, 305 and 420, and two columns 180 points apart. The order in which the
    // places are drawn is left open.
    EXPECT_THAT(centres, UnorderedElementsAre(Point(334, 190), Point(154, 190), Point(334, 305),
                                              Point(154, 305), Point(334, 420), Point(154, 420)));

    const auto& hint = static_cast<const TextField&>(*drive::Screen().named("点击人物可查看详细").at(0).node);
    EXPECT_EQ(hint.format().size, 20);
    EXPECT_EQ(hint.format().color, 0xAAAAAA);
}

/// Hears which equipment places are asked to be filled.
class EquipAsks : public Mediator {
public:
    // The facade takes ownership of the mediator, so the list is shared and the test can still
    // read it after handing the mediator over.
    explicit EquipAsks(std::shared_ptr<std::vector<equip::EquipPlace>> asks)
        : Mediator("EquipAsks"), asks_(std::move(asks))
    {
    }
    std::vector<std::string> listNotificationInterests() const override
    {
        return {std::string(equip::SHOW_EQUIP_SELECT.name)};
    }
    void handleNotification(const Notice& notice) override
    {
        asks_->push_back(notice.body(equip::SHOW_EQUIP_SELECT));
    }

private:
    std::shared_ptr<std::vector<equip::EquipPlace>> asks_;
};

TEST_F(FormationJourney, TheWeaponAndTheRobeStandAboveTheCrownAndTheAmuletOnEitherSideOfTheHero)
{
    const Rect weapon = boundsOf("icon_di_2");
    const Rect robe = boundsOf("icon_di_1");
    const Rect crown = boundsOf("icon_di_3");
    const Rect amulet = boundsOf("icon_di_4");
    const Rect name = boundsOf("name_hei_di");
    EXPECT_EQ(weapon.center().y, robe.center().y);
    EXPECT_EQ(crown.center().y, amulet.center().y);
    EXPECT_LT(weapon.bottom(), crown.y);
    EXPECT_EQ(weapon.center().x, crown.center().x);
    EXPECT_EQ(robe.center().x, amulet.center().x);
    EXPECT_TRUE(weapon.right() < name.x && name.right() < robe.x) << "the hero's name box lies between";
    EXPECT_GT(name.y, crown.y) << "under the picture, which stands between the columns";

    const auto asks = std::make_shared<std::vector<equip::EquipPlace>>();
    Facade::getInstance().registerMediator(std::make_unique<EquipAsks>(asks));
    // Each tap opens the equipment selection. Waiting for the caption after going back makes sure
    // the formation stands again before the next place is tapped.
    for (const char* place : {"icon_di_2", "icon_di_1", "icon_di_3", "icon_di_4"}) {
        tap(place);
        tap("buttonBack");
        sees("上阵人数");
    }
    std::vector<int> types;
    for (const equip::EquipPlace& ask : *asks) {
        types.push_back(ask.type);
        EXPECT_EQ(ask.roleUid, dataProxy().mainRoleVo->uid);
    }
    // The types come in the order of the taps, so weapon, robe, crown and amulet ask for 1, 3, 4
    // and 5. The pictures' numbers 2, 1, 3 and 4 are not the types.
    EXPECT_THAT(types, ElementsAre(1, 3, 4, 5));
}

TEST_F(FormationJourney, TheHerosPowerFollowsItsRecord)
{
    const auto hero = dataProxy().mainRoleVo;
    // The change is made in the client's record alone. The notification with the hero's uid makes
    // the screen read it again.
    hero->power = 123456;
    sendNotification(roleinfo::HERO_INOF_UPDATE, hero->uid);
    sees("战力：123456");
}

TEST_F(FormationJourney, EquipmentAndTheHeroScreensAreOneTapAway)
{
    tap("BUZHEN_EQUIP_WEAPON");
    tap("buttonBack");
    sees("上阵人数");

    tap("btn_goto_juese");
    doesNotSee("上阵人数");
    tap("BTN_BACK_JUESE");
    // Back from the hero screen leads to the hub, whereas back from the equipment selection above
    // leads to the formation.
    sees("btn_chuangguan");
}

} // namespace
} // namespace tessarune
