#include "tools/drive/Tour.h"

#include "game/global/common/Config.h"
#include "game/modules/login/model/LoginModel.h"
#include "platform/controls/ScrollContainer.h"
#include "tests/support/Journey.h"
#include "tests/support/Outing.h"
#include "tools/drive/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace tessarune {
namespace {

/// Fractions of a point, and the glow around letters, do not count.
constexpr double TOUCHING = 3;

Rect seenPart(const drive::Item& item)
{
    return item.bounds.intersection(item.window);
}

/// The room that a text keeps beside a smaller picture of its widget, such as a badge or an arrow.
constexpr double CLEARANCE = 4;

/// Neither lies wholly inside the other, as a label on its plate does, yet they meet.
bool runInto(const Rect& first, const Rect& second)
{
    const Rect common = first.intersection(second);
    const bool isInside = common == first || common == second;
    return !isInside && common.width > TOUCHING && common.height > TOUCHING;
}

/// A text that its window cuts shows no end of its own, so it keeps clear of a mark drawn over it: a long
/// name that runs up to an arrow or a badge seems to run under it.
bool crowds(const Rect& text, const Rect& mark)
{
    const Rect beside{mark.x - CLEARANCE, mark.y, mark.width + 2 * CLEARANCE, mark.height};
    const Rect common = text.intersection(beside);
    return common != text && common.width > 0 && common.height > TOUCHING;
}

/// Parts of one widget: the same parent, or one's parent holds the other, as a button holds its ball beside
/// the box of its label.
bool areKin(const Node& first, const Node& second)
{
    const Node* const mother = first.parent();
    const Node* const father = second.parent();
    return mother && father && (mother == father || mother->parent() == father || father->parent() == mother);
}

/// A line that its list's top or bottom cuts through its letters, rather than through the room around them.
bool isCutThrough(const drive::Item& text, const Rect& seen)
{
    return text.bounds.height - seen.height > std::max(TOUCHING, text.bounds.height / 5);
}

/// The list that holds the node, or null outside every list.
const ScrollContainer* listOf(const Node& node)
{
    for (const Node* each = node.parent(); each; each = each->parent()) {
        if (const auto* list = dynamic_cast<const ScrollContainer*>(each))
            return list;
    }
    return nullptr;
}

/// A line of a list that the list's left or right edge cuts: a line keeps no room beside its letters, so any
/// cut there takes part of one, whether or not it takes touches. A window that is no list, such as the
/// ticker's, may slide a line through it, and a list that a screen drawn in front hides, such as one left
/// scrolled where a tap brought a button into view, shows the player nothing.
bool isCutAcross(const drive::Screen& screen, const drive::Item& text, const Rect& seen)
{
    return listOf(*text.node) && text.bounds.width - seen.width > TOUCHING && !screen.isHidden(text);
}

/// Screens with a list whose height and row pitch are fixed, which leave the last row in view cut, and that
/// list's height. Only a line of that list may be cut: a cut anywhere else on the screen still fails.
const std::map<std::string, double, std::less<>> LISTS_CUT_BY_THEIR_PITCH = {
    {"hero-tip-skills", 370}, {"sign-in", 424},      {"sign-in-prompt", 424}, {"sign-in-reward", 424},
    {"stages", 456},          {"stages-elite", 456}, {"star-reward", 456},    {"stage-detail", 456},
    {"sweep", 456},           {"tower", 456}};

/// The height of the list that holds the node, in the list's own points, or 0 outside every list.
double heightOfItsList(const Node& node)
{
    const ScrollContainer* const list = listOf(node);
    return list ? list->localBounds().height : 0;
}

/// Whether the stop's fixed list holds the line and cuts it at its foot: resting at a row's start, such a
/// list cuts only the last row in view.
bool mayBeCutByItsList(std::string_view stop, const drive::Item& text, const Rect& seen)
{
    const auto fixed = LISTS_CUT_BY_THEIR_PITCH.find(stop);
    return fixed != LISTS_CUT_BY_THEIR_PITCH.end() && seen.y - text.bounds.y <= TOUCHING &&
           std::abs(heightOfItsList(*text.node) - fixed->second) < 0.5;
}

/// What a player would not accept: texts that the screen's edge cuts, a line that a list cuts where it rests,
/// and within a widget, texts that run into each other or into a smaller picture such as a badge or an arrow.
void expectClearLayout(const drive::Screen& shown, std::string_view stop)
{
    const std::vector<drive::Item> items = shown.visible();
    const Rect screen = SCREEN.inflated(TOUCHING);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const drive::Item& item = items[index];
        const Rect seen = seenPart(item);
        if (item.kind != drive::Item::Kind::Text || seen.empty() || !item.node)
            continue;
        EXPECT_EQ(seen.intersection(screen), seen) << '"' << item.name << "\" is cut by the screen's edge";
        EXPECT_TRUE(!isCutThrough(item, seen) || mayBeCutByItsList(stop, item, seen))
            << '"' << item.name << "\" is cut through by its list";
        EXPECT_FALSE(isCutAcross(shown, item, seen)) << '"' << item.name << "\" is cut across by its list";
        for (std::size_t other = 0; other < items.size(); ++other) {
            const drive::Item& near = items[other];
            const Rect nearSeen = seenPart(near);
            const bool isText = near.kind == drive::Item::Kind::Text;
            const bool isMark = near.kind == drive::Item::Kind::Picture &&
                                nearSeen.width * nearSeen.height < seen.width * seen.height;
            if (other == index || (isText && other < index) || !(isText || isMark) || !near.node ||
                !areKin(*item.node, *near.node))
                continue;
            const bool isCut = seen != item.bounds;
            const bool crowded =
                isMark && isCut && other > index ? crowds(seen, nearSeen) : runInto(seen, nearSeen);
            EXPECT_FALSE(crowded) << '"' << item.name << "\" runs into \"" << near.name << '"';
        }
    }
}

class Tour : public Journey, public testing::WithParamInterface<Outing> {
protected:
    static constexpr const char* TOUR_GUEST = "7a3e5c10-4b2d-4f6e-9c81-2d5e00000001";

    Tour() : Journey({.client = {.screenWidth = GetParam().width, .screenHeight = GetParam().height}}) {}

    void look(const drive::Stop& stop)
    {
        SCOPED_TRACE(stop.name);
        for (const char* debris : {"null", "undefined", "NaN", "<font", "{0}"})
            EXPECT_FALSE(isShown(debris)) << debris;
        expectClearLayout(drive::Screen(), stop.name);
        shot(GetParam().size() + "/" + stop.name);
    }
};

TEST_P(Tour, EveryScreenOpens)
{
    // A guest is named at random, and the account screens show the name: one of our own keeps those screens
    // alike from one walk to the next, so that two builds' walks can be compared picture by picture.
    sees("btnEntergame");
    LoginModel::saveCurrentLoginInfo(TOUR_GUEST, loginModel().guestPassword, "veteran");
    ASSERT_TRUE(LoginModel::isGuestName(TOUR_GUEST));
    enter(RealmKind::Veteran);
    wait(4s);
    for (const drive::Walk& walk : drive::tour()) {
        if (walk.area != GetParam().area)
            continue;
        follow(driver(), walk, {.onArrival = [this](const drive::Stop& stop) { look(stop); }});
    }
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(everyAreaAtBothSizes()),
                         testing::PrintToStringParamName());

using TourRounds = Journey;

// The first round fills the caches, and the second finds the account as every later one will.
TEST_F(TourRounds, NothingPilesUp)
{
    constexpr int SETTLING_ROUNDS = 2;
    // The hub itself varies a little, with its marks and its ticker, and new names need new glyphs.
    constexpr int SPARE_OBJECTS = 20;
    constexpr std::size_t SPARE_TEXTURE_BYTES = 4 << 20;
    const char* const asked = std::getenv("TESSARUNE_ROUNDS");
    const int rounds = asked ? std::stoi(asked) : SETTLING_ROUNDS + 1;

    enter(RealmKind::Veteran);
    wait(4s);
    drive::Stats settled;
    for (int round = 1; round <= rounds; ++round) {
        // Logging out would sweep away whatever had piled up.
        for (const drive::Walk& walk : drive::tour()) {
            if (walk.area != "entry")
                follow(driver(), walk);
        }
        wait(20s);
        forgetTraffic();
        const drive::Stats now = driver().stats();
        fmt::print("round {}: {} objects, {} bytes of textures\n", round, now.objects, now.textureBytes);
        if (round <= SETTLING_ROUNDS)
            settled = now;
        ASSERT_LE(now.objects, settled.objects + SPARE_OBJECTS);
        ASSERT_LE(now.textureBytes, settled.textureBytes + SPARE_TEXTURE_BYTES);
    }
}

using TourAfterLeaving = Journey;

// A walk of the tour that a fuzzer takes once the player has gone back to the login screen.
TEST_F(TourAfterLeaving, AScreenThatNoButtonLeadsToIsBlockedWithoutAPlayer)
{
    enter(RealmKind::Veteran);
    restart();
    int blocked = 0;
    for (const drive::Walk& walk : drive::tour()) {
        for (const drive::Stop& stop : walk.stops) {
            if (stop.name == "skill-card" || stop.name == "five-elements") {
                EXPECT_THROW(stop.way.front().take(driver()), drive::DriveError) << stop.name;
                ++blocked;
            }
        }
    }
    EXPECT_EQ(blocked, 2);
}

} // namespace
} // namespace tessarune
