/*
 * Lays out nine cards as a ring seen from the front and turns it by one seat per swipe.
 * `initHeros` gives each card a seat index, and the index alone decides place, size and depth
 * through `POSITIONS`. A turn changes the indices at once and lets tweens carry the cards after
 * them; `restack` then settles drawing order and visibility. Touches either turn the ring or, as a
 * tap, are reported to listeners.
 */
#include "game/modules/mainui/view/CardViewArea.h"

#include "game/global/Kit.h"
#include "game/modules/mainui/view/HeroCard.h"
#include "game/modules/roleinfo/model/RoleVo.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessarune {
namespace {

constexpr Point CENTER{CardViewArea::viewWidth / 2, 169};

// `dx` is the distance from the area's centre. Depths differ from seat to seat, and a higher one
// is drawn nearer the front.
struct Position {
    double dx;
    double scale;
    int depth;
    int unlockLevel;

    Point point() const { return CENTER + Point(dx, 0); }
};

/// From the front, round the right side and back along the left.
constexpr std::array<Position, 9> POSITIONS{{
    {0, 1, 8, 0},
    {230, 0.79, 7, 2},
    {350, 0.63, 5, 6},
    {421, 0.55, 3, 20},
    {540, 0.45, 1, 30},
    {-540, 0.45, 0, 30},
    {-421, 0.55, 2, 30},
    {-350, 0.63, 4, 30},
    {-230, 0.79, 6, 30},
}};
constexpr int COUNT = POSITIONS.size();

constexpr double SWIPE = 20;
constexpr double TAP_DRIFT = 40;
constexpr std::chrono::milliseconds STEP_TIME{300};

// These two seats lie 540 from a centre that is only 488 from the edges, so a card's middle is
// outside the area there.
bool isAtTheBack(int position)
{
    return position == 4 || position == 5;
}

/// Leaves out the edges, where the hub's buttons reach into the area.
bool isOnTheCards(Point point)
{
    // `CENTER.x` is 488, so points up to 368 to either side count, that is x from 120 to 856.
    const double aside = std::abs(point.x - CENTER.x);
    return point.y >= 60 && point.y <= (aside > 250 ? 288 : 300) && aside <= CENTER.x - 120;
}

} // namespace

CardViewArea::CardViewArea()
{
    setClip(Rect(0, 0, viewWidth, viewHeight));
    add<Quad>(viewWidth, viewHeight, WHITE, 0.01);
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void CardViewArea::initHeros()
{
    for (const Seat& seat : std::exchange(seats_, {}))
        seat.card->dispose();
    turning_ = false;
    const auto role = dataProxy().mainRoleVo;
    if (!role)
        return;

    const auto heroes = CommonUtil::getHeroList();
    for (int index = 0; index < COUNT; ++index) {
        const Position& position = POSITIONS[index];
        HeroCard& card = add<HeroCard>();
        // The lock comes before the hero: at level 10 seats 0 to 2 are open and the rest locked,
        // even if there are heroes for them.
        if (role->getLevel() < position.unlockLevel)
            card.lock(position.unlockLevel);
        else if (index < std::ssize(heroes))
            card.showHero(heroes[index]->modelId, heroes[index]->isMain, heroes[index]->grade);
        else
            card.showHero(0);
        card.centerPivot();
        card.setPosition(position.point());
        card.setScale(position.scale);
        seats_.push_back({&card, index});
    }
    restack();
}

void CardViewArea::onTouch(const Touch& touch)
{
    if (!touch.moved() && !touch.ended())
        return;
    const Point way = touch.position - touch.start;
    // Measured from where the touch began, so a finger held past the limit keeps turning the ring
    // as it moves, at the pace `pageMove` allows.
    if (std::abs(way.x) > SWIPE)
        pageMove(way.x < 0 ? -1 : 1);
    else if (touch.ended() && std::abs(way.y) <= TAP_DRIFT && isOnTheCards(stageToLocal(touch.position)))
        emit(events::TRIGGERED);
}

void CardViewArea::pageMove(int step)
{
    if (millis() - lastStepMillis_ < STEP_TIME.count())
        return;
    lastStepMillis_ = millis();
    const bool overtakes = std::exchange(turning_, true);

    for (Seat& seat : seats_) {
        // `COUNT` is added to keep the sum from going negative: seat 0 with step -1 becomes 8 % 9
        // = 8.
        const int from = std::exchange(seat.position, (COUNT + seat.position + step) % COUNT);
        // A card that goes round the back would otherwise be seen crossing the whole area.
        seat.card->setVisible(!isAtTheBack(from) || !isAtTheBack(seat.position));

        const Position& to = POSITIONS[seat.position];
        cancelTweens(*seat.card);
        Tween& move = tween(*seat.card, STEP_TIME).moveTo(to.point()).scaleTo(to.scale);
        // All tweens last equally long, so the last card's completion stands for the whole turn.
        if (&seat == &seats_.back()) {
            move.onComplete([this] {
                turning_ = false;
                restack();
            });
        }
    }
    // The turn before ends now, where its tweens give way, and its re-stack finds the cards at their new
    // seats.
    if (overtakes)
        restack();
}

void CardViewArea::restack()
{
    // Sorts a copy, because `pageMove` relies on `seats_` only for a stable last card and the
    // indices. Raising from the lowest depth up leaves the front card on top.
    std::vector<Seat> backToFront = seats_;
    std::ranges::sort(backToFront, {}, [](const Seat& seat) { return POSITIONS[seat.position].depth; });
    for (const Seat& seat : backToFront) {
        seat.card->bringToFront();
        seat.card->setVisible(!isAtTheBack(seat.position));
    }
}

} // namespace tessarune
