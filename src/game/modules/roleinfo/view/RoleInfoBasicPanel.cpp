/*
 * Shows one hero on a shared ground, with one of three pages beside or around a single figure. The
 * constructor builds all pages hidden; updateByVo() stores the record, reveals the page for the
 * given type and calls the method that fills it, which also moves and scales the figure. Outside a
 * tip there are three buttons, which act on the stored record by opening other screens through
 * notifications. The fill methods and button actions use the record without a null test, so their
 * callers make that test.
 */
#include "game/modules/roleinfo/view/RoleInfoBasicPanel.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/HeroUpGradeModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/roleinfo/view/RoleAssociateMiniPanel.h"
#include "game/modules/roleinfo/view/RoleAssociatePanel.h"
#include "game/modules/roleinfo/view/RoleNamePlate.h"

namespace tessarune {

namespace {

constexpr Rect GROUND{0, 0, 746, 380};

/// The figure stands large on the basic tab, and steps aside for the two tables.
constexpr Point FEET_ALONE{196, 330};
constexpr Point FEET_ON_BONDS{196, 290};
constexpr Point FEET_ASIDE{124, 310};
constexpr double SCALE_ALONE = 1;
constexpr double SCALE_ON_BONDS = 0.9;
constexpr double SCALE_ASIDE = 0.8;
/// In the portrait.
constexpr Point PORTRAIT_FEET{150, 326};
// The strip needs room under the figure: with bonds the feet rise from 330 to 290, the strip
// starts at 304 and, being 70 high, ends at 374, inside the ground's 380.
constexpr double MINI_BONDS_TOP = 304;

constexpr Point NAME{420, 12};
constexpr Rect LEVEL{412, 96, 300, 34};
constexpr Point EXP_BAR{410, 134};
constexpr Rect FIRST_LINE{420, 172, 300, 35};
constexpr int LINE_SIZE = 24;
constexpr double LINE_PITCH = 39;
constexpr Rgb LINE_COLORS[] = {GameDefaultTheme::COLOR_GREEN, WHITE, WHITE, GameDefaultTheme::PROP_COLOR,
                               GameDefaultTheme::YELLOW_NORMAL};

constexpr Point BOND_TABLE{238, 22};
constexpr Point ATTRIBUTE_NAME{278, 8};
constexpr Rect FIRST_ATTRIBUTE_ROW{250, 62, 484, 36};

constexpr Point FIRST_BUTTON{88, 392};
constexpr double BUTTON_PITCH = 210;

std::string green(std::string_view text)
{
    return getFont(text, 22, "#00ff00");
}

} // namespace

RoleInfoBasicPanel::RoleInfoBasicPanel(bool isTip) : isTip_(isTip)
{
    add<ScaleIcon>("panel_heidi", GROUND.width, GROUND.height);
    addFigure();
    addBasicPage();
    bonds_ = &place<RoleAssociatePanel>(BOND_TABLE);
    addAttributePage();
    // Nothing is on show until updateByVo() gets a record.
    for (Node* part : std::initializer_list<Node*>{figure_, basicPage_, bonds_, attributePage_})
        part->setVisible(false);
    // In a tip btnLvup is not assigned here, and updateByVo() tests it before it touches the
    // buttons.
    if (!isTip)
        addButtons();
}

void RoleInfoBasicPanel::addFigure()
{
    Node& window = add();
    // The clip sits on a parent that stays still. On the figure itself it would move and shrink
    // with every change of page.
    window.setClip(GROUND.inflated(-2));
    figure_ = &window.add();
    figure_->add<Icon>("role_bg_guang").centerAt({0, -140});
    figure_->add<Icon>("role_bg_quan").centerAt({0, -6});
    // Shifts the portrait so that its feet lie on the figure's origin, which is the point that
    // standAt() places and scales around. At (124, 310) and scale 0.8 the portrait's corner lands
    // at (124 - 120, 310 - 260.8) = (4, 49.2).
    picture_ = &figure_->place<Icon>(PORTRAIT_FEET * -1);
}

void RoleInfoBasicPanel::addBasicPage()
{
    basicPage_ = &add();
    miniBonds_ = &basicPage_->place<RoleAssociateMiniPanel>({0, MINI_BONDS_TOP});
    miniBonds_->centerX(FEET_ON_BONDS.x);
    // Lets touches pass through the strip to what lies below.
    miniBonds_->setTouchable(false);
    name_ = &basicPage_->place<RoleNamePlate>(NAME, RoleNamePlate::Stars::Below);
    level_ = &createTf(*basicPage_, LEVEL, {}, {.size = 24, .hAlign = HAlign::Left});
    expBar_ = &basicPage_->place<ProgressBar>(EXP_BAR, "exp_bar_di", "exp_bar", "");
    expBar_->on(events::TOUCH, *this, [this](const Touch& touch) { explainExp(touch); });
    // Lines start at 172, 211, 250, 289 and 328. Their colours go by index, so LINE_COLORS needs
    // an entry for each line, in the order in which showBasic() writes them.
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const Rect box{FIRST_LINE.x, FIRST_LINE.y + LINE_PITCH * index, FIRST_LINE.width, FIRST_LINE.height};
        lines_[index] = &createTf(*basicPage_, box, {},
                                  {.size = LINE_SIZE, .color = LINE_COLORS[index], .hAlign = HAlign::Left});
    }
}

void RoleInfoBasicPanel::addAttributePage()
{
    attributePage_ = &add();
    attributeName_ = &attributePage_->place<RoleNamePlate>(ATTRIBUTE_NAME, RoleNamePlate::Stars::Beside);
    Rect row = FIRST_ATTRIBUTE_ROW;
    // Takes two fields per strip, at x 286 and 528, so the number of fields must be even. The
    // sixteen values of showProps() need eight strips, the last from 62 + 7 * 39 = 335 to 371.
    for (std::size_t index = 0; index < attributes_.size(); index += 2, row.y += LINE_PITCH) {
        attributePage_->place<ScaleIcon>(row.origin(), "panel_text_di", row.width, row.height);
        for (const int column : {0, 1}) {
            const Rect box{row.x + 36 + column * row.width / 2, row.y, 200, row.height};
            attributes_[index + column] = &createTf(*attributePage_, box, {}, {.hAlign = HAlign::Left});
        }
    }
}

void RoleInfoBasicPanel::addButtons()
{
    const auto addButton = [this](int position, const char* label,
                                  void (RoleInfoBasicPanel::*action)() const) {
        return &makePanelBtn(*this, FIRST_BUTTON + Point{BUTTON_PITCH * position, 0}, label, [this, action] {
            // The one null test for all three actions: a tap before any record has come, or after
            // a null one, does nothing.
            if (role_)
                (this->*action)();
        });
    };
    btnGradeup = addButton(0, "进阶", &RoleInfoBasicPanel::advance);
    btnLvup = addButton(1, "升级", &RoleInfoBasicPanel::levelUp);
    addButton(2, "星图", &RoleInfoBasicPanel::openStarMap);
}

void RoleInfoBasicPanel::updateByVo(std::shared_ptr<RoleVo> role, Type type)
{
    role_ = std::move(role);
    // A null record leaves the old page on show, but the buttons and the experience tip no longer
    // respond.
    if (!role_)
        return;
    if (const std::string body = CommonUtil::getRoleBodayImage(*role_); !body.empty())
        picture_->reset(body);
    figure_->setVisible(true);
    // Exactly one page matches the type, so the others are hidden again when the tab changes.
    basicPage_->setVisible(type == Type::Basic);
    bonds_->setVisible(type == Type::Destiny);
    attributePage_->setVisible(type == Type::Attributes);

    switch (type) {
    case Type::Basic:
        showBasic(*role_);
        break;
    case Type::Destiny:
        showTianMing(*role_);
        break;
    case Type::Attributes:
        showProps(*role_);
        break;
    }
    if (btnLvup) {
        // The main hero does not gain experience from souls, so the button goes; levelUp() makes
        // the same test for itself.
        btnLvup->setVisible(!role_->isMain);
        showAdvanceHint(*role_);
    }
}

void RoleInfoBasicPanel::showBasic(const RoleVo& role)
{
    // Only a tip of a hero other than the main one goes without bonds. Its figure then stands at
    // full size and lower, in the room the strip would take.
    const bool withBonds = role.isMain || !isTip_;
    miniBonds_->setVisible(withBonds);
    if (withBonds)
        miniBonds_->showMyHero(role);
    standAt(withBonds ? FEET_ON_BONDS : FEET_ALONE, withBonds ? SCALE_ON_BONDS : SCALE_ALONE);

    name_->show(role, role.quality());
    level_->setText(fmt::format("等级：{}", role.getLevel()));
    expBar_->updateValue(role.exp, CommonUtil::getLevelMaxExp(role.getLevel()));
    lines_[0]->setText("阵营：" + Constants::getCamp(role.camp()));
    lines_[1]->setText(fmt::format("攻击：{}", role.physicalAttack));
    lines_[2]->setText(fmt::format("生命：{}", role.showHp));
    lines_[3]->setText("天赋：" + CommonUtil::getRoleTianfu(role));
    lines_[4]->setText(fmt::format("战力：{}", role.power));
    // Hides the line for a record without a positive power, instead of showing a zero.
    lines_[4]->setVisible(role.power > 0);
}

void RoleInfoBasicPanel::showTianMing(const RoleVo& role)
{
    standAt(FEET_ASIDE, SCALE_ASIDE);
    // A tip lists the bonds as inactive; otherwise they are judged for the player's own line-up.
    if (isTip_)
        bonds_->showTip(role);
    else
        bonds_->showMyHero(role);
}

void RoleInfoBasicPanel::showProps(const RoleVo& role)
{
    standAt(FEET_ASIDE, SCALE_ASIDE);
    attributeName_->show(role, role.quality());
    // The order sets the place: entries 0 and 1 share the first strip, 2 and 3 the second. An
    // entry added here needs a field in attributes_, or at() throws.
    const std::pair<std::string, int> values[] = {
        {"物攻", role.physicalAttack},  {"法攻", role.magicAttack},  {"生命", role.showHp},
        {"速度", role.actionSpeed},     {"物穿", role.force},        {"法穿", role.wise},
        {"物抗", role.physicalDefense}, {"法抗", role.magicDefense}, {"命中", role.hit},
        {"闪避", role.dodge},           {"暴击", role.crit},         {"韧性", role.crit_def},
        {"吸血", role.blood},           {"反弹", role.fantan},       {"击晕", role.stun},
        {"抗晕", role.stunDef}};
    for (int index = 0; const auto& [label, value] : values)
        attributes_.at(index++)->setText(label + "：" +
                                         getFont(CommonUtil::getRateStr(value), 22, "#00fafd"));
}

void RoleInfoBasicPanel::showAdvanceHint(const RoleVo& role)
{
    const int spareCards = globals().heroCardMap.getOr(role.modelId);
    // Cards are counted by model. Both marks are removed in the other case, because the same
    // button serves the next hero shown.
    if (spareCards > 0 && role.grade < HeroUpGradeModel::MAX_GRADE) {
        btnGradeup->showWhiteLight();
        btnGradeup->showSmallBallTip(spareCards, 1.2);
    } else {
        btnGradeup->hideWhiteLight();
        btnGradeup->hideSmallBallTip();
    }
}

void RoleInfoBasicPanel::standAt(Point feet, double scale)
{
    figure_->setPosition(feet);
    figure_->setScale(scale);
}

void RoleInfoBasicPanel::explainExp(const Touch& touch)
{
    // The bar reports every phase of a touch. Only a release that is still over the bar opens the
    // tip, so sliding off cancels it.
    if (!role_ || !touch.ended() || !expBar_->stageBounds().contains(touch.position))
        return;
    const int needed = CommonUtil::getLevelMaxExp(role_->getLevel());
    ToolTip::ins().popTip(fmt::format("经验：{}/{}", role_->exp, needed), touch.position, *expBar_);
}

void RoleInfoBasicPanel::levelUp() const
{
    if (role_->isMain)
        return simpleTip("当前" + green("主将") + "不能通过" + green("吸收魂魄") + "来获得经验");
    sendNotification(roleinfo::SHOW_CHI_HUN, role_->uid);
}

void RoleInfoBasicPanel::advance() const
{
    // A full hero gets a message here, so the advance screen is not opened for it from this
    // button. The notification carries the record itself, where the other two actions send the
    // uid.
    if (role_->grade >= HeroUpGradeModel::MAX_GRADE)
        return simpleTip(green(role_->name()) + "已经进阶到满阶了");
    sendNotification(roleinfo::SHOW_HERO_UPGRADE, role_);
}

void RoleInfoBasicPanel::openStarMap() const
{
    // A hero at GOD_GRADE already passes; one grade below, it gets the message.
    if (role_->grade < HeroUpGradeModel::GOD_GRADE)
        return simpleTip("人物需要" + getFont("[封神]", 22, "#ffff00") + "之后，才能激活星图");
    sendNotification(roleinfo::SHOW_XIU_XIAN, role_->uid);
}

} // namespace tessarune
