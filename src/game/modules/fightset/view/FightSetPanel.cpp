/*
 * Draws the formation screen and turns taps on it into requests to the server. initUi builds the
 * nodes once; updateFormation then fills them from the data proxy and goes through select, which
 * settles the current place and hero that the tap and button handlers read. Placing, swapping and
 * taking off a hero only send PlaceHero: the board stays as it is until updateFormation is called
 * again. initUi must have run before updateFormation, which uses the node pointers unchecked.
 */
#include "game/modules/fightset/view/FightSetPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/equip/Notifications.h"
#include "game/modules/fightset/model/FormationRules.h"
#include "game/modules/fightset/view/FormationAsscociateShow.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/guide/model/EventCenter.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/heros/view/RoleHeadCell.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/EquipIcon.h"
#include "protocol/formation.h"

#include <algorithm>

namespace tessarune {

namespace {

using namespace FormationRules;

// The board.
constexpr Point FIRST_FRONT_PLACE{334, 190};
// The distance between neighbouring places. centerOf subtracts the width, so the second column
// lies to the left of the first.
constexpr Size PLACE_PITCH{180, 115};
// Its x is relative to the middle of a column: -60 is half the width of 120, which centres the
// label there.
constexpr Rect LINE_LABEL{-60, 94, 120, 34};
constexpr Rect COUNT_BOX{40, 488, 408, 36};

// The hero.
constexpr Point PICTURE_CORNER{632, 66};
constexpr double PICTURE_SCALE = 0.86;
constexpr Rect PICTURE_TAP_AREA{682, 116, 158, 192};
constexpr Rect NAME_BOX{631, 362, 260, 70};
constexpr Point BONDS{506, 438};

struct EquipSpot {
    int type;
    const char* ground;
    Point center;
};

// The order matters: registerGuideTargets takes the first entry as its equipment target.
constexpr EquipSpot EQUIP_SPOTS[] = {
    {1, "icon_di_2", {560, 172}},
    {3, "icon_di_1", {962, 172}},
    {4, "icon_di_3", {560, 296}},
    {5, "icon_di_4", {962, 296}},
};

// Below both.
constexpr Point PLACE_BUTTON{140, 566};
constexpr Point TAKE_OFF_BUTTON{310, 566};
constexpr Rect HINT_BOX{620, 578, 240, 34};
constexpr Point HERO_BUTTON{876, 566};

// Places count from 1, three to a row, with the columns running leftwards. Place 8 gives 7 / 3 =
// row 2, remainder 1 = column 1, so its centre is (334 - 180, 190 + 2 * 115) = (154, 420).
Point centerOf(int place)
{
    const auto [row, column] = std::div(place - 1, 3);
    return FIRST_FRONT_PLACE + Point{-column * PLACE_PITCH.width, row * PLACE_PITCH.height};
}

// Accepts a null hero and answers null, so callers can pass the hero of an empty place without a
// test of their own.
std::shared_ptr<SkillVo> wornBy(const RoleVo* hero, int equipType)
{
    return hero ? hero->skillSet.getValue(SkillUtil::equipTypeToPos(equipType)) : nullptr;
}

// Gives 0 while there is no formation. No place on the board has that number, so groundOf turns it
// into null.
int placeOfMainRole()
{
    const auto& formation = dataProxy().formation;
    return formation ? formation->getOr(dataProxy().mainRoleUid()) : 0;
}

} // namespace

// The order counts: registerGuideTargets dereferences btnPlace_ and the first of equipPlaces_,
// which the build steps before it create.
void FightSetPanel::initUi()
{
    resources().hold(*this, {"ui_buzhen", "equipItem"});
    BasePanel::initUi();
    bg->reset("buzhengdi");
    buildBoard();
    buildHero();
    buildButtons();
    registerGuideTargets();
}

void FightSetPanel::onDispose()
{
    // The picker stands on the pop-up layer and not inside this panel, so it has to be closed
    // along with it.
    picker_.close();
    BasePanel::onDispose();
}

void FightSetPanel::buildBoard()
{
    // Places 1 and 2 head the two shown columns and lend the labels their x: the corners fall at
    // 334 - 60 = 274 and 154 - 60 = 94.
    for (const auto& [number, words] : {std::pair{1, "前排"}, {2, "后排"}}) {
        const Point corner = LINE_LABEL.origin() + Point{centerOf(number).x, 0};
        createTf(*this, {corner, LINE_LABEL.size()}, words,
                 {.size = 24, .color = 0xFFE9A8, .isFilter = true});
    }
    for (const int number : SHOWN_PLACES) {
        Icon& ground = add<Icon>("head_icon_none2");
        ground.centerAt(centerOf(number));
        ground.onTap(*this, [this, number] { onPlaceTapped(number); });
        HeroHeadIcon& head = add<HeroHeadIcon>();
        // The tap handler sits on the ground beneath, so the head must let touches through, or an
        // occupied place could not be selected.
        head.setTouchable(false);
        places_[number] = {&ground, &head};
    }
    selection_ = &add<Icon>("kuangguangdi_2");
    selection_->setTouchable(false);
    count_ = &createTf(*this, COUNT_BOX, "", {.isFilter = true});
}

void FightSetPanel::buildHero()
{
    picture_ = &place<Icon>(PICTURE_CORNER);
    picture_->setScale(PICTURE_SCALE);
    picture_->setTouchable(false);
    // A fully transparent quad takes the taps in place of the picture, so the area that reacts
    // stays the same whatever picture is shown.
    place<Quad>(PICTURE_TAP_AREA.origin(), PICTURE_TAP_AREA.width, PICTURE_TAP_AREA.height, BLACK, 0)
        .onTap(*this, [this] { onPictureTapped(); });
    // The text is a child of its dark background; resetCurrentNameInfo relies on this to hide both
    // through parent().
    nameLine_ = &createTf(place<Icon>(NAME_BOX.origin(), "name_hei_di"), {{}, NAME_BOX.size()});

    for (const EquipSpot& spot : EQUIP_SPOTS) {
        Icon& ground = add<Icon>(spot.ground);
        ground.centerAt(spot.center);
        ground.onTap(*this, [this, type = spot.type] { onEquipTapped(type); });
        // Takes the ground's position after centerAt has moved it, so that the icon lies exactly
        // on its ground.
        EquipIcon& icon = place<EquipIcon>(ground.position(), false);
        icon.setTouchable(false);
        equipPlaces_.push_back({spot.type, &ground, &icon});
    }
    bonds_ = &place<FormationAsscociateShow>(BONDS);
}

void FightSetPanel::buildButtons()
{
    btnPlace_ = &makePanelBtn(*this, PLACE_BUTTON, "上阵", [this] { onPlaceButton(); });
    btnTakeOff_ = &makeSingleBtn(*this, TAKE_OFF_BUTTON, {.label = "下阵"}, [this] { onTakeOff(); });
    createTf(*this, HINT_BOX, "点击人物可查看详细",
             {.size = 20, .color = 0xAAAAAA, .hAlign = HAlign::Right, .isFilter = true});
    makeIconBtn(*this, HERO_BUTTON, "btn_goto_juese", [this] { emit(GO_TO_JUESE); });
}

void FightSetPanel::registerGuideTargets()
{
    // Looked up when the guide asks, because the main role may change places while the screen is
    // open. The targets given as plain nodes stay the same for the life of the panel.
    registerGuideTarget("BUZHEN_HEAD_MAINROLE", *this, [this] { return groundOf(placeOfMainRole()); });
    registerGuideTarget("BUZHEN_EQUIP_WEAPON", *equipPlaces_.front().ground);
    registerGuideTarget("BTN_BACK_BUZHEN", *btnBack);
    registerGuideTarget("BUZHEN_HEAD_EMPTY", *this, [this] { return firstEmptyPlace(); });
    registerGuideTarget("BUZHEN_BTN_FORMATION", *btnPlace_);
    registerGuideTarget("FORMATION_SELECT", *this,
                        [this]() -> Node* { return picker_ ? picker_->findNoFlagCell() : nullptr; });
}

// Null for a number that is not on the board, such as 0 or 3.
Node* FightSetPanel::groundOf(int number) const
{
    return places_.contains(number) ? places_.at(number).ground : nullptr;
}

/// None when nobody is left to put there.
Node* FightSetPanel::firstEmptyPlace() const
{
    // Also true for an empty heroMap, which therefore gives no target either.
    if (std::ranges::all_of(dataProxy().heroMap.values(), &RoleVo::isInFightTeam))
        return nullptr;
    // Searches in the order of SHOWN_PLACES: with 1 and 4 taken the answer is 2, not 7.
    const auto empty =
        std::ranges::find_if_not(SHOWN_PLACES, [](int number) { return heroOn(number) != nullptr; });
    return empty == SHOWN_PLACES.end() ? nullptr : groundOf(*empty);
}

// Brings the whole screen in line with the data proxy. Call it after a change to the line-up; the
// selected place stays selected.
void FightSetPanel::updateFormation()
{
    for (const auto& [number, spot] : places_) {
        const auto hero = heroOn(number);
        spot.head->setVisible(hero != nullptr);
        if (hero) {
            spot.head->showRole(*hero);
            spot.head->centerAt(centerOf(number));
        }
    }
    // Selects the same place again because a different hero, or nobody, may stand there now;
    // currentHero_ would otherwise keep the former one.
    select(currentPlace_);
    count_->setText(countLine(dataProxy().roleUidPosMap.size(), globals().mainRoleLv()));
}

// The one place where currentPlace_ and currentHero_ change, which keeps them in step. Both are
// set first, since the reset methods at the end read currentHero_.
void FightSetPanel::select(int number)
{
    currentPlace_ = number;
    currentHero_ = heroOn(number);
    selection_->centerAt(centerOf(number));
    btnTakeOff_->setVisible(currentHero_ != nullptr);
    btnPlace_->setText(currentHero_ ? "更换" : "上阵");
    picture_->setVisible(currentHero_ != nullptr);
    // With no hero the old picture stays loaded and is merely hidden.
    if (currentHero_)
        picture_->reset(CommonUtil::getRoleBodayImage(*currentHero_));
    resetCurrentNameInfo();
    resetCurrentRoleEquips();
    resetCurrentRoleTianMingShow();
}

void FightSetPanel::resetCurrentNameInfo()
{
    nameLine_->parent()->setVisible(currentHero_ != nullptr);
    if (currentHero_) {
        nameLine_->setText(fmt::format("{}\n战力：{}", CommonUtil::getRoleNameString(*currentHero_, true, 26),
                                       currentHero_->power));
    }
}

// Can be called by itself after a change of equipment, as it reads the skill set of the present
// currentHero_ anew.
void FightSetPanel::resetCurrentRoleEquips()
{
    for (const EquipPlace& spot : equipPlaces_) {
        const auto piece = wornBy(currentHero_.get(), spot.type);
        spot.icon->setVisible(piece != nullptr);
        if (piece)
            spot.icon->reset(piece);
    }
}

void FightSetPanel::resetCurrentRoleTianMingShow()
{
    bonds_->setVisible(currentHero_ != nullptr);
    if (currentHero_)
        bonds_->showMyHero(*currentHero_);
}

void FightSetPanel::onPlaceTapped(int number)
{
    select(number);
    resources().playEffectSound(Constants::SOUND_CLICK);
    EventCenter::send(EventCenter::BUZHEN_HEAD_SELECTED);
}

void FightSetPanel::onEquipTapped(int type)
{
    // An empty place has nobody to equip, so the tap does nothing.
    if (!currentHero_)
        return;
    const auto piece = wornBy(currentHero_.get(), type);
    // An empty equipId tells the receiver that nothing is worn in that spot yet.
    sendNotification(equip::SHOW_EQUIP_SELECT,
                     {.type = type, .equipId = piece ? piece->id : "", .roleUid = currentHero_->uid});
    resources().playEffectSound(Constants::SOUND_CLICK);
}

void FightSetPanel::onPictureTapped()
{
    if (currentHero_)
        sendNotification(roleinfo::SHOW_MY_HERO_POP, currentHero_);
}

// Serves both labels of the button. The level's limit applies only to an empty place, since
// swapping leaves the number of fighters unchanged: with a limit of 3 and three placed, an empty
// place gives the tip, while an occupied one still opens the picker.
void FightSetPanel::onPlaceButton()
{
    const int limit = getCanFightNum(globals().mainRoleLv());
    if (!currentHero_ && dataProxy().roleUidPosMap.size() >= limit)
        return simpleTip("当前等级最多上阵" + getFont(fmt::format("{}人", limit), 22, "#00ff00"));

    picker_.close();
    FightSetSelectPanel& picker = picker_.open();
    picker.show(currentHero_ ? currentHero_->uid : "");
    // Reads currentPlace_ when the hero is chosen, not when the picker opens. The hero goes to
    // whichever place is selected at that moment.
    picker.on(FightSetSelectPanel::SELECT, *this, [this](const std::string& uid) {
        connection().send(protocol::PlaceHero{uid, currentPlace_});
        picker_.close();
    });
}

void FightSetPanel::onTakeOff()
{
    if (!currentHero_)
        return;
    // The main role can be moved but not removed, so the request stops here with a tip.
    if (currentHero_->isMain)
        return simpleTip("主将当前还不能下阵");
    // Place 0 means no place, which takes the hero out of the line-up.
    connection().send(protocol::PlaceHero{currentHero_->uid, 0});
}

} // namespace tessarune
