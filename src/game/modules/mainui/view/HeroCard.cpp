/*
 * Draws a hero card in one of three states: a hero, an empty place or a lock. `showHero` builds
 * the shared layers when they are needed and then fills them from a static row or clears them. The
 * name kept in `roleName_` doubles as the sign that a hero is shown, which the camp flag depends
 * on. The flags and the tap handler are removed before they are set again, so repeated calls do
 * not pile up.
 */
#include "game/modules/mainui/view/HeroCard.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {
namespace {

constexpr Rect FACE{{}, HeroCard::SIZE};
/// Portraits are wider than the card; their feet go under the frame's clouds.
constexpr double BODY_FOOT = 290;

constexpr int MOST_STARS = 5;
constexpr double STARS_Y = 242;
constexpr double STAR_STEP = 33;
constexpr int GOLD_FRAME_QUALITY = 4;

constexpr Rect NAME_BOX{(FACE.width - 256) / 2, 276, 256, 32};
constexpr Point CAMP_FLAG{12, 19};
constexpr Rect CAMP_BOX{0, 0, 64, 32};
constexpr Rect LOCK_BOX{(FACE.width - 128) / 2, FACE.height / 2, 128, 32};

} // namespace

HeroCard::HeroCard(bool hasCampFlag) : hasCampFlag_(hasCampFlag)
{
    resources().hold(*this, "herocard");
}

// Children are added from back to front: ground, portrait, frame, stars, name. The portrait sits
// in a clipped window, which cuts off what reaches beyond the ground.
void HeroCard::build()
{
    disposeChildren();
    di = add<Icon>("card_di");
    Node& window = add();
    window.setClip(di->bounds());
    body_ = window.add<Icon>();
    showBody("1108");
    kuang = add<Icon>("kuang_green");
    stars_ = place({0, STARS_Y});
    nameText_ = createTf(*this, NAME_BOX, {}, {.size = 28});
    nameText_->setFilter(GameDefaultTheme::BLACK_FILTERS3);
}

void HeroCard::showHero(int modelId, bool isMain, int grade)
{
    if (!di)
        build();
    // Negative ids count as 0 and show the empty card.
    modelId_ = std::max(modelId, 0);
    if (modelId_ == 0)
        showEmpty();
    else if (const StaticRow row = resources().findStaticData(isMain ? "role" : "heros", modelId))
        showRow(row, isMain ? RoleVo::MAIN_ROLE_QUALITY : row.integer("quality"), grade);
}

void HeroCard::showEmpty()
{
    roleName_.clear();
    nameText_->setText({});
    showBody({});
    showQuality(0);
    campFlag_.dispose();
}

void HeroCard::showRow(const StaticRow& row, int quality, int grade)
{
    // Name and camp are stored first, because `showCampFlag` reads both at the end.
    roleName_ = row.text("name");
    camp_ = row.integer("camp");
    nameText_->setText(CommonUtil::makeHeroNameStr(roleName_, grade, quality, nameSize_));
    showBody(row.text("bodyImage"));
    showQuality(quality);
    showCampFlag(true);
}

void HeroCard::showBody(std::string bodyImage)
{
    bodyImage_ = std::move(bodyImage);
    // An empty card shows no body at all.
    body_->setVisible(!bodyImage_.empty());
    if (bodyImage_.empty())
        return;
    // The picture is changed before it is placed, since its own size decides the place: one 400
    // high gets y = 290 - 400 = -110.
    body_->reset(bodyImage_);
    body_->setPosition((FACE.width - body_->width()) / 2, BODY_FOOT - body_->height());
}

void HeroCard::showQuality(int quality)
{
    kuang->reset(quality >= GOLD_FRAME_QUALITY ? "kuang_gold" : "kuang_green");
    stars_->disposeChildren();
    // At most five stars, centred as a group. Four stand at -49.5, -16.5, 16.5 and 49.5 from the
    // middle; quality 0 shows none.
    const int count = std::min(quality, MOST_STARS);
    for (int index = 0; index < count; ++index)
        stars_->add<Icon>("main_star").centerX(FACE.center().x + (index - (count - 1) / 2.0) * STAR_STEP);
}

void HeroCard::lock(int lv)
{
    disposeChildren();
    // Clearing the name also keeps a later `showCampFlag` from putting a flag on the locked card.
    modelId_ = 0;
    roleName_.clear();
    bodyImage_.clear();
    add<Icon>("card_lock");
    createTf(*this, LOCK_BOX, fmt::format("{}级开启", lv)).setFilter(GameDefaultTheme::BLACK_FILTERS3);
}

void HeroCard::showHasFlag(bool value)
{
    hasFlag_.dispose();
    if (!value || !kuang)
        return;
    hasFlag_ = add<Icon>("flag_has");
    hasFlag_->setX(FACE.right() - hasFlag_->width());
}

void HeroCard::showCampFlag(bool value)
{
    campFlag_.dispose();
    if (!value || !hasCampFlag_ || roleName_.empty())
        return;
    campFlag_ = place(CAMP_FLAG);
    campFlag_->setTouchable(false);
    campFlag_->add<Icon>("bantoudi_wenzi").setAlpha(0.7);
    createTf(*campFlag_, CAMP_BOX, Constants::getCamp(camp_), {.color = GameDefaultTheme::YELLOW_NORMAL});
}

void HeroCard::setTfBold(int fontsize, const TextFilter& filter)
{
    // The name field must exist before it can be styled. The size is also kept, because `showRow`
    // writes it into the markup of later names.
    if (!di)
        build();
    nameSize_ = fontsize;
    nameText_->setFontSize(fontsize);
    nameText_->setFilter(filter);
}

void HeroCard::setHasTriggred(bool value)
{
    setTouchable(value);
    // The old handler goes first; otherwise enabling twice would emit the event twice for one tap.
    tap_.cancel();
    if (value)
        tap_ = onTap(*this, [this] { emit(events::TRIGGERED); });
}

} // namespace tessarune
