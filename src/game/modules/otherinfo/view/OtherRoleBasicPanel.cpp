/*
 * The constructor builds the fixed parts once, and updateByVo refills them for whichever role is
 * passed in. The body picture, the bond strip and the name are kept and updated in place, while
 * the text lines and equipment icons are thrown away and rebuilt inside two container nodes.
 * Children are added from back to front, so the order of the constructor's steps decides what
 * covers what.
 */
#include "game/modules/otherinfo/view/OtherRoleBasicPanel.h"

#include "game/global/Kit.h"
#include "game/modules/otherinfo/view/OtherRoleName.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/roleinfo/view/RoleAssociateMiniPanel.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/EquipIcon.h"

namespace tessarune {

namespace {

/// The middle of the picture's lower edge, just behind the bond strip.
constexpr Point FEET{230, 404};
constexpr double BODY_SCALE = 1.18;
// The strip starts 14 above FEET.y, so it overlaps the foot of the picture.
constexpr double BONDS_TOP = 390;
constexpr Point NAME{459, 26};
constexpr Rect FIRST_LINE{474, 124, 250, 42};
constexpr double LINE_PITCH = 54;

struct Place {
    int kind;
    const char* ground;
    Point center;
};
// Shared by the constructor, for the backgrounds, and showEquipment, for the icons, so that an
// icon lands on the centre of its own background.
constexpr Place PLACES[] = {
    {Constants::EQUIP_WEAPON, "other_place_weapon", {62, 70}},
    {Constants::EQUIP_CLOTHES, "other_place_clothes", {398, 70}},
    {Constants::EQUIP_HAT, "other_place_hat", {62, 330}},
    {Constants::EQUIP_FU, "other_place_amulet", {398, 330}},
};

/// Null when the place is empty. A sorcerer's weapon is a magic one.
std::shared_ptr<SkillVo> wornAt(const RoleVo& role, const Place& place)
{
    const bool isMagic = place.kind == Constants::EQUIP_WEAPON && role.occupation() == Constants::JOB_HUN_SHI;
    const int kind = isMagic ? Constants::EQUIP_WEAPON_MAGIC : place.kind;
    // The first matching card in the set's order wins; a second one of the same kind is not shown.
    for (const auto& card : role.skillSet.values()) {
        if (card->isEquipType() && card->playType == kind)
            return card;
    }
    return nullptr;
}

} // namespace

OtherRoleBasicPanel::OtherRoleBasicPanel(std::vector<int> team) : team_(std::move(team))
{
    body_ = &add<Icon>();
    body_->setScale(BODY_SCALE);
    // The width can be read only once the panel exists, so it is placed at x 0 and then moved to
    // be centred on the feet.
    bonds_ = &place<RoleAssociateMiniPanel>({0, BONDS_TOP});
    bonds_->setX(FEET.x - bonds_->bg.width() / 2);
    bonds_->setTouchable(false);
    for (const Place& place : PLACES)
        add<Icon>(place.ground).centerAt(place.center);
    equipment_ = &add();

    name_ = &place<OtherRoleName>(NAME, 32);
    lines_ = &place(FIRST_LINE.origin());
}

// The team is read only here, so setTeam must come before this call for the bonds to reflect it.
void OtherRoleBasicPanel::updateByVo(const RoleVo& role)
{
    const std::string picture = CommonUtil::getRoleBodayImage(role);
    // A role whose model has no body picture stands as none.
    body_->setVisible(resources().hasPicture(picture));
    if (body_->visible()) {
        // The new picture goes in before the position is worked out, since that depends on its
        // size: a width of 200 and a height of 300 give (130, 104).
        body_->reset(picture);
        body_->setPosition(FEET.x - body_->width() / 2, FEET.y - body_->height());
    }
    bonds_->showOtherRole(role, team_);
    name_->update(role);
    showLines(role);
    showEquipment(role);
}

void OtherRoleBasicPanel::showLines(const RoleVo& role)
{
    const std::string lines[] = {
        fmt::format("等级：{}", role.getLevel()),
        "职业：" + Constants::JOB_NAME_ARR(role.occupation()),
        "状态：已出战",
        "站位：" + getFont(Constants::JOB_POS_ROW_ARR(role.occupation()), 24, "#ffff00"),
        "天赋：" + getFont(CommonUtil::getRoleTianfu(role), 24, "#ffff00"),
        fmt::format("战力：{}", role.power),
    };
    // Each line's height comes from the number of lines already there, so the container must be
    // emptied first. The six lines then start at 0, 54 and so on down to 270.
    lines_->disposeChildren();
    for (const std::string& line : lines)
        createTf(*lines_, {{0, LINE_PITCH * lines_->childCount()}, FIRST_LINE.size()}, line,
                 {.size = 24, .hAlign = HAlign::Left});
}

void OtherRoleBasicPanel::showEquipment(const RoleVo& role)
{
    equipment_->disposeChildren();
    for (const Place& place : PLACES) {
        if (const auto card = wornAt(role, place)) {
            auto& icon = equipment_->add<EquipIcon>(false);
            icon.reset(card);
            icon.setCanPopTip(true);
            icon.centerAt(place.center);
        }
    }
}

} // namespace tessarune
