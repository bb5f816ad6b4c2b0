#include "game/modules/jiuguan/view/ZhaomuPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/YuanbaoTiao.h"
#include "game/modules/bag/model/BagModel.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/mainui/view/HeroCard.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/tavern.h"

namespace tessarune {

namespace {

constexpr Rect PLATE{18, 62, 1030, 474};
constexpr double AMOUNTS_TOP = PLATE.y + 11;
constexpr Size AMOUNT_BAR{190, 37};

constexpr double CARD_SCALE = 0.85;
constexpr double CARD_PITCH = 201;
constexpr int NAME_SIZE = 36;
constexpr double CARD_WIDTH = HeroCard::SIZE.width * CARD_SCALE;
constexpr Point FIRST_CARD{(SCREEN.width - 4 * CARD_PITCH - CARD_WIDTH) / 2, 124};
constexpr double PRICE_TOP = 418;
constexpr double PRICE_WIDTH = 170;
constexpr double BUTTON_TOP = 467;

constexpr Rect TIME_LABEL{360, 546, 190, 41};
constexpr Rect REFRESH_HINT{283, 598, 500, 32};
constexpr Point REFRESH_BUTTON{888, 560};
constexpr TextTiaoOptions GILT_BAR{.height = 41, .skin = "di_zm_2", .gridRect = {20, 20, 1, 1}};

/// The models below it are leaders.
constexpr int FIRST_HERO_ID = 1010;

void refreshNow()
{
    const bool hasToken = dataProxy().bagModel().getLingRefreshNum() > 0;
    if (!hasToken && dataProxy().mainRoleVo->getGold() < protocol::RefreshTavern::GOLD_PRICE)
        return simpleTip("元宝不足");
    connection().send(protocol::RefreshTavern{protocol::RefreshTavern::PAID});
}

} // namespace

void ZhaomuPanel::initUi()
{
    resources().hold(*this, {"ui_zhaomu", "ui_fuli_1_base", "herocard"});
    BasePanel::initUi();
    place<ScaleIcon>(PLATE.origin(), "panel_heidi", PLATE.width, PLATE.height);
    addAmounts();
    addRefresh();
    for (int position = 0; Offer & offer : heroCardArr_)
        addOffer(offer, FIRST_CARD.x + CARD_PITCH * position++);

    // The offer that the screen's request brings reads the leaders; until then every card is a hero's.
    showOffers(false);
    updateReputation();
    updateTimer();
    onFrame([this](double) { updateTimer(); });

    registerGuideTarget("JIUGUAN_CARD_BTN_ZHAO", *this, [this] { return firstAffordableButton(); });
    registerGuideTarget("BTN_BACK_ZHAOMU", *btnBack);
}

void ZhaomuPanel::addAmounts()
{
    tfReputation_ = &place<YuanbaoTiao>({FIRST_CARD.x, AMOUNTS_TOP}, false);
    tfYuanbao_ = &place<YuanbaoTiao>({FIRST_CARD.x + CARD_PITCH, AMOUNTS_TOP}, false);
    createTf(*this, {760, AMOUNTS_TOP, 180, AMOUNT_BAR.height}, "拥有刷新令：", {.hAlign = HAlign::Right});
    tfLing_ = &place<TextTiao>({942, AMOUNTS_TOP + 1}, 90);
}

void ZhaomuPanel::addRefresh()
{
    makeIconBtn(*this, REFRESH_BUTTON, "btn_refresh", refreshNow);
    createTf(*this, TIME_LABEL, "下次自动刷新：", {.size = 24, .hAlign = HAlign::Right, .isFilter = true});
    tfTime_ = &place<TextTiao>({TIME_LABEL.right(), TIME_LABEL.y}, 150, "", GILT_BAR);
    const auto highlight = [](std::string_view text) { return getFont(text, 22, "#ffcc00"); };
    createTf(*this, REFRESH_HINT, "可消耗" + highlight("1个刷新令") + "或" + highlight("10元宝") + "快速刷新",
             {.isFilter = true});
}

void ZhaomuPanel::addOffer(Offer& offer, double left)
{
    const double middle = left + CARD_WIDTH / 2;
    offer.card = &place<HeroCard>({left, FIRST_CARD.y});
    offer.card->setScale(CARD_SCALE);
    offer.card->setTfBold(NAME_SIZE, GameDefaultTheme::BLACK_FILTERS);
    offer.card->setHasTriggred(true);
    offer.card->on(events::TRIGGERED, *this,
                   [&offer] { sendNotification(roleinfo::SHOW_HERO_TIP, roleinfo::HeroTip{offer.modelId}); });
    offer.price = &place<TextTiao>({middle - PRICE_WIDTH / 2, PRICE_TOP}, PRICE_WIDTH, "", GILT_BAR);
    offer.button = &makePanelBtn(*this, {0, BUTTON_TOP}, "招募", [this, &offer] { recruit(offer); });
    offer.button->centerX(middle);
}

void ZhaomuPanel::showOffers(bool readsLeaders)
{
    const JiuguanModel& model = dataProxy().jiuguanModel();
    for (std::size_t position = 0; position < heroCardArr_.size(); ++position) {
        Offer& offer = heroCardArr_[position];
        offer.modelId = position < model.currentHeros.size() ? model.currentHeros[position] : 0;
        const bool isMain = readsLeaders && offer.modelId < FIRST_HERO_ID;
        const bool known =
            static_cast<bool>(resources().findStaticData(isMain ? "role" : "heros", offer.modelId));
        offer.card->showHero(known ? offer.modelId : 0, isMain);
        offer.needValue = known ? model.getHeroRecuitNeed(offer.modelId) : 0;
        offer.price->setText(fmt::format("声望×{}", offer.needValue));
    }
}

void ZhaomuPanel::updateHeros()
{
    showOffers(true);
    for (const Offer& offer : heroCardArr_)
        offer.card->showHasFlag(dataProxy().jiuguanModel().getGradeInTeam(offer.modelId) != -1);
    updateReputation();
}

void ZhaomuPanel::updateTimer()
{
    tfTime_->setText(
        CommonUtil::parseTime(std::max<std::int64_t>(0, dataProxy().jiuguanModel().secondsLeft()), 3));
}

void ZhaomuPanel::updateReputation()
{
    tfReputation_->update(globals().reputation, AMOUNT_BAR.width, AMOUNT_BAR.height, "zi_shengwang");
    tfYuanbao_->update(dataProxy().mainRoleVo->getGold(), AMOUNT_BAR.width, AMOUNT_BAR.height,
                       "icon_yuanbao");
    tfLing_->setText(std::to_string(dataProxy().bagModel().getLingRefreshNum()));
}

void ZhaomuPanel::recruit(const Offer& offer)
{
    if (offer.needValue > globals().reputation)
        return simpleTip("所需声望不足！");
    // A blank card asks too, and the server refuses it; it has no picture to keep.
    if (!offer.card->name().empty())
        zhaoImageMap_[offer.card->name()] = resources().getPicture(offer.card->name());
    connection().send(protocol::Recruit{offer.modelId});
}

Node* ZhaomuPanel::firstAffordableButton() const
{
    for (const Offer& offer : heroCardArr_) {
        if (offer.needValue < globals().reputation)
            return offer.button;
    }
    return nullptr;
}

} // namespace tessarune
