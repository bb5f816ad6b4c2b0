/*
 * Shows the step that deifies or sanctifies a hero, with its card, up to four materials, the
 * foretold values and a button. The constructor lays out the fixed parts once, and reset then
 * supplies the character, which has to happen before the button is used. Filling the material
 * slots also settles `isEnough_`, which the button checks before the request is sent. The
 * character is shared and not copied, so the request is made with its values at that moment.
 */
#include "game/modules/roleinfo/view/HeroFengshengPanel.h"

#include "game/global/Kit.h"
#include "game/modules/mainui/view/HeroCard.h"
#include "game/modules/roleinfo/command/AdvanceRequest.h"
#include "game/modules/roleinfo/model/HeroUpGradeModel.h"
#include "game/modules/roleinfo/model/StatPreview.h"
#include "game/modules/skill/model/SkillModel.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/EquipIcon.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

constexpr Rect UPPER_BOX{185, 52, 696, 320};
constexpr Rect LOWER_BOX{185, 378, 696, 152};
constexpr double CARD_SCALE = 0.8;
// The card is drawn at 0.8 of its size, so half of the reduced width is taken off the box's
// middle, x = 185 + 348 = 533.
constexpr Point CARD{UPPER_BOX.center().x - HeroCard::SIZE.width * CARD_SCALE / 2, UPPER_BOX.y + 14};
constexpr Rect PREVIEW{CARD.x, LOWER_BOX.y + 12, 512, 128};
constexpr double BUTTON_TOP = 534;

constexpr Size ICON{88, 88};

struct Slot {
    Point corner;
    /// Of the material's id; its count is in the column of that name with "num".
    std::string_view column;
};
constexpr Slot SLOTS[] = {
    {{240, 76}, "itemA"}, {{240, 222}, "itemB"}, {{738, 76}, "itemC"}, {{738, 222}, "itemD"}};
// Measured from the middle of a slot towards the hero's card.
constexpr double ARROW_REACH = 104;

} // namespace

HeroFengshengPanel::HeroFengshengPanel() : PopBlackPanel(720, 560, 0.9)
{
    resources().hold(*this, "ui_upgrade");
    for (const Rect& box : {UPPER_BOX, LOWER_BOX})
        place<ScaleIcon>(box.origin(), "dikuang_fs", box.width, box.height);
    add<Icon>("role_bg_quan").centerAt({UPPER_BOX.center().x, UPPER_BOX.bottom() - 44});
    heroCard_ = &place<HeroCard>(CARD, false);
    heroCard_->setScale(CARD_SCALE);

    for (const Slot& slot : SLOTS) {
        const Point middle = Rect(slot.corner, ICON).center();
        // A slot at x 240 has its middle at 284, left of 533, and one at 738 has it at 782, to the
        // right. The side picks the arrow's image and direction, which puts the arrows at 388 and
        // 678.
        const bool isLeft = middle.x < UPPER_BOX.center().x;
        add<Icon>("icon_shadow").centerAt(middle + Point{0, ICON.height / 2});
        add<Icon>(isLeft ? "youhuadongtishi" : "huadongtishi")
            .centerAt(middle + Point{isLeft ? ARROW_REACH : -ARROW_REACH, 0});
    }
    // A layer of its own for what the recipe decides, so that it can be emptied without removing
    // the shadows and arrows.
    materials_ = &add();

    tfPre_ = &createTf(*this, PREVIEW, {}, {.color = GameDefaultTheme::PROP_COLOR, .hAlign = HAlign::Left});
    btnFs_ =
        &makeSingleBtn(*this, {0, BUTTON_TOP},
                       {.label = "封神", .fontcolor = GameDefaultTheme::YELLOW_NORMAL}, [this] { deify(); });
    // Replaces the x of 0 given above, centring the button under the box whatever its width.
    btnFs_->centerX(UPPER_BOX.center().x);
}

void HeroFengshengPanel::reset(std::shared_ptr<RoleVo> role)
{
    currentRoleVo_ = std::move(role);
    const RoleVo& hero = *currentRoleVo_;
    heroCard_->showHero(hero.modelId, hero.isMain, hero.grade);
    showMaterials();
    // Grade 9 leads to 10 and grade 19 to 20. At other grades the button keeps its last label.
    if (hero.grade == HeroUpGradeModel::GOD_GRADE - 1)
        btnFs_->setText("封神");
    else if (hero.grade == HeroUpGradeModel::MAX_GRADE - 1)
        btnFs_->setText("封圣");
    showPreview();
}

void HeroFengshengPanel::showMaterials()
{
    // Goes by the plain quality, without the extra steps that getShowQuality adds, since the grade
    // is a key of its own here.
    const StaticRow row =
        resources()
            .getStaticData("hero_super_comsume")
            .findWhere({{"quality", currentRoleVo_->quality()}, {"grade", currentRoleVo_->grade}});
    // Without a recipe the slots keep what they showed, but nothing can be paid with them.
    isEnough_ = static_cast<bool>(row);
    if (!row)
        return;
    // Cleared only once a recipe is found; otherwise icons from the last character would pile up
    // under the new ones.
    materials_->disposeChildren();
    for (const auto& [corner, column] : SLOTS) {
        // An id of 0 or less leaves the slot empty and asks for nothing. &= does not stop at the
        // first shortage, so the remaining slots are still drawn.
        if (const int modelId = row.integer(column); modelId > 0)
            isEnough_ &= showMaterial(corner, modelId, row.integer(fmt::format("{}num", column)));
    }
}

// Draws one material with its name and needed count, and returns whether the player holds enough,
// which the caller combines over all slots.
bool HeroFengshengPanel::showMaterial(Point corner, int modelId, int count)
{
    const auto material = SkillUtil::makeSkillVo(modelId);
    Node& slot = materials_->place(corner);
    EquipIcon& icon = slot.add<EquipIcon>();
    icon.reset(material);
    icon.setCanPopTip(true);
    createTf(
        slot, {ICON.width / 2 - 64, ICON.height + 8, 128, 30}, fmt::format("{}*{}", material->name, count),
        {.size = 20, .color = GameDefaultTheme::SKILL_QUAILTY_COLOR2(material->quality), .isFilter = true});

    const bool isHeld = dataProxy().skillcardModel().getCardPropNum(modelId) >= count;
    // The red veil marks a shortage. It takes no touches, so the icon beneath can still open its
    // tip.
    if (!isHeld)
        slot.place<Quad>({4, 4}, 80, 80, GameDefaultTheme::RED_NORAML, 0.55).setTouchable(false);
    return isHeld;
}

void HeroFengshengPanel::showPreview()
{
    const auto stats = StatPreview::deifying(*currentRoleVo_);
    // Without the rows to compute it from, the preview keeps its last text.
    if (stats.empty())
        return;
    // Each value becomes a line such as "生命：100->120", and the break goes between lines only.
    std::vector<std::string> lines;
    for (const auto& [label, now, then] : stats)
        lines.push_back(fmt::format("{}{}->{}", label, now, then));
    tfPre_->setText(join(lines, "<br>"));
}

void HeroFengshengPanel::deify() const
{
    // Uses the result of the last reset; materials gained since then count only after another one.
    if (!isEnough_)
        return simpleTip("材料不足！");
    requestAdvance(*currentRoleVo_);
}

} // namespace tessarune
