/*
 * Builds a page for each camp with two offers on it, and sends the draw that a button asks for.
 * Each DrawHeroCell keeps its camp, its star value and the price it was built with; the star value
 * picks the portrait, the texts and the number of stars, and goes out with the request. The
 * player's own camp decides which page opens and which button is registered for the guide.
 */
#include "game/modules/recharge/view/DrawCardPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/guide/model/EventCenter.h"
#include "game/modules/jiuguan/view/NewHeroEffect.h"
#include "game/modules/recharge/view/ShopLayout.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/shop.h"

namespace tessarune {

namespace {

using protocol::DrawHero;

constexpr int CAMP_COUNT = 4;
/// By camp: who stands for one hero, and who for ten.
constexpr std::array<std::array<std::string_view, 2>, CAMP_COUNT> PORTRAITS{
    {{"npc0054", "npc0052"}, {"npc0056", "npc0029"}, {"npc0042", "npc0015"}, {"npc0039", "npc0038"}}};

constexpr Rect PAGE{121, 3, 800, 460};
constexpr double OFFER_MARGIN = 45;
constexpr double OFFER_TOP = 10;
constexpr double MIDDLE = DrawHeroCell::WIDTH / 2;
constexpr double PORTRAIT_SCALE = 0.86;
constexpr double BAND_TOP = 266;
constexpr double STAR_STEP = 29;
constexpr double LINES_TOP = 320;
constexpr double LINE_HEIGHT = 29;
constexpr double BUTTON_TOP = 382;

// Camps count from 1, pages and portraits from 0. The clamp turns a value outside the range, such
// as 0, into the nearest camp, so the page index made from it stays valid.
int ownCamp()
{
    return std::clamp(globals().masterCamp, 1, CAMP_COUNT);
}

} // namespace

DrawHeroCell::DrawHeroCell(int camp, int star, int price) : camp_(camp), star_(star), price_(price)
{
    addPicture();
    addLines();
    btn = &makeIconBtn(*this, {0, BUTTON_TOP}, "btnpull", [this] { draw(); });
    btn->centerX(MIDDLE);
    btn->addIcon("item_yuanbao", {-44, -2});
    createTf(btn->contents(), {78, 0, 90, btn->height() - 4}, std::to_string(price),
             {.size = 28, .color = GameDefaultTheme::YELLOW_NORMAL, .isFilter = true});
}

void DrawHeroCell::addPicture()
{
    add<Icon>("pullbg");
    // A camp outside 1 to 4 makes at() throw. The comparison serves as the index: false picks the
    // portrait for one hero, true the one for ten.
    Icon& hero = place<Icon>({0, 4}, PORTRAITS.at(camp_ - 1)[star_ == DrawHero::TEN_HEROES]);
    hero.setScale(PORTRAIT_SCALE);
    hero.centerX(MIDDLE);
    place<Icon>({4, 4}, Constants::getCampFlag(camp_));

    Icon& band = place<Icon>({0, BAND_TOP}, "pullbg2");
    band.centerX(MIDDLE);
    band.setAlpha(0.73);
    for (int index = 0; index < star_; ++index) {
        Icon& star = add<Icon>("pingji");
        star.setScale(1.2);
        // Spreads the row evenly about the middle: four stars stand at -43.5, -14.5, 14.5 and 43.5
        // from it, five at -58 to 58. Dividing by 2.0 keeps the half step that an even number
        // needs.
        star.centerAt({MIDDLE + STAR_STEP * (index - (star_ - 1) / 2.0), band.bounds().center().y});
    }
}

void DrawHeroCell::addLines()
{
    const bool isTen = star_ == DrawHero::TEN_HEROES;
    const char* const color = isTen ? "#ff7e00" : "#ce5dd4";
    const std::string heroes = (isTen ? "10个" : "一个") + Constants::getCamp(camp_);
    createTf(*this, {0, LINES_TOP, WIDTH, LINE_HEIGHT}, "获得" + getFont(heroes, 22, color) + "武将",
             {.isFilter = true});
    createTf(*this, {0, LINES_TOP + LINE_HEIGHT, WIDTH, LINE_HEIGHT},
             getFont(isTen ? "至少一个5星武将" : "必送4~5星武将", 22, color), {.isFilter = true});
}

void DrawHeroCell::draw()
{
    if (dataProxy().mainRoleVo->getGold() < price_)
        return simpleTip("元宝不足！");
    // The ten are presented together, not one by one as their records arrive.
    if (star_ == DrawHero::TEN_HEROES)
        NewHeroEffect::setIsPause(true);
    // Sent last, because the pause must already hold when the first records come in.
    connection().send(DrawHero{camp_, star_});
}

DrawCardPanel::DrawCardPanel()
{
    add<ScaleIcon>("panel_heidi", shop::CONTENT.width, shop::CONTENT.height);
    add<Icon>("mian_arrow_big").centerAt({PAGE.x / 2, PAGE.center().y});
    Icon& right = add<Icon>("mian_arrow_big");
    right.setScaleX(-1);
    right.centerAt({shop::CONTENT.width - PAGE.x / 2, PAGE.center().y});

    pages_ = &place<ScrollPanel>(PAGE.origin(), ScrollPanel::HORIZONTAL_ONLY, PAGE.width, PAGE.height);
    pages_->isSnapPages(true);
    for (int camp = 1; camp <= CAMP_COUNT; ++camp)
        addPage(camp);

    // Runs on each entry to the stage and reads the camp anew, so the tab does not stay on the
    // page that was left. Camp 3 is page 2.
    on(events::ADDED_TO_STAGE, *this, [this] {
        pages_->scrollToPage(ownCamp() - 1);
        EventCenter::send(EventCenter::SHOP_DARW_SHOWED);
    });
}

void DrawCardPanel::addPage(int camp)
{
    Node& page = pages_->place({PAGE.width * (camp - 1), 0});
    // An almost clear sheet gives the page its full 800 by 460, as the cells leave the sides free:
    // they start at 65 and 445 and are 290 wide.
    page.add<Quad>(PAGE.width, PAGE.height, BLACK, 0.01);
    const auto& one =
        page.place<DrawHeroCell>({PAGE.width / 2 - OFFER_MARGIN - DrawHeroCell::WIDTH, OFFER_TOP}, camp,
                                 DrawHero::ONE_HERO, config().drawOneHeroPrice);
    page.place<DrawHeroCell>({PAGE.width / 2 + OFFER_MARGIN, OFFER_TOP}, camp, DrawHero::TEN_HEROES,
                             config().drawTenHeroPrice);
    // Each page has such a button, so only the one on the page that opens is registered under the
    // name.
    if (camp == ownCamp())
        registerGuideTarget("BTN_DRAW_HERO", *one.btn);
}

} // namespace tessarune
