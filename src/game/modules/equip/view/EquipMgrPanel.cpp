/*
 * Builds one panel in two modes, chosen at construction. As the management screen it has kind tabs
 * and a chip button; as the picker it stays on the kind of its slot and relays the tapped piece
 * with that slot's details. Both modes fill the same list and show how many rows it holds against
 * the limit.
 */
#include "game/modules/equip/view/EquipMgrPanel.h"

#include "game/global/Kit.h"
#include "game/modules/equip/Notifications.h"
#include "game/modules/equip/model/EquipRules.h"
#include "game/modules/equip/view/EquipTiaoPanel.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/skill/view/CardParts.h"

namespace tessarune {

namespace {

struct KindTab {
    int kind;
    std::string_view picture;
};

// The order here is the order of the tabs on screen, from left to right.
constexpr KindTab TABS[] = {{Constants::EQUIP_ALL, "equip_type_all"},
                            {Constants::EQUIP_WEAPON, "equip_type_weapen"},
                            {Constants::EQUIP_CLOTHES, "equip_type_clothes"},
                            {Constants::EQUIP_HAT, "equip_type_fg"},
                            {Constants::EQUIP_FU, "equip_type_hf"}};

constexpr Rect FRAME{9, 56, 1048, 493};
constexpr Point LIST{19, 63};
constexpr Point FIRST_TAB{270, 552};
constexpr double TAB_PITCH = 110;
constexpr Point CHIP_BUTTON{970, 552};
constexpr Rect LIMIT{790, 29, 260, 28};
constexpr Rect PICKER_LIMIT{690, 560, 360, 32};

} // namespace

EquipMgrPanel::EquipMgrPanel(bool forSelect, int type, std::string equipId, std::string roleUid)
    : isForSelect(forSelect), targetType(type), targetEquipId(std::move(equipId)),
      targetRoleUid(std::move(roleUid)), currentType(type)
{
}

// Runs at the first build, on a change of tab and when a card is removed, and needs the list and
// the limit text to exist. With 70 matching pieces the picker reads 50/50; with 12 it reads 12/50.
void EquipMgrPanel::resetCurrentTypeEquip()
{
    const int rows = list_->show(currentType, targetEquipId, isForSelect);
    limit_->setText(fmt::format("显示限制：{}/{}", rows, EquipRules::rowLimit(currentType, isForSelect)));
}

void EquipMgrPanel::resetTiaoById(const std::string& uid)
{
    list_->resetTiaoById(uid);
}

void EquipMgrPanel::updateChipTip()
{
    // The picker has no chip button, yet the mediator and initUi call this in both modes.
    if (!chipButton_)
        return;
    if (dataProxy().fragmentModel().getHasEnoughChip(Constants::CARD_EQUIP))
        chipButton_->showSmallBallTip(1, 1.2, "tip_ball_red", {-5, 2});
    else
        chipButton_->hideSmallBallTip();
}

void EquipMgrPanel::initUi()
{
    resources().hold(*this, {"ui_equip", "equipItem"});
    BasePanel::initUi();
    // The back button is dereferenced, so this has to follow the base class's initUi.
    registerGuideTarget("BTN_BACK_EQUIP_PANEL", *btnBack);
    CardParts::addFrame(*this, FRAME);
    list_ = &place<EquipTiaoPanel>(LIST);
    // The list knows only the uid; the slot's kind and the hero's uid are added here, so the
    // listener need not remember what the picker was opened for.
    list_->on(EquipTiaoPanel::SELECT, *this,
              [this](const std::string& uid) { emit(SELECT, uid, targetType, targetRoleUid); });
    limit_ = &createTf(*this, LIMIT, "", {.size = 20, .hAlign = HAlign::Right, .isFilter = true});
    // The 50 in this text repeats the picker's limit in EquipRules::rowLimit, so the two have to
    // change together.
    if (isForSelect)
        createTf(*this, PICKER_LIMIT, "限制：只能显示前50个装备",
                 {.color = GameDefaultTheme::GRAY_NORMAL, .hAlign = HAlign::Right, .isFilter = true});
    else
        buildManagement();
    // Comes after the list and the limit text are made, as it writes to both.
    resetCurrentTypeEquip();
    updateChipTip();
}

Node& EquipMgrPanel::layer() const
{
    return isForSelect ? layers().getPopUiLayer() : BasePanel::layer();
}

void EquipMgrPanel::buildManagement()
{
    // Each button captures its index by value, since the loop variable is gone by the time of a
    // tap. The tabs stand at x 270, 380, 490, 600 and 710.
    for (int index = 0; index < std::ssize(TABS); ++index)
        makeIconBtn(*this, FIRST_TAB + Point{index * TAB_PITCH, 0}, TABS[index].picture, [this, index] {
            currentType = TABS[index].kind;
            resetCurrentTypeEquip();
        });
    chipButton_ =
        &makeIconBtn(*this, CHIP_BUTTON, "btn_suipian", [] { sendNotification(equip::SHOW_EQUIP_CHIPS); });
}

} // namespace tessarune
