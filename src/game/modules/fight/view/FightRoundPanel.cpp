/*
 * Sets two names at the ends of a background picture and the round, made of digit pictures,
 * between them. The background is measured before anything else is built, since the enemy's side
 * and the middle are worked out from its width.
 */
#include "game/modules/fight/view/FightRoundPanel.h"

#include "game/global/Kit.h"

namespace tessarune {

namespace {

constexpr Size SIDE{199, 40};
constexpr Size NAME{128, 32};
constexpr double ROUND_TOP = 12;

} // namespace

FightRoundPanel::FightRoundPanel() : width_(add<Icon>("di_huihe").width())
{
    addName(0, globals().masterName.plain());
    enemyName_ = &addName(width_ - SIDE.width, " ");
    round_ = &place({0, ROUND_TOP});
    showRoundNum(1);
}

TextField& FightRoundPanel::addName(double sideLeft, std::string name)
{
    // Centres the name in its side: (199 - 128) / 2 = 35.5 across and (40 - 32) / 2 = 4 down.
    const Point corner{sideLeft + (SIDE.width - NAME.width) / 2, (SIDE.height - NAME.height) / 2};
    TextField& field = createTf(*this, {corner, NAME}, std::move(name), {.isHtml = false});
    field.setWordWrap(false);
    return field;
}

void FightRoundPanel::showEnemyName(std::string name)
{
    enemyName_->setText(std::move(name));
}

void FightRoundPanel::showRoundNum(int value)
{
    // The shown round begins at -1, so the constructor's first call passes this test.
    if (value < 0 || value > 99 || value == shownRound_)
        return;
    shownRound_ = value;
    round_->disposeChildren();
    round_->add<Icon>("zi_huiheshu");
    // Each digit starts where the row ends so far, which is why the row is centred only
    // afterwards.
    for (const char digit : std::to_string(value))
        round_->place<Icon>({round_->width(), 0}, fmt::format("huihe_{}", digit));
    round_->centerX(width_ / 2);
}

} // namespace tessarune
