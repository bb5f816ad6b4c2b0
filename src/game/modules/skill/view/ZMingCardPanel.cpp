/*
 * Switches between a tab for the heroes' worn fate cards and a tab for the card bag. On the hero
 * tab, changeHero stores the hero and goes through reset: showHero copies the hero's cards into
 * slots_, then selectSlot describes the selected one. The feed and change buttons act on
 * slots_[slotIndex_], so they follow the last selection. The bag draws itself, and the quick
 * button shown with it asks FateCardRules for a plan and sends that once confirmed.
 */
#include "game/modules/skill/view/ZMingCardPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/ScaleButton.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/heros/view/RoleIconList.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/FateCardRules.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/SkillCard.h"
#include "game/modules/skill/view/ZMinggeCardBag.h"
#include "game/modules/skill/view/ZSkillCardSelectPanel.h"
#include "protocol/workshop.h"

#include <array>

namespace tessarune {

namespace {

using namespace CardParts;

/// The first slot's place among a hero's worn cards, and the level at which each slot opens.
constexpr int FIRST_SLOT_POS = 2;
// Indexed like slots_, so it needs an entry for every slot. A hero of level 30 has the first two
// open, while the last two still show the level they need.
constexpr int SLOT_LEVELS[] = {15, 25, 35, 50};

constexpr Point TABS{34, 20};
constexpr Point HERO_LIST{16, 72};
constexpr Rect FRAME{314, 68, 738, 484};
constexpr Rect PORTRAIT{359, 56, 240, 272};
constexpr Rect POWER{379, 316, 200, 34};
constexpr Rect INFO{650, 88, 384, 176};
constexpr double INFO_PITCH = 38;
constexpr Point FEED_BUTTON{676, 278};
constexpr Point CHANGE_BUTTON{858, 278};
constexpr Point FIRST_SLOT{368, 368};
constexpr double SLOT_PITCH = 172;
constexpr Point QUICK_BUTTON{616, 568};
constexpr Size QUICK_BUTTON_SIZE{268, 58};
constexpr Point HUNT_BUTTON{898, 568};

// The four strings follow the order of infoLines_; the description must stay last, because
// buildCardInfo colours the last line differently.
std::array<std::string, 4> describe(const SkillVo& card)
{
    return {"命格：" + qualityText(card.name, 22, card.quality), fmt::format("等级：{}", card.skillLv),
            fmt::format("经验：{}/{}", card.skillExp,
                        SkillUtil::getCardMaxExp(card.quality, card.skillLv, card.cardType)),
            card.desc};
}

} // namespace

void ZMingCardPanel::show(int tab)
{
    tabs_->changeTo(tab);
    heroTab_->setVisible(tab == HEROES);
    bag_->setVisible(tab == BAG);
    quickButton_->setVisible(tab == BAG);
    if (tab == BAG) {
        // The light sits on the hidden hero tab, so its animation is stopped until that tab
        // returns.
        light_->pause();
        // The bag builds its content on its first show, so a player who never opens this tab does
        // not pay for it.
        bag_->show();
    } else {
        light_->play();
    }
}

void ZMingCardPanel::reset()
{
    // Must precede selectSlot, which reads the cards that this puts into slots_; the other way
    // round the text would describe the former card. The selected slot is kept.
    showHero();
    selectSlot(slotIndex_);
}

void ZMingCardPanel::resetBag()
{
    // Does nothing until the bag has been shown once.
    bag_->refresh();
}

void ZMingCardPanel::initUi()
{
    resources().hold(*this, {"ui_card_panel", "card_mingge"});
    BasePanel::initUi();
    tabs_ = &place<TabButtonBar>(TABS);
    tabs_->reset({"角色", "卡包"});
    tabs_->on(TabButtonBar::CHANGE, *this, [this](int tab) { show(tab); });

    buildHeroTab();
    bag_ = &add<ZMinggeCardBag>();

    makeSingleBtn(*this, HUNT_BUTTON, {.label = "前往神迹"}, [this] { emit(GO_TO_LIE_MING); });
    auto& quick = place<ScaleButton>(QUICK_BUTTON, "button_2_normal", QUICK_BUTTON_SIZE.width,
                                     QUICK_BUTTON_SIZE.height, "快速合成闲置命格");
    quick.label().setFilter(GameDefaultTheme::DropShadowFilters);
    quick.clickSound = Constants::SOUND_CLICK;
    quick.onTriggered(*this, [this] { combineQuick(); });
    quickButton_ = &quick;
    // Comes last because show touches the tabs, the bag, the quick button and the light, which the
    // lines above create.
    show(HEROES);
}

void ZMingCardPanel::onDispose()
{
    chooser_.close();
    BasePanel::onDispose();
}

void ZMingCardPanel::buildHeroTab()
{
    heroTab_ = &add();
    auto& heroes = heroTab_->place<RoleIconList>(HERO_LIST, false);
    heroes.update();
    // Selected before the handler is attached, so that this cannot reach changeHero while the
    // slots and text fields are still null. The first hero is shown explicitly at the end of this
    // method.
    heroes.select(0);
    heroes.on(RoleIconList::SELECT, *this, [this](const std::string& uid) { changeHero(uid); });

    addFrame(*heroTab_, FRAME);
    // Only a hero's picture stands in the frame: the tab of a player without heroes leaves it empty.
    body_ = &heroTab_->add<Icon>();
    body_->setVisible(false);
    power_ = &createTf(*heroTab_, POWER, "", {.color = GameDefaultTheme::YELLOW_NORMAL, .isFilter = true});
    buildSlots();
    buildCardInfo();
    changeHero(heroes.getCurrentCellRoleUid());
}

void ZMingCardPanel::buildSlots()
{
    for (int index = 0; index < std::ssize(slots_); ++index) {
        Slot& slot = slots_[index];
        // The corners run along x at 368, 540, 712 and 884.
        const Point corner = FIRST_SLOT + Point(index * SLOT_PITCH, 0);
        slot.picture = &heroTab_->place<Icon>(corner, "card_add");
        slot.picture->onTap(*this, [this, index] { selectSlot(index); });
        slot.face = &heroTab_->place<SkillCard>(corner, false);
        // The face lies at the same place as the picture, which carries the tap handler, so it
        // lets touches through; a filled slot can then be selected like an empty one.
        slot.face->setTouchable(false);
        slot.lockLabel =
            &createTf(*heroTab_, {corner.x, slot.picture->bounds().bottom() + 2, SkillCard::CARD_WIDHT, 28},
                      fmt::format("{}级开启", SLOT_LEVELS[index]), {.isFilter = true});
    }
    // The frame and light are children of one node with its origin at their centre, so selectSlot
    // moves both by setting a single position.
    selection_ = &heroTab_->add();
    addCentered(*selection_, {}, "card_select");
    light_ = &addCardLight(*selection_);
}

void ZMingCardPanel::buildCardInfo()
{
    // The first line is {674, 100, 336, 38}, and the next three start at 138, 176 and 214.
    Rect line{INFO.x + 24, INFO.y + 12, INFO.width - 48, INFO_PITCH};
    for (TextField*& field : infoLines_) {
        field = &createTf(*heroTab_, line, "", {.hAlign = HAlign::Left});
        line.y += INFO_PITCH;
    }
    infoLines_.back()->setColor(GameDefaultTheme::YELLOW_NORMAL);

    feedButton_ = &makeSingleBtn(*heroTab_, FEED_BUTTON, {.label = "强化"}, [this] {
        // The card is looked up at the tap, since both the slot and its card may have changed
        // since the button was made.
        if (const auto card = slots_[slotIndex_].card)
            askToFeed(card);
    });
    changeButton_ = &makePanelBtn(*heroTab_, CHANGE_BUTTON, "更换", [this] { changeCard(); });
}

void ZMingCardPanel::changeHero(const std::string& uid)
{
    heroUid_ = uid;
    slotIndex_ = 0;
    reset();
}

void ZMingCardPanel::showHero()
{
    const auto hero = dataProxy().heroMap.getValue(heroUid_);
    // An unknown hero leaves the display as it was; reset still goes on to selectSlot.
    if (!hero)
        return;
    power_->setText(fmt::format("战力：{}", hero->power));
    body_->reset(hero->bodyImage);
    body_->fitInto(PORTRAIT);
    body_->setVisible(true);
    for (int index = 0; index < std::ssize(slots_); ++index) {
        Slot& slot = slots_[index];
        // The label is more than a hint: changeCard reads its visibility to tell whether the slot
        // is locked.
        slot.lockLabel->setVisible(hero->getLevel() < SLOT_LEVELS[index]);
        // The four slots map to positions 2 to 5 of the skill set. An empty position overwrites
        // the former hero's card with null.
        slot.card = hero->skillSet.getValue(FIRST_SLOT_POS + index);
        slot.face->setVisible(slot.card != nullptr);
        if (slot.card)
            slot.face->reset(slot.card);
    }
}

void ZMingCardPanel::selectSlot(int index)
{
    slotIndex_ = index;
    const Slot& slot = slots_[index];
    selection_->setPosition(slot.picture->bounds().center());
    // An empty slot yields four empty strings, which wipe the text of the slot selected before.
    const auto lines = slot.card ? describe(*slot.card) : std::array<std::string, 4>();
    for (std::size_t line = 0; line < lines.size(); ++line)
        infoLines_[line]->setText(lines[line]);
    changeButton_->setText(slot.card ? "更换" : "添加");
    // An empty slot has no card to feed.
    feedButton_->setEnabled(slot.card != nullptr);
}

void ZMingCardPanel::changeCard()
{
    const Slot& slot = slots_[slotIndex_];
    // A locked slot can be selected and looked at; the refusal comes here, before the chooser
    // opens.
    if (slot.lockLabel->visible())
        return simpleTip("此位置还未开启，人物等级不够");
    // The chooser gets the worn card's id and repelTag, or an empty id and 0 for an empty slot.
    chooser_.close();
    chooser_.open().show(slot.card ? slot.card->id : "", heroUid_, FIRST_SLOT_POS + slotIndex_,
                         slot.card ? slot.card->repelTag : 0);
}

void ZMingCardPanel::combineQuick()
{
    const auto plan = FateCardRules::planQuickCombine();
    if (!plan)
        return;
    const SkillVo& target = *plan->target;
    const std::string name =
        qualityText(fmt::format("[{}+{}]", target.name, target.skillLv), 26, target.quality);
    // Built before the question and copied into the handler, so what is sent matches the card
    // named in the dialog even if the bag changes meanwhile.
    const protocol::CombineCards request{target.id, plan->materialUids};
    Comfir::ins().show(*this, "onCombineQuick", name + "，将会吞噬其他卡牌，确定要合成吗？",
                       [request] { connection().send(request); });
}

} // namespace tessarune
