/*
 * Runs the card hunt screen: buttons send requests, and updateCardShow or huntResultShow brings
 * the display in line with SkillHuntModel. The panel keeps a snapshot of its last redraw, in which
 * oldDataMap tells which find is new and cardList which cards have gone. Flags set by sellAll and
 * pickUpAll choose the effect of the next redraw. Effects have to run before refreshCards, which
 * disposes the old pictures, overwrites the snapshot and clears the flags.
 */
#include "game/modules/skill/view/HuntMinggePanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/Notifications.h"
#include "game/modules/skill/model/SkillHuntModel.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/HuntStageRow.h"
#include "game/modules/skill/view/SkillCard.h"
#include "protocol/workshop.h"

#include <algorithm>

namespace tessarune {

namespace {

using namespace CardParts;
using protocol::HuntFind;

constexpr int HUNT_SPACE = 20;
constexpr int MAX_IDLE_CARDS = 20;
constexpr int FIRST_FRAGMENT = 40000;
constexpr char NO_SPACE[] = "猎命空间不足，请先处理已获卡牌";

constexpr Rect GOLD_BAR{12, 10, 170, 38};
constexpr Rect SILVER_BAR{192, 10, 190, 38};
constexpr Point EXIT_BUTTON{940, 5};
constexpr Rect FOUND_AREA{6, 56, 1054, 314};
constexpr Point FIRST_CELL_CENTER{65, 151};
constexpr int PER_ROW = 10;
constexpr Size PITCH{104, 140};
constexpr double FIND_SCALE = 0.89;
constexpr Rect STAGE_AREA{6, 378, 876, 256};
constexpr Point STAGES{40, 388};
constexpr Point SELL_BUTTON{892, 384};
constexpr Point PICK_UP_BUTTON{892, 448};
constexpr Point BAG_BUTTON{924, 516};
constexpr Size RESULT_TIP{380, 32};
constexpr Seconds FLIGHT = 0.6s;

const SkillHuntModel& huntModel()
{
    return dataProxy().skillHuntModel();
}

bool isFailure(const HuntFind& find)
{
    return find.id == SkillVo::E_YUN_ID;
}

// Only unworn cards of this type with actionType 0 take up room. The bag counts as full from the
// twentieth on.
bool isCardBagFull()
{
    return std::ranges::count_if(dataProxy().skillList, [](const auto& card) {
               return card->actionType == 0 && card->cardType == Constants::CARD_MINGGE && !card->isWorn();
           }) >= MAX_IDLE_CARDS;
}

// The first fragment id belongs to the fragments: 40000 is named as one, 39999 as a card.
std::string findName(int id)
{
    return id >= FIRST_FRAGMENT ? CommonUtil::getFragmentName(id, true, 22, false)
                                : CommonUtil::getSkillNameStr(id, "skills", 22, true, 0);
}

// The text rises by the given distance while it fades, then disposes itself, so callers keep no
// reference.
void floatText(const Rect& box, std::string markup, int size, double rise, double alpha, Seconds duration)
{
    TextField& text = createTf(layers().getTipsLayer(), box, std::move(markup), {.size = size});
    tween(text, duration).yTo(box.y - rise).fadeTo(alpha).thenDispose();
}

} // namespace

HuntMinggePanel::HuntMinggePanel()
{
    resources().hold(*this, {"ui_hunt_mingge", "card_mingge"});
    add<Icon>("sj_beijing2").setSize(SCREEN.width, SCREEN.height);
    gold_ =
        &createTf(*this, GOLD_BAR, "", {.color = GameDefaultTheme::YELLOW_NORMAL, .hAlign = HAlign::Left});
    silver_ = &createTf(*this, SILVER_BAR, "", {.hAlign = HAlign::Left});
    exitButton_ = &makeIconBtn(*this, EXIT_BUTTON, "zi_tuichu", [this] { emit(events::CLOSE); });

    addFrame(*this, FOUND_AREA, "panel_heidi").setAlpha(0.6);
    addCentered(*this, {FOUND_AREA.center().x, FOUND_AREA.y}, "zi_tansuohuode");
    found_ = &add();

    addFrame(*this, STAGE_AREA.inflated(-4), "panel_heidi");
    addFrame(*this, STAGE_AREA);
    stages_ = &place<HuntStageRow>(STAGES);
    stages_->on(HuntStageRow::HUNT, *this, [this](int stage) { hunt(stage); });
    stages_->on(HuntStageRow::SUMMON, *this, [this] { askToSummon(); });

    makeIconBtn(*this, SELL_BUTTON, "quanbumaichu", [this] { sellAll(); });
    makeIconBtn(*this, PICK_UP_BUTTON, "quanbushiqu", [this] { pickUpAll(); });
    bagButton_ = &makeIconBtn(*this, BAG_BUTTON, "submingg", [] { sendNotification(skill::OPEN_CARD_MGR); });
}

void HuntMinggePanel::setup()
{
    layers().getMainUiLayer().addChild(*this);
    updateMoney();
}

void HuntMinggePanel::updateMoney()
{
    gold_->setText(std::to_string(dataProxy().mainRoleVo->getGold()));
    silver_->setText(std::to_string(dataProxy().mainRoleVo->getSilver()));
}

void HuntMinggePanel::updateCardShow()
{
    // With both flags set, only the sale's effect plays. If the model still holds all the finds,
    // departedCards returns nothing and the redraw is silent.
    if (reqSellAllEyun) {
        for (const SkillCard* card : departedCards(true))
            floatText({card->stageBounds().origin() + Point(-8, 20), {128, 32}},
                      fmt::format("银两+{}", card->getSkillVo()->price), 20, 15, 0.1, 1.1s);
    } else if (reqGetAllMingge) {
        for (SkillCard* card : departedCards(false))
            flyToBag(*card);
    }
    refreshCards();
}

void HuntMinggePanel::huntResultShow()
{
    const std::vector<HuntFind>& finds = huntModel().skillCardArr;
    // A find is new when its place was not in the last snapshot. If several are, only the first in
    // the model's order is named.
    const auto fresh =
        std::ranges::find_if(finds, [this](const HuntFind& find) { return !oldDataMap.contains(find.pos); });
    if (fresh != finds.end() && fresh->id > 0) {
        const Rect button = stages_->buttonBounds(oldIndex);
        // Keeps the wide text from starting left of the screen: a button centred at x 100 would
        // give 100 - 190 = -90, which becomes 0.
        const Point corner{std::max(0.0, button.center().x - RESULT_TIP.width / 2), button.y - 40};
        const std::string reached = getFont(HuntStageRow::nameOf(huntModel().currentIndex), 22, "#ffff00");
        floatText({corner, RESULT_TIP}, "探索到‘" + findName(fresh->id) + "’，并进入" + reached, 22, 70, 0.4,
                  2s);
    }
    updateCardShow();
}

void HuntMinggePanel::hunt(int stage)
{
    if (std::ssize(huntModel().skillCardArr) >= HUNT_SPACE)
        return simpleTip(NO_SPACE);
    // huntResultShow reads this later to place its text over the button that was tapped.
    oldIndex = stage;
    if (dataProxy().mainRoleVo->getSilver() < HuntStageRow::priceOf(stage))
        return simpleTip("银两不足！");
    // Apart from the first stage, only the reached one is lit, so any other tap means the current
    // stage. The model's own number is sent, even where the row clamps it for display.
    connection().send(protocol::Hunt{stage == 1 ? 1 : huntModel().currentIndex});
}

// Refuses in order: too little space, then a stage already at or past the summon's goal. With 18
// finds there is room for the two new ones; with 19 there is not.
void HuntMinggePanel::askToSummon()
{
    // A summon brings a fragment besides its find.
    if (std::ssize(huntModel().skillCardArr) >= HUNT_SPACE - 1)
        return simpleTip(NO_SPACE);
    if (huntModel().currentIndex >= HuntStageRow::SUMMON_STAGE)
        return simpleTip("当前还不需要" + getFont("召唤", 22, "#ffff00"));
    const std::string price = getFont(fmt::format("{}元宝", SkillHuntModel::PRICE_ZHAOHUAN()), 26, "#ffff00");
    const std::string question = "花费" + price + "，通过召唤直接进入" + getFont("天际", 26, "#ffff00") +
                                 "探索命格，并额外获得一张碎片。";
    Comfir::ins().show(*this, "onZhaoHuan", question, [this] { summon(); }, {.showCheck = true});
}

void HuntMinggePanel::summon()
{
    // Checked once the question is answered, so what counts is the gold held at that moment, not
    // when the dialog opened.
    if (dataProxy().mainRoleVo->getGold() < SkillHuntModel::PRICE_ZHAOHUAN())
        return simpleTip("元宝不足！");
    oldIndex = HuntStageRow::SUMMON_STAGE;
    connection().send(protocol::Summon{});
}

void HuntMinggePanel::sellAll()
{
    // Also true of an empty hunt space. Returning before the flag is set keeps a sale effect from
    // waiting for some later redraw.
    if (std::ranges::none_of(huntModel().skillCardArr, isFailure))
        return;
    reqSellAllEyun = true;
    connection().send(protocol::SellFailedFinds{});
}

void HuntMinggePanel::pickUpAll()
{
    // An empty list satisfies this too, so nothing is requested when there are no finds or only
    // failures.
    if (std::ranges::all_of(huntModel().skillCardArr, isFailure))
        return;
    if (isCardBagFull())
        return simpleTip("命格卡包已满，请先处理卡包内的命格");
    reqGetAllMingge = true;
    connection().send(protocol::PickUpFinds{});
}

// Compares the last redraw with the model by place and id together, so a card whose place now
// holds a different id counts as gone. Pictures that are not a SkillCard are left out and get no
// effect. The pointers stay usable only until refreshCards disposes the pictures, unless a card is
// moved elsewhere first.
std::vector<SkillCard*> HuntMinggePanel::departedCards(bool failures) const
{
    std::vector<SkillCard*> cards;
    for (const Drawn& drawn : cardList) {
        const bool remains = std::ranges::any_of(huntModel().skillCardArr, [&](const HuntFind& find) {
            return find.pos == drawn.find.pos && find.id == drawn.find.id;
        });
        auto* const card = dynamic_cast<SkillCard*>(drawn.picture.get());
        if (card && !remains && isFailure(drawn.find) == failures)
            cards.push_back(card);
    }
    return cards;
}

void HuntMinggePanel::flyToBag(SkillCard& card)
{
    // Taken out of found_ first, or the disposeChildren call in refreshCards would end the card
    // before its flight.
    layers().getTipsLayer().addChild(card);
    card.setTouchable(false);
    // The target is the bag button's position within this panel, used unchanged on the tips layer,
    // so the two must share an origin.
    tween(card, FLIGHT).moveTo(bagButton_->position() + Point(20, 20)).scaleTo(0.3).thenDispose();
    // The exit stays shut while cards fly. Each card sets its own timer of the same length.
    exitButton_->setTouchable(false);
    delayCall(*this, FLIGHT, [this] { exitButton_->setTouchable(true); });
}

void HuntMinggePanel::refreshCards()
{
    found_->disposeChildren();
    oldDataMap.clear();
    cardList.clear();
    for (const HuntFind& find : huntModel().skillCardArr) {
        // Recorded even for an id of 0 or less, which is not drawn, so that its place does not
        // pass for new next time.
        oldDataMap[find.pos] = find.id;
        if (find.id <= 0)
            continue;
        // The cell number is the count of pictures already added, so skipped finds leave no gap.
        // It must be read before addChild: with 11 present, the next is centred at (169, 291).
        const Point center = FIRST_CELL_CENTER + gridPlace(found_->childCount(), PER_ROW, PITCH);
        Node& picture = found_->addChild(
            SkillUtil::makeCardDisplayObject(find.id, find.id >= FIRST_FRAGMENT, false, 0, 22));
        picture.setScale(FIND_SCALE);
        picture.centerAt(center);
        cardList.push_back({find, picture});
    }
    stages_->showIndex(huntModel().currentIndex);
    reqSellAllEyun = reqGetAllMingge = false;
}

} // namespace tessarune
