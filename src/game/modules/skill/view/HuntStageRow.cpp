/*
 * Draws the hunt's stages as columns with arrows between them and a marker that bobs above the one
 * reached. addStop builds each column once and keeps its parts in stops_; showIndex afterwards
 * only switches visibility and moves the marker. Stages count from 1 for callers, while STAGES and
 * stops_ count from 0, hence the subtractions.
 */
#include "game/modules/skill/view/HuntStageRow.h"

#include "game/global/Kit.h"
#include "game/modules/skill/view/CardParts.h"

#include <algorithm>

namespace tessarune {

namespace {

struct HuntStage {
    std::string_view name;
    int price;
};

constexpr HuntStage STAGES[] = {
    {"城镇", 8000}, {"山川", 10000}, {"星辰", 20000}, {"天际", 40000}, {"神府", 60000}};
constexpr int LAST_STAGE = std::ssize(STAGES);

constexpr double PITCH = 172;
constexpr Rect BUTTON{0, 42, 120, 120};
constexpr Rect NAME{0, 162, 120, 28};
constexpr Rect PRICE{-16, 192, 152, 28};
constexpr Point SUMMON_ICON{8, 191};
constexpr Rgb PRICE_COLOR = 0xF0B21E;
constexpr double MARKER_BASE = 6;
constexpr double MARKER_RISE = 5;
constexpr double MARKER_STEP = 0.5;
constexpr std::int64_t MARKER_STEP_MILLIS = 40;

} // namespace

// Brings 0 to 1 and 9 to 5, so the lookups below stay inside their arrays for any number.
int HuntStageRow::clampStage(int stage)
{
    return std::clamp(stage, 1, LAST_STAGE);
}

std::string_view HuntStageRow::nameOf(int stage)
{
    return STAGES[clampStage(stage) - 1].name;
}

int HuntStageRow::priceOf(int stage)
{
    return STAGES[clampStage(stage) - 1].price;
}

HuntStageRow::HuntStageRow()
{
    // The columns must exist before showIndex runs, as it reads stops_ for every stage. The marker
    // comes after them to lie on top.
    for (int stage = 1; stage <= LAST_STAGE; ++stage)
        addStop(stage);
    marker_ = &place<Icon>({0, MARKER_BASE}, "tan_hao");
    marker_->setTouchable(false);
    onFrame([this](double) { bobMarker(); });
    showIndex(0);
}

void HuntStageRow::showIndex(int currentIndex)
{
    const int reached = clampStage(currentIndex);
    // Starts at 2 because the first stage has no cover and stays lit.
    for (int stage = 2; stage <= LAST_STAGE; ++stage) {
        stops_[stage - 1].lit->setVisible(stage == reached);
        stops_[stage - 1].cover->setVisible(stage != reached);
    }
    // Until this stage is reached, the summon icon on its cover takes the place of the price.
    stops_[SUMMON_STAGE - 1].price->setVisible(reached == SUMMON_STAGE);
    // For stage 3 this is 2 * 172 + 60 = 404.
    marker_->centerX((reached - 1) * PITCH + BUTTON.center().x);
}

Rect HuntStageRow::buttonBounds(int stage) const
{
    return stops_[clampStage(stage) - 1].lit->stageBounds();
}

void HuntStageRow::addStop(int stage)
{
    Node& column = add();
    column.setX((stage - 1) * PITCH);
    // The reference holds only until stops_ grows again, so the callbacks capture the stage number
    // instead.
    Stop& stop = stops_.emplace_back();
    const std::string skin = fmt::format("sj_btn_{}", stage);
    stop.lit = &makeIconBtn(column, BUTTON.origin(), skin, [this, stage] { emit(HUNT, stage); });
    createTf(column, NAME, std::string(nameOf(stage)));
    stop.price =
        &createTf(column, PRICE, fmt::format("{}银两", priceOf(stage)), {.size = 21, .color = PRICE_COLOR});

    // This cover can be tapped to summon; those of the other stages are pictures that take no
    // touches.
    if (stage == SUMMON_STAGE) {
        const auto summon = [this] { emit(SUMMON); };
        stop.cover = &column.add();
        makeIconBtn(*stop.cover, BUTTON.origin(), skin + "_hei", summon);
        makeIconBtn(*stop.cover, SUMMON_ICON, "zhaohuanicon", summon);
    } else if (stage > 1) {
        stop.cover = &CardParts::addCentered(column, BUTTON.center(), skin + "_hei");
    }
    if (stage < LAST_STAGE)
        CardParts::addCentered(column, BUTTON.center() + Point(PITCH / 2, 0), "hong_jiantou");
}

// Moves half a unit at most once per 40 ms, turning round at y 6 and y 1. One way is ten steps, so
// at least 0.4 s.
void HuntStageRow::bobMarker()
{
    if (millis() - lastStepMillis_ < MARKER_STEP_MILLIS)
        return;
    lastStepMillis_ = millis();
    if (marker_->y() >= MARKER_BASE)
        markerStep_ = -MARKER_STEP;
    else if (marker_->y() <= MARKER_BASE - MARKER_RISE)
        markerStep_ = MARKER_STEP;
    marker_->setY(marker_->y() + markerStep_);
}

} // namespace tessarune
