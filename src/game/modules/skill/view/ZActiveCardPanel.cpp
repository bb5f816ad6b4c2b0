/*
 * Shows the main role beside the one skill card it wears, with buttons to feed it, change it or go
 * to the fragments. initUi builds the nodes once, then resetSkillInfo and updateChipTip fill them
 * and can be called again whenever the data changes. resetSkillInfo refreshes card_ from the
 * role's skill set, and the button handlers read that field at the moment of the tap.
 */
#include "game/modules/skill/view/ZActiveCardPanel.h"

#include "game/global/Kit.h"
#include "game/modules/fragment/Notifications.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/mainui/model/HubButtons.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/SkillCard.h"
#include "game/modules/skill/view/ZActiveCardSelect.h"

namespace tessarune {

namespace {

using namespace CardParts;

// Used both to read the worn card and to tell the chooser where to put a new one, so the two
// cannot drift apart.
constexpr int SKILL_SLOT = 1;

constexpr Point TAB{34, 20};
constexpr Point LEADER_CENTER{266, 236};
constexpr Rect LEADER_TEXT{36, 424, 460, 112};
constexpr Rect HEADING{625, 92, 300, 40};
constexpr Point SLOT_CENTER{775, 232};
constexpr Rect DESCRIPTION_LABEL{544, 336, 200, 32};
constexpr Rect LEVEL{806, 336, 200, 32};
constexpr Rect DESCRIPTION{544, 372, 462, 80};
constexpr Point FEED_BUTTON{605, 464};
constexpr Point CHANGE_BUTTON{795, 464};
constexpr Point CHIP_BUTTON{950, 92};

} // namespace

void ZActiveCardPanel::resetSkillInfo()
{
    card_ = dataProxy().mainRoleVo->skillSet.getValue(SKILL_SLOT);
    // The face and the empty slot share one position and are shown in turn, never together.
    face_->setVisible(card_ != nullptr);
    emptySlot_->setVisible(card_ == nullptr);
    // The face keeps its former card while hidden, so an empty slot needs no reset.
    if (card_)
        face_->reset(card_);
    level_->setText(card_ ? fmt::format("等级：{}", card_->skillLv) : "");
    description_->setText(card_ ? card_->desc : "");
    changeButton_->setText(card_ ? "更换" : "添加");
}

void ZActiveCardPanel::updateChipTip()
{
    if (dataProxy().fragmentModel().getHasEnoughChip(Constants::CARD_SKILL))
        chipButton_->showSmallBallTip(1);
    else
        chipButton_->hideSmallBallTip();
}

void ZActiveCardPanel::initUi()
{
    resources().hold(*this, {"ui_card_panel", "card_zhujiangji"});
    BasePanel::initUi();
    place<TabButtonBar>(TAB).reset({"主将技能"});
    buildLeader();
    buildSlot();
    // Needs the nodes made by buildSlot, as does updateChipTip; neither checks them for null.
    resetSkillInfo();
    updateChipTip();
}

void ZActiveCardPanel::onDispose()
{
    chooser_.close();
    BasePanel::onDispose();
}

void ZActiveCardPanel::buildLeader()
{
    // The main role must be loaded before the panel is built, because it is dereferenced without a
    // check.
    const RoleVo& leader = *dataProxy().mainRoleVo;
    addCentered(*this, LEADER_CENTER - Point(0, 10), CommonUtil::getRoleBodayImage(leader));
    createTf(*this, LEADER_TEXT.inflated(-4),
             "您的主将：" + CommonUtil::getRoleNameString(leader, true, 30) +
                 "<br>只有主将才能装带技能卡。<br>战斗中，当怒气满时将释放所装的技能");
}

void ZActiveCardPanel::buildSlot()
{
    createTf(*this, HEADING, "主将技能", {.size = 28, .color = GameDefaultTheme::COLOR_GOLD});
    emptySlot_ = &addCentered(*this, SLOT_CENTER, "card_add");
    face_ = &place<SkillCard>(emptySlot_->position(), false);
    addCardLight(*this).setPosition(SLOT_CENTER);

    createTf(*this, DESCRIPTION_LABEL, "描述：", {.hAlign = HAlign::Left});
    level_ = &createTf(*this, LEVEL, "", {.hAlign = HAlign::Right});
    description_ = &createTf(
        *this, DESCRIPTION, "",
        {.size = 20, .color = GameDefaultTheme::PROP_COLOR, .hAlign = HAlign::Left, .vAlign = VAlign::Top});

    makeSingleBtn(*this, FEED_BUTTON, {.label = "强化"}, [this] {
        // An empty slot leaves nothing to feed, so the tap does nothing. As card_ is read here and
        // not captured, a card changed since the panel was built is the one that gets fed.
        if (card_)
            askToFeed(card_, "此技能已经满级了");
    });
    changeButton_ = &makePanelBtn(*this, CHANGE_BUTTON, "更换", [this] { changeCard(); });
    chipButton_ = &makeIconBtn(*this, CHIP_BUTTON, "btn_suipian",
                               [] { sendNotification(fragment::SHOW_ACTIVE_CARD_CHIP); });
}

void ZActiveCardPanel::changeCard()
{
    // The chooser's show adds rows without clearing earlier ones, so a former chooser is closed
    // before one is opened. An empty id tells it that the slot holds no card.
    chooser_.close();
    chooser_.open().show(card_ ? card_->id : "", globals().mainRoleUid(), SKILL_SLOT);
}

} // namespace tessarune
