/*
 * Turns the results of a sweep into a scrolling column of boxes, one for each fight. `setup`
 * empties the list, then stacks the boxes by adding up the heights that `fillBox` returns. Each
 * box shows the outcome, the lines from `growthLines` and a `RewardRow` that `fillDrops` fills.
 * That row is built with a gap of 0, so all spacing between drops comes from `space` calls made
 * just before an item is appended. Hero names and levels are read from `heroMap`, which therefore
 * has to be up to date first.
 */
#include "game/modules/instance/view/GuankaWipePanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/instance/view/RewardRow.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/SkillCard.h"
#include "platform/formats/Json.h"
#include "protocol/stages.h"

namespace tessarune {

namespace {

constexpr Rect FRAME{153, 60, 760, 480};
// Lies inside `FRAME`, 30 in from its left and right edges and below the title.
constexpr Rect LIST{183, 128, 700, 390};
constexpr double BOX_GAP = 10;
constexpr double MARGIN = 20;
constexpr double DROPS_LEFT = 40;
constexpr double DROPS_HEIGHT = 140;
constexpr double CARD_SCALE = 0.9;
/// Between one drop and the next; a card's face, a fragment's card face and a hero's head stand further off,
/// and a card drawn as an icon with its name stands at the last one's side.
constexpr double DROP_GAP = 10;
constexpr double CARD_FACE_GAP = DROP_GAP + 35;
constexpr double CHIP_FACE_GAP = DROP_GAP + 25;
constexpr double HEAD_GAP = DROP_GAP + 20;

// `field` is the key of the amount in a fight's result.
struct CurrencyDrop {
    const char* field;
    const char* icon;
    const char* name;
    Rgb color;
};

// The order is that of the row on screen. Silver has to stay first, because `fillDrops` recognises
// it by its address to leave out the leading gap.
constexpr CurrencyDrop CURRENCY_DROPS[] = {{"s", "icon_yinliang", "银两", WHITE},
                                           {"g", "icon_jinyuanbao", "元宝", GameDefaultTheme::YELLOW_NORMAL},
                                           {"l", "icon_lingqi", "灵气", GameDefaultTheme::GREEN_NORAML},
                                           {"m", "icon_shengwang", "声望", WHITE}};

/// The level-ups, then the experience; `gains` lists objects from hero uid to experience.
std::vector<std::string> growthLines(const Json& gains)
{
    std::vector<std::string> lines;
    int exp = 0;
    for (const Json& entry : gains.items()) {
        for (const auto& [uid, gain] : entry.members()) {
            // A uid that is not among the player's heroes is skipped, and its experience with it.
            const auto hero = dataProxy().heroMap.getValue(uid);
            if (!hero)
                continue;
            // `oldLv` is compared with the present level, so a hero who has not risen gets no
            // line.
            if (hero->oldLv < hero->getLevel()) {
                lines.push_back(CommonUtil::getRoleNameString(*hero, true, 22) + "，升级到第" +
                                getFont(hero->getLevel(), 22, "#00ff00") + "级");
            }
            // Keeps the last positive gain and does not add them up: gains of 50, 80 and 0 give a
            // single line with 80.
            if (gain.integer() > 0)
                exp = gain.integer();
        }
    }
    if (exp > 0)
        lines.push_back("主人获得" + getFont(fmt::format("经验*{}", exp), 22, "#00ff00"));
    return lines;
}

void appendCard(RewardRow& row, int id, bool isChip)
{
    // The factory returns either a full card face or another display object; only the face is
    // shrunk and given a gap of its own.
    const auto card = SkillUtil::makeCardDisplayObject(id, isChip, true, 0, 22);
    const bool isFace = dynamic_cast<const SkillCard*>(card.get()) != nullptr;
    if (isFace)
        card->setScale(CARD_SCALE);
    row.space(!isFace ? 0 : isChip ? CHIP_FACE_GAP : CARD_FACE_GAP);
    row.append(card);
}

// A fragment that is not a hero's is drawn as a card. A hero's fragment needs the preview from
// `JiuguanModel` for its head, name and quality colour; without one nothing is appended.
void appendFragment(RewardRow& row, int chipId)
{
    const auto chip = FragmentModel::makeChipVo(chipId);
    if (chip->type != FragmentVo::TYPE_HERO)
        return appendCard(row, chipId, true);
    if (const auto hero = dataProxy().jiuguanModel().getRoleModelVo(chip->targetId)) {
        const auto head = makeNode<HeroHeadIcon>();
        head->showRole(*hero);
        head->isChip(true);
        row.space(HEAD_GAP);
        row.append(head, hero->name() + "*碎片", GameDefaultTheme::SKILL_QUAILTY_COLOR2(hero->quality()));
    }
}

void fillDrops(RewardRow& row, const Json& result)
{
    for (const CurrencyDrop& drop : CURRENCY_DROPS) {
        if (const int amount = result[drop.field].integer(); amount != 0) {
            // Silver, the first, stands at the row's start.
            row.space(&drop == CURRENCY_DROPS ? 0 : DROP_GAP);
            row.append(makeNode<Icon>(drop.icon), drop.name, drop.color, amount);
        }
    }
    if (const int card = result["sk"].integer(); card != 0)
        appendCard(row, card, false);
    // The number of fragments only decides whether they are shown; it is not printed.
    if (const int chip = result["skillClipsId"].integer(); chip != 0 && result["skillClipsNum"].integer() > 0)
        appendFragment(row, chip);
}

/// Fills the box of one fight and returns its height.
double fillBox(Node& box, int number, const Json& result)
{
    // `top` runs down the box. With one growth line it goes 12, 44, 72, 82 and 115, where the
    // drops begin, and the height returned is 115 + 140 = 255.
    double top = 12;
    const auto write = [&](std::string line, double advance) {
        createTf(box, {MARGIN, top, LIST.width - 2 * MARGIN, 30}, std::move(line), {.hAlign = HAlign::Left});
        top += advance;
    };
    // Any value of "re" other than 1 reads as a defeat.
    write(fmt::format("第{}{}", number, result["re"].integer() == 1 ? "次战斗胜利！" : "次战斗失败了。"), 32);
    for (const std::string& line : growthLines(result["e"]))
        write(line, 28);
    top += 10;
    write("掉落获得：", 33);
    fillDrops(box.place<RewardRow>({DROPS_LEFT, top}, 0), result);
    return top + DROPS_HEIGHT;
}

} // namespace

GuankaWipePanel::GuankaWipePanel()
{
    resources().hold(*this, "ui_panel_base");
    add<Veil>(0.8);
    Node& ground = add();
    // Clipped a little inside the frame, so that the backdrop does not show past the border drawn
    // over it.
    ground.setClip(FRAME.inflated(-3));
    ground.add<Icon>("panel_base_di");
    place<ScaleIcon>(FRAME.origin(), "panel_box", Rect{8, 23, 22, 26}, FRAME.width, FRAME.height);

    createTf(*this, {LIST.x, FRAME.y + 18, 300, 40}, "扫荡结果：",
             {.size = 30, .color = GameDefaultTheme::COLOR_GRADE, .hAlign = HAlign::Left, .isFilter = true});
    boxes_ = &place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height);
    ButtonUtils::makeBackBtn(*this, [this] { emit(events::CLOSE); });
}

void GuankaWipePanel::setup(const std::vector<Json>& list)
{
    boxes_->disposeChildren();
    double top = BOX_GAP;
    int number = 0;
    // Each entry keeps its fight under "a". Two boxes 227 high stand at 10 and 247, and numbering
    // starts at 1.
    for (const Json& result : list)
        top += fillBox(boxes_->place({0, top}), ++number, result["a"]) + BOX_GAP;
    connection().send(protocol::AskStageStars{});
}

} // namespace tessarune
