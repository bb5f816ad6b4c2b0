/*
 * Runs the board of the card lottery with its balances, captions and two buttons. Cards and
 * captions are drawn from ShengBingModel, so the model must be up to date before a method here is
 * called. updateCards() creates the cards under the model's keys, and the animated methods work on
 * those that exist. They turn cards down first and go on after a delay, while the captions change
 * at once. Steps that run later read the records again at that moment.
 */
#include "game/modules/reward/view/ShengbingPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/ScaleButton.h"
#include "game/global/ui/YuanbaoTiao.h"
#include "game/modules/bag/model/BagModel.h"
#include "game/modules/reward/model/ShengBingModel.h"
#include "game/modules/reward/view/ShengBingCard.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr double MIDDLE = SCREEN.center().x;
constexpr Point FIRST_PLACE{43, 150};
constexpr double PLACE_STEP = 167;
constexpr double BARS_TOP = 80;
constexpr Size BUTTON{200, 68};
constexpr double BUTTONS_TOP = 490;
/// A little longer than a card takes to turn.
constexpr Seconds AFTER_TURN = 0.55s;

constexpr int TOKENS_PER_CARD = 5;
constexpr int GOLD_PER_TOKEN = 50;

ShengBingModel& model()
{
    return dataProxy().shengbingModel();
}

ShengBingItemVo recordOf(const std::string& key)
{
    // A key without a record gives a default one, whose type 0 draws no prize, so callers need no
    // check.
    return model().getCardVo(key).value_or(ShengBingItemVo{});
}

Point centerOfPlace(int place, const ShengBingCard& card)
{
    // Places count from 1: place 3 lies 2 * 167 = 334 right of the first. Half the background is
    // added because a card is positioned by its middle.
    return FIRST_PLACE + Point{PLACE_STEP * (place - 1), 0} + card.getBg().bounds().center();
}

std::string priceText(int tokens)
{
    // Each token short of five is paid in gold: 3 tokens give 3 and 2 * 50 = 100 gold, none gives
    // 0 and 250 gold, and seven are cut to 5 with no gold part.
    const int used = std::clamp(tokens, 0, TOKENS_PER_CARD);
    std::string text = "本次抽取需消耗" + getFont(fmt::format("{}个太乙令", used), 22, "#00ff00");
    if (used < TOKENS_PER_CARD)
        text +=
            "和" + getFont(fmt::format("{}元宝", (TOKENS_PER_CARD - used) * GOLD_PER_TOKEN), 22, "#ffcc00");
    return text;
}

struct Captions {
    std::string refresh;
    /// Empty hides the start button.
    std::string start;
    std::string state;
};

Captions captionsFor(int state, int won)
{
    // State 0, before the first message, also takes this branch and so has no start button.
    if (state != ShengBingModel::BAOKU_STATE_UNSTART)
        return {won == 0 ? "放弃（1000银两）" : "放弃（免费）", "",
                priceText(dataProxy().bagModel().getLingTaiyiNum())};
    // With no draw running, the number of cards won picks the stage: none is a board not yet
    // played, all six a finished one, and anything between can be continued.
    if (won == 0)
        return {"刷新（1000银两）", "开始（免费）", "刷新到您想要的就开始吧"};
    if (won == ShengBingModel::CARD_COUNT)
        return {"重置（免费）", "", "已经获得全部奖励，免费重置，开始新的一局抽卡"};
    return {"放弃（免费）", "继续（免费）", "选择‘继续’可以继续抽卡"};
}

} // namespace

void ShengbingPanel::setup()
{
    BasePanel::setup();
    // Only the balances are refreshed here; cards and captions follow with updateCards().
    updateLingNum();
}

void ShengbingPanel::initUi()
{
    // The atlases are held before the widgets are built.
    resources().hold(*this, {"ui_shengbing", "card_mingge", "equipItem"});
    BasePanel::initUi();

    gold_ = &place<YuanbaoTiao>({FIRST_PLACE.x, BARS_TOP});
    silver_ = &place<YuanbaoTiao>({FIRST_PLACE.x + 178, BARS_TOP});
    const Icon& plate = place<Icon>({775, BARS_TOP - 6}, "shengbing_text_di");
    tokens_ = &createTf(*this, {plate.x() + 48, plate.y(), plate.width() - 56, plate.height()});

    stateText_ = &createTf(*this, {MIDDLE - 256, 414, 512, 48});
    // These captions last until updateBtnsByState() sets those that fit the state.
    refresh_ =
        &addButton(MIDDLE - 40 - BUTTON.width, "刷新（1000银两）", ClientToServerMsg::CG_2709_BAOKU_RESET);
    start_ = &addButton(MIDDLE + 40, "开始（免费）", ClientToServerMsg::CG_2711_BAOKU_BEGIN_DRAW);
}

ScaleButton& ShengbingPanel::addButton(double x, std::string caption, int request)
{
    auto& button =
        place<ScaleButton>({x, BUTTONS_TOP}, "buttonNormal", BUTTON.width, BUTTON.height, std::move(caption));
    button.label().setFontSize(22);
    // A shadow, and a hairline glow all round.
    button.label().setFilters({GameDefaultTheme::DropShadowFilters, GameDefaultTheme::BLACK_FILTERS2});
    button.onTriggered(*this, [this, request] {
        // One card in motion blocks the request, so that an answer does not cut into a running
        // animation. With no cards yet the request goes out.
        if (std::ranges::none_of(cards_, [](const auto& entry) { return entry.second->getIsTruning(); }))
            connection().sendSimple(request);
    });
    return button;
}

void ShengbingPanel::updateCards()
{
    for (const auto& [key, record] : model().getCardMap()) {
        // A new key inserts a null pointer, and the reference lets the new card be stored in that
        // same slot.
        ShengBingCard*& card = cards_[key];
        if (!card)
            card = &add<ShengBingCard>();
        card->showItem(record);
        card->setPosition(centerOfPlace(record.pos, *card));
    }
    updateTexts();
}

void ShengbingPanel::refreshByEffect()
{
    // Open cards turn down first, then all of them turn up with the new records. If all are face
    // down already, the second half starts at once.
    turnDownThen([](const ShengBingCard& card) { return !card.getIsFan(); },
                 [this] {
                     for (const auto& [key, card] : cards_)
                         card->trunFresh(recordOf(key));
                 });
    updateTexts();
}

void ShengbingPanel::shuffle()
{
    // Won cards are not turned down, but moveCards() slides them along with the rest.
    turnDownThen([](const ShengBingCard& card) { return !card.isShowFlagGet(); }, [this] { moveCards(); });
    updateTexts();
}

void ShengbingPanel::turnDownThen(const std::function<bool(const ShengBingCard&)>& turns,
                                  std::function<void()> next)
{
    bool anyTurned = false;
    for (const auto& [key, card] : cards_) {
        if (turns(*card)) {
            card->trunToFan();
            anyTurned = true;
        }
    }
    // The wait lets the first turn finish, since a new turn or slide would otherwise overlap it;
    // with nothing turned there is nothing to wait for.
    if (anyTurned)
        delayCall(*this, AFTER_TURN, std::move(next));
    else
        next();
}

void ShengbingPanel::moveCards()
{
    std::array places{1, 2, 3, 4, 5, 6};
    runtime().random().shuffle(places);
    std::size_t next = 0;
    for (const auto& [key, card] : cards_) {
        const ShengBingItemVo record = recordOf(key);
        // The shuffled places serve only as a stop on the way. Six cards get six different ones,
        // and the remainder keeps the index in range if there are more.
        const double decoy = centerOfPlace(places[next++ % places.size()], *card).x;
        // The path is middle, decoy, middle, then the place in the record, four legs of 0.3 s or
        // 1.2 s in all. Where a card ends is thus set by the model and not by the random order.
        card->moves({MIDDLE, decoy, MIDDLE, centerOfPlace(record.pos, *card).x}, record);
    }
}

void ShengbingPanel::showDrawResult(const std::string& key)
{
    // A key without a card skips the turn, yet the result still opens.
    if (const auto card = cards_.find(key); card != cards_.end())
        card->second->trunFresh(recordOf(key));
    delayCall(*this, AFTER_TURN, [this, key] {
        // Tested when the delay ends: a result that is already open is left as it is.
        if (!result_)
            result_.open().setup(recordOf(key));
    });
}

void ShengbingPanel::trunToZhengMian()
{
    for (const auto& [key, card] : cards_) {
        // Cards already face up are left alone, so only the hidden ones turn.
        if (card->getIsFan())
            card->trunFresh(recordOf(key));
    }
    updateTexts();
}

void ShengbingPanel::updateTexts()
{
    updateBtnsByState();
    updateLingNum();
}

void ShengbingPanel::updateBtnsByState()
{
    const Captions captions = captionsFor(model().state, model().getCardGotNum());
    refresh_->setText(captions.refresh);
    start_->setText(captions.start);
    start_->setVisible(!captions.start.empty());
    // Reads the visibility set just above, so the order matters. Beside the start button this one
    // begins 240 left of the middle, with 80 between them; alone it begins 100 left and is
    // centred.
    refresh_->setX(start_->visible() ? MIDDLE - 40 - BUTTON.width : MIDDLE - BUTTON.width / 2);
    stateText_->setText(captions.state);
}

void ShengbingPanel::updateLingNum()
{
    tokens_->setText(fmt::format("拥有太乙令：{}", dataProxy().bagModel().getLingTaiyiNum()));
    gold_->update(dataProxy().mainRoleVo->getGold(), 163, 37, "icon_yuanbao");
    silver_->update(dataProxy().mainRoleVo->getSilver(), 163, 37, "icon_sliver");
}

} // namespace tessarune
