/*
 * Draws a hero at its present grade beside the next one and starts the step between them. show()
 * stores the shared record and redraw() fills both cells, noting the drawn grade in shownGrade_.
 * advance() sends a request or opens the screen for a special step, and changes nothing on show
 * itself. When word of a change arrives, resetCurrentInfo() compares the record with shownGrade_
 * and either redraws or plays a clip whose end redraws. initUi() must have run before show(),
 * because redraw() uses the nodes it creates.
 */
#include "game/modules/roleinfo/view/HeroUpGradePanel.h"

#include "game/global/Kit.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/command/AdvanceRequest.h"
#include "game/modules/roleinfo/model/HeroUpGradeModel.h"
#include "game/modules/roleinfo/model/StatPreview.h"
#include "game/modules/roleinfo/view/RoleNamePlate.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

constexpr Rect FRAME{113, 66, 840, 428};
constexpr Size CELL{340, 400};
constexpr Point LEFT_CELL{FRAME.x + 14, FRAME.y + 14};
// Mirrors the left cell: the cells span x 127 to 467 and 599 to 939, which leaves 132 between them
// around the frame's middle at 533, where the arrow goes.
constexpr Point RIGHT_CELL{FRAME.right() - 14 - CELL.width, LEFT_CELL.y};
constexpr Rect COST_LINE{FRAME.x, 500, FRAME.width, 38};
constexpr double BUTTON_TOP = 542;
constexpr Rect OWNED_LINE{640, 553, 313, 36};
constexpr Point CLIP_CENTER = SCREEN.center() + Point{0, -80};

// Inside a cell.
constexpr Point HEAD_CENTER{CELL.width / 2, 62};
constexpr Point NAME{(CELL.width - RoleNamePlate::SIZE.width) / 2, 114};
constexpr Rect LEVEL{0, 196, CELL.width, 34};
constexpr Rect FIRST_STAT{40, 236, 260, 34};
constexpr double STAT_PITCH = 38;
constexpr int STAT_ROWS = 4;

constexpr std::string_view CLIP_ATLAS = "chuanchengguang";
/// Up to this level the tutorial leads on, and no popup gets in its way.
constexpr int LAST_LEVEL_WITHOUT_POPUP = 5;

std::string heroCards(const RoleVo& role, int count)
{
    return getFont(fmt::format("[{}]×{}", role.name(), count), 22, "#00ff00");
}

std::vector<std::string> statLines(const RoleVo& role, int addGrade)
{
    const char* color = addGrade > 0 ? "#ffff00" : "#00fafd";
    std::vector<std::string> lines;
    for (const StatPreview::Stat& stat : StatPreview::advancing(role))
        lines.push_back(stat.label + getFont(addGrade > 0 ? stat.then : stat.now, 24, color));
    if (!lines.empty()) {
        const std::string talent = CommonUtil::getRoleTianfu(role);
        lines.push_back(part(talent, "+", 0) + "：" + getFont(part(talent, "+", 1), 24, color));
    }
    // Pads a short list with empty lines, so both cells have the same four strips even when there
    // are no stats. The rows start at 236, 274, 312 and 350 and end at 384, inside the cell's 400.
    lines.resize(STAT_ROWS);
    return lines;
}

} // namespace

void HeroUpGradePanel::initUi()
{
    resources().hold(*this, "ui_upgrade");
    BasePanel::initUi();
    place<ScaleIcon>(FRAME.origin(), "panel_box", FRAME.width, FRAME.height);
    leftBox_ = &place(LEFT_CELL);
    rightBox_ = &place(RIGHT_CELL);
    add<Icon>("arrow_jie").centerAt(FRAME.center());

    tfb_ = &createTf(*this, COST_LINE, {}, {.isFilter = true});
    tfHas_ = &createTf(*this, OWNED_LINE, {}, {.hAlign = HAlign::Right, .isFilter = true});
    btnUp_ = &makePanelBtn(*this, {0, BUTTON_TOP}, "进阶", [this] { advance(); });
    btnUp_->centerX(FRAME.center().x);

    registerGuideTarget("BTN_UPGRADE_PANEL", *btnUp_);
    registerGuideTarget("BTN_BACK_UPGRADE", *btnBack);
}

void HeroUpGradePanel::onDispose()
{
    // The clip and the popup hang in the tips layer and not under this panel, so they have to be
    // ended here or they could outlast it.
    clip_.dispose();
    upSuccessPanel_.close();
    BasePanel::onDispose();
}

void HeroUpGradePanel::show(std::shared_ptr<RoleVo> role)
{
    roleVo_ = std::move(role);
    redraw();
}

int HeroUpGradePanel::cardNum() const
{
    return globals().heroCardMap.getOr(roleVo_->modelId);
}

bool HeroUpGradePanel::isFull() const
{
    return roleVo_->grade >= HeroUpGradeModel::MAX_GRADE;
}

void HeroUpGradePanel::redraw()
{
    // Kept as a plain number because the record is shared and its grade can change before the next
    // redraw.
    shownGrade_ = roleVo_->grade;
    // A hero at the top grade has no next step, so the right cell, the cost and the button
    // disappear, and the right cell is not filled below.
    for (Node* next : std::initializer_list<Node*>{tfb_, btnUp_, rightBox_})
        next->setVisible(!isFull());
    fillCell(*leftBox_, 0);
    if (!isFull()) {
        fillCell(*rightBox_, 1);
        showCost();
    }

    tfHas_->setText("拥有武将卡:" + heroCards(*roleVo_, cardNum()));
    // The glow stands for a step that is paid with a card. From the grade just before GOD_GRADE
    // upward the button stays plain, however many cards there are, and the silver is not
    // considered.
    if (roleVo_->grade < HeroUpGradeModel::GOD_GRADE - 1 && cardNum() > 0)
        btnUp_->showWhiteLight();
    else
        btnUp_->hideWhiteLight();
}

void HeroUpGradePanel::fillCell(Node& cell, int addGrade)
{
    const RoleVo& role = *roleVo_;
    // The cell is rebuilt from nothing on each redraw; without this the new nodes would pile up on
    // the old ones.
    cell.disposeChildren();
    cell.add<ScaleIcon>("panel_heidi", CELL.width, CELL.height);
    HeroHeadIcon& head = cell.add<HeroHeadIcon>();
    head.showModel(role.smallHeadIcon(),
                   role.quality() + (role.grade + addGrade) / RoleVo::GRADES_PER_QUALITY);
    head.centerAt(HEAD_CENTER);
    cell.place<RoleNamePlate>(NAME, RoleNamePlate::Stars::Below).show(role, role.getShowQuality(), addGrade);
    createTf(cell, LEVEL, fmt::format("等级：{}", role.getLevel()), {.size = 24});

    Point corner = FIRST_STAT.origin();
    for (const std::string& line : statLines(role, addGrade)) {
        cell.place<TextTiao>(corner, FIRST_STAT.width, line);
        corner.y += STAT_PITCH;
    }
}

void HeroUpGradePanel::showCost()
{
    const auto labelButton = [this](const char* label, Rgb color) {
        btnUp_->setText(label);
        btnUp_->setFontColor(color);
    };
    const int target = roleVo_->grade + 1;
    // The red of the last step would be lost on the cinnabar skin.
    btnUp_->setSkin(target == HeroUpGradeModel::MAX_GRADE ? "btn_fengsheng" : "buttonNormal");
    // The two special steps return before any price is looked up, so needSliver_ has no part in
    // them.
    if (target == HeroUpGradeModel::GOD_GRADE) {
        tfb_->setText("武将需要通过" + getFont("封神", 22, GameDefaultTheme::COLOR_GOD) +
                      "后，才可以继续进阶");
        return labelButton("封神", GameDefaultTheme::COLOR_GOD);
    }
    if (target == HeroUpGradeModel::MAX_GRADE) {
        tfb_->setText("武将需要" + getFont("封圣", 22, GameDefaultTheme::COLOR_HOLY));
        return labelButton("封圣", GameDefaultTheme::COLOR_HOLY);
    }
    if (const StaticRow step = CommonUtil::getHeroGradeData(roleVo_->modelId, target)) {
        // Stored as well as shown, since advance() checks the player's silver against this number.
        needSliver_ = step.integer("consumeCurrencyValue");
        tfb_->setText(fmt::format("进阶需要消耗：银两×{},  武将卡{}", needSliver_, heroCards(*roleVo_, 1)));
    }
    labelButton("进阶", WHITE);
}

void HeroUpGradePanel::advance()
{
    const int grade = roleVo_->grade;
    // These two steps go to their own popup before the card and silver checks, which apply to
    // ordinary steps. They are the same grades for which showCost() changes the label.
    if (grade == HeroUpGradeModel::GOD_GRADE - 1 || grade == HeroUpGradeModel::MAX_GRADE - 1)
        return sendNotification(roleinfo::SHOW_HERO_FENGSHENG, roleVo_);
    if (cardNum() < 1)
        return simpleTip("进阶所对应的武将卡数量不足！");
    if (dataProxy().mainRoleVo->getSilver() < needSliver_)
        return simpleTip("进阶需要的银两不足！");
    requestAdvance(*roleVo_);
}

// Needs a record from show(). If the screen was drawn at grade 3 and the record now says 4, the
// rise is celebrated; if it still says 3, a plain redraw picks up other changes, such as the card
// count.
void HeroUpGradePanel::resetCurrentInfo()
{
    // A clip that is playing redraws the screen when it ends.
    if (clip_)
        return;
    if (roleVo_->grade > shownGrade_)
        celebrate();
    else
        redraw();
}

void HeroUpGradePanel::celebrate()
{
    resources().hold(*this, CLIP_ATLAS);
    const auto clip = CommonUtil::makeFrameClip(CLIP_ATLAS, CLIP_CENTER, 15);
    // Without a clip no completion event would come, so the celebration goes straight to its end
    // and the popup and redraw still happen.
    if (!clip)
        return endCelebration();
    // Locked until endCelebration(), so that the player can neither leave nor ask for another step
    // while the clip runs.
    setButtonsTouchable(false);
    clip->centerPivot();
    clip->on(events::COMPLETE, *this, [this] { endCelebration(); });
    clip->playOnceAndDispose();
    clip_ = layers().getTipsLayer().addChild(clip);
}

void HeroUpGradePanel::endCelebration()
{
    resources().playsound(Constants::SOUND_ZHAOMU);
    if (globals().mainRoleLv() > LAST_LEVEL_WITHOUT_POPUP)
        showSuccess();
    // Also brings shownGrade_ up to date. Without it the next change to any hero would celebrate
    // the same rise again.
    redraw();
    if (isFull())
        simpleTip(getFont(roleVo_->name(), 22, "#00ff00") + "已经进阶到满阶了", {.dey = 3000ms});
    setButtonsTouchable(true);
}

void HeroUpGradePanel::showSuccess()
{
    // An earlier popup is closed first, so two never stand on each other. The new one opens only
    // if attributes are found for this model, level and kind of hero.
    upSuccessPanel_.close();
    if (CommonUtil::getSelfAttributeObj(roleVo_->modelId, roleVo_->getLevel(), roleVo_->isMain))
        upSuccessPanel_.openOn(layers().getTipsLayer(), *roleVo_);
}

void HeroUpGradePanel::setButtonsTouchable(bool touchable)
{
    btnBack->setTouchable(touchable);
    btnUp_->setTouchable(touchable);
}

} // namespace tessarune
