/*
 * Draws one hero of a list. The children are built at the first `update()`, since the constructor
 * has no hero yet, and later updates refill them, which lets a list reuse its cells. A non-null
 * `role_` means that the children exist, and the public methods test it before they touch them.
 * The ball and the flag are the exceptions: they are disposed and made anew when they change.
 */
#include "game/modules/heros/view/RoleHeadCell.h"

#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/text/TextField.h"

namespace tessarune {

namespace {

constexpr Point HEAD{10, 9};
constexpr Rect NAME_BOX{114, 8, 164, 38};
constexpr Rect LEVEL_BOX{114, 46, 164, 28};
constexpr Point STARS{112, 74};
constexpr double STAR_PITCH = 30;
constexpr int NAME_SIZE = 30;
constexpr int BALL_TEXT_SIZE = 20;
constexpr double CORNER_INSET = 7;
/// Keeps the lettering of a name that fills its box off the ball.
constexpr double BALL_GAP = 6;
constexpr double FLAG_SCALE = 0.75;
/// From this grade on the next step takes materials, not cards.
constexpr int LAST_CARD_GRADE = 9;

// Makes a field for a single line, centred vertically in its box and never wrapped.
TextField& addLine(Node& parent, const Rect& box, int size)
{
    TextField& line =
        parent.place<TextField>({box.x, box.y}, box.width, box.height, "", TextFormat{.size = size});
    line.setVAlign(VAlign::Center);
    line.setWordWrap(false);
    return line;
}

} // namespace

RoleHeadCell::RoleHeadCell(bool freesHeadTexture, bool showsSpareCards)
    : freesHeadTexture_(freesHeadTexture), showsSpareCards_(showsSpareCards)
{
}

// Building must come before `setIsSelect()`, which switches the two grounds. The refresh also
// decides anew about the ball, so a caller that wants a ball of its own must show it after this
// call or after `reset()`.
void RoleHeadCell::update(std::shared_ptr<RoleVo> role, bool selected)
{
    if (isDisposed())
        return;
    role_ = std::move(role);
    if (!head_)
        build();

    setIsSelect(selected);
    resources().makeTexture(std::to_string(role_->headIcon));
    head_->showRole(*role_);
    name_->setHtmlText(CommonUtil::getRoleNameString(*role_, true, NAME_SIZE));
    level_->setText("等级：" + std::to_string(role_->getLevel()));
    showStars();
    showSpareCards();
    updateFightFlag();
}

void RoleHeadCell::reset()
{
    if (role_)
        update(role_, selected_);
}

std::string RoleHeadCell::getRoleUid() const
{
    return role_ ? role_->uid : std::string();
}

// Both grounds lie at the same place and exactly one is visible. Without a hero the choice is only
// stored, and the next `update()` overwrites it with its own argument.
void RoleHeadCell::setIsSelect(bool selected)
{
    selected_ = selected;
    if (!role_)
        return;
    litGround_->setVisible(selected);
    dimGround_->setVisible(!selected);
}

void RoleHeadCell::showSmallBallTip(int count, double scale, std::string_view skin)
{
    hideSmallBallTip();
    if (!role_)
        return;

    // The ball is a node of its own, so that picture and number are placed and disposed together.
    ball_ = add();
    ball_->setTouchable(false);
    Icon& picture = ball_->add<Icon>(skin);
    picture.setScale(scale);
    // Puts the ball in the upper right corner, measured after scaling. With the ball at x = 250,
    // the name below gets 250 - 6 - 114 = 130 instead of its full 164.
    ball_->setPosition(litGround_->width() - picture.width() - CORNER_INSET, CORNER_INSET);
    // A long name shrinks instead of running under the ball.
    name_->setWidth(ball_->x() - BALL_GAP - NAME_BOX.x);
    if (count > 0) {
        TextField& number = addLine(*ball_, picture.bounds(), BALL_TEXT_SIZE);
        number.setAlign(HAlign::Center);
        number.setText(std::to_string(count));
    }
}

void RoleHeadCell::hideSmallBallTip()
{
    // Giving the name its full width back undoes what `showSmallBallTip()` took. The `role_` test
    // matters because `name_` is null until the first build.
    ball_.dispose();
    if (role_)
        name_->setWidth(NAME_BOX.width);
}

// Reads the team state afresh, so it can be called alone when only the line-up has changed.
void RoleHeadCell::updateFightFlag()
{
    flag_.dispose();
    isAddFlag = role_ && role_->isInFightTeam();
    if (!isAddFlag)
        return;
    flag_ = place<Icon>({CORNER_INSET, CORNER_INSET}, "flag_onfight");
    flag_->setScale(FLAG_SCALE);
    flag_->setTouchable(false);
}

// `firstHead_` is set once, in `build()`, so the texture released is that of the first hero shown.
// Clearing `role_` turns later calls such as `setIsSelect()` and `reset()` into no-ops.
void RoleHeadCell::onDispose()
{
    if (freesHeadTexture_ && role_)
        resources().removeTexture(firstHead_);
    role_.reset();
}

void RoleHeadCell::build()
{
    firstHead_ = std::to_string(role_->headIcon);
    // The skins' names are the other way round: "normal" is the lit one.
    litGround_ = &add<Icon>("head_cell_di_normal");
    dimGround_ = &add<Icon>("head_cell_di_selected");
    head_ = &place<HeroHeadIcon>(HEAD);
    name_ = &addLine(*this, NAME_BOX, NAME_SIZE);
    name_->setFilter(TextFilter::dropShadow());
    level_ = &addLine(*this, LEVEL_BOX, TextFormat().size);
    stars_ = &place(STARS);
}

void RoleHeadCell::showStars()
{
    stars_->disposeChildren();
    // One star per point of quality: quality 3 puts stars at x = 0, 30 and 60.
    for (int index = 0; index < role_->quality(); ++index)
        stars_->place<Icon>({index * STAR_PITCH, 0}, "star_small");
}

void RoleHeadCell::showSpareCards()
{
    // At grade 8 spare cards still count; from grade 9 on the ball stays hidden however many there
    // are.
    const bool canUseCards = showsSpareCards_ && role_->grade < LAST_CARD_GRADE;
    if (const int spare = globals().heroCardMap.getOr(role_->modelId); canUseCards && spare > 0)
        showSmallBallTip(spare);
    else
        hideSmallBallTip();
}

} // namespace tessarune
