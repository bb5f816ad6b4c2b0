/*
 * Shows the player's guild from GangModel, and sends requests to claim the salary, leave, dismiss
 * or list guilds. initUi builds the fixed parts once; reset and the update methods then fill them,
 * so they must not run before it. Requests change nothing here: the screen shows new data only
 * when reset or an update method is called after the model has changed. The applicants' pop-up is
 * owned here but lives on another layer, so it is disposed separately.
 */
#include "game/modules/gang/view/GangInfoPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/friends/view/FriendMenu.h"
#include "game/modules/gang/model/GangModel.h"
#include "game/modules/gang/view/GangApplyPanel.h"
#include "game/modules/gang/view/GangLayout.h"
#include "game/modules/gang/view/GangTextTiao.h"

namespace tessarune {

namespace {

using Text = GangTextTiao::Text;

constexpr Rect LEFT_COLUMN{21, 65, 380, 480};
// From the left column's top.
constexpr double FLAG_TOP = 4;
constexpr double CAPTION_TOP = 200;
constexpr Rect NAME{10, 236, 360, 36};
constexpr Rect COUNT{10, 272, 360, 30};
constexpr double SALARY_BUTTON_TOP = 310;
constexpr Rect CLAIMED{10, 408, 360, 28};
constexpr Rect SALARY{10, 438, 360, 32};

constexpr Rect TABLE{407, 65, 638, 480};
constexpr double ROW_HEIGHT = 68;
constexpr double NAME_X = 40;
constexpr double POSITION_X = 230;
constexpr double LEVEL_X = 405;
/// A touch that moves this far is no tap.
constexpr double DRAG = 25;
// Levels 0 to 19 share the first colour, 20 to 39 the second: level 45 gives 45 / 20 + 1 = 3. The
// player's own row is yellow whatever the level.
constexpr int LEVELS_PER_COLOR = 20;

constexpr double QUIT_BUTTON_X = 563;
constexpr double LIST_BUTTON_X = 729;
constexpr double APPLY_BUTTON_X = 895;

// The name goes first because findRowNamedAt takes the first cell as the part of the row that can
// be tapped.
std::vector<GangTextTiao::Cell> cellsOf(const protocol::GuildMember& member)
{
    const bool isMaster = member.position == GangModel::POS_MASTER;
    const Rgb nameColor = member.mId == dataProxy().mainRoleUid()
                              ? GameDefaultTheme::YELLOW_NORMAL
                              : GameDefaultTheme::SKILL_QUAILTY_COLOR2(member.lv / LEVELS_PER_COLOR + 1);
    return {
        Text{member.name.plain(), NAME_X, 160, nameColor, 24},
        Text{Lang::jj(isMaster ? "hui_zhang" : "hui_yuan"), POSITION_X, 110,
             isMaster ? GameDefaultTheme::COLOR_ORANGE : WHITE, 24},
        Text{std::to_string(member.lv), LEVEL_X, 128, WHITE, 24},
    };
}

void claimSalary()
{
    // With nothing left to claim, the player gets a tip and no request goes out.
    if (dataProxy().gangModel().salary > 0)
        connection().send(protocol::ClaimGuildSalary{});
    else
        simpleTip(Lang::jj("had_geted_reward"));
}

} // namespace

void GangInfoPanel::initUi()
{
    resources().hold(*this, "ui_banghui");
    BasePanel::initUi();
    // The frame is added before the columns, which stand on its backdrop.
    gang::addWindow(*this);
    buildLeftColumn();
    buildMembers();
    buildButtons();
}

void GangInfoPanel::buildLeftColumn()
{
    const double middle = LEFT_COLUMN.width / 2;
    Node& column = place(LEFT_COLUMN.origin());
    column.add<ScaleIcon>("gang_list_di", LEFT_COLUMN.width, LEFT_COLUMN.height);
    column.place<Icon>({0, FLAG_TOP}, "banghui_flag").centerX(middle);
    column.place<Icon>({0, CAPTION_TOP}, "zi_bagnhuimingzi").centerX(middle);
    name_ = &createTf(column, NAME, "", {.isFilter = true});
    count_ = &createTf(column, COUNT, "", {.color = GameDefaultTheme::COLOR_GOLD});
    makeIconBtn(column, {0, SALARY_BUTTON_TOP}, "fenglu", claimSalary).centerX(middle);
    claimed_ = &createTf(column, CLAIMED, Lang::jj("yi_lin_qu"), {.color = GameDefaultTheme::YELLOW_NORMAL});
    salary_ = &createTf(column, SALARY);
}

void GangInfoPanel::buildMembers()
{
    gang::addTable(*this, TABLE, {{"名字", NAME_X}, {"职位", POSITION_X}, {"等级", LEVEL_X}});
    // The list begins below the header strip, at 65 + 48 = 113, and is 480 - 48 - 2 = 430 high.
    members_ = &place<ScrollPanel>({TABLE.x, TABLE.y + gang::HEADER_HEIGHT}, ScrollPanel::VERTICAL_ONLY,
                                   TABLE.width, TABLE.height - gang::HEADER_HEIGHT - 2);
    members_->on(events::TOUCH, *this, [this](const Touch& touch) { onMemberTouch(touch); });
}

void GangInfoPanel::buildButtons()
{
    const auto addButton = [this](double x, const char* label, ButtonUtils::Handler onTap) {
        SingleButton& button = makeSingleBtn(*this, {x, 0}, {.label = label}, std::move(onTap));
        button.centerY(gang::BUTTON_ROW_Y);
        return &button;
    };
    // Makes a tap handler that sends the request only once the player has confirmed. The request
    // is captured by value, since the handler outlives this method. The question's language key
    // also serves as the second argument of the confirmation.
    const auto askFirst = [this](const char* question, auto request) {
        return [this, question, request] {
            Comfir::ins().show(*this, question, Lang::jj(question),
                               [request] { connection().send(request); });
        };
    };
    // Dismissing and leaving share one place in the row; reset shows just one of the two,
    // depending on whether the player is the master.
    btnDismiss_ = addButton(QUIT_BUTTON_X, "解散帮会", askFirst("comfir_dis_gang", protocol::DismissGuild{}));
    btnLeave_ = addButton(QUIT_BUTTON_X, "退出帮会", askFirst("comfir_get_out_gang", protocol::LeaveGuild{}));
    // Asks for the first page only; the list panel is not opened from here.
    addButton(LIST_BUTTON_X, "帮会列表", [] { connection().send(protocol::AskGuildPage{1}); });
    btnApply = addButton(APPLY_BUTTON_X, "申请", [this] { toggleApplicants(); });
}

// GangApplyPanel puts itself on the pop-up layer, so it is no child of this panel and would stay
// behind if it were not disposed here.
void GangInfoPanel::onDispose()
{
    if (applyListPanel)
        applyListPanel->dispose();
    BasePanel::onDispose();
}

void GangInfoPanel::reset(bool isMaster)
{
    const GangModel& model = dataProxy().gangModel();
    name_->setText(
        fmt::format("{} Lv:{}", getFont(model.myGangNane.markup(), 26, "#ff7000"), model.myGangLv));
    updateNumber();
    updateScroll();
    // Kept for onMemberTouch, which offers the master a different menu.
    isMaster_ = isMaster;
    btnDismiss_->setVisible(isMaster);
    btnApply->setVisible(isMaster);
    btnLeave_->setVisible(!isMaster);
    updateSalary();
}

void GangInfoPanel::updateNumber()
{
    count_->setText(fmt::format("{}：{}/20", Lang::jj("hui_yuan_ren_shu"),
                                dataProxy().gangModel().myGangMemberList.size()));
}

void GangInfoPanel::updateSalary()
{
    // Zero or less means that today's salary is gone: the claimed mark appears, and the line below
    // tells of the daily reset instead of an amount.
    const int salary = dataProxy().gangModel().salary;
    claimed_->setVisible(salary <= 0);
    if (salary > 0)
        salary_->setText(Lang::jj("jin_ri_ke_ling") + ":" +
                         getFont(CommonUtil::moneyFormat(salary) + Lang::SLIVER(), 22, "#ffff00"));
    else
        salary_->setText(Lang::jj("mei_tian_0dian_reset"));
}

void GangInfoPanel::updateScroll()
{
    GangModel& model = dataProxy().gangModel();
    // Sorts the model's own list, hence the non-const reference. The server's list replaces it in
    // whatever order it came, so each rebuild sorts again. Sorting must come before the loop,
    // which relies on the final order for the row positions and for leaving the separator off the
    // last row.
    model.sortMembers();
    members_->disposeChildren();
    for (const protocol::GuildMember& member : model.myGangMemberList) {
        auto& row =
            members_->place<GangTextTiao>({0, ROW_HEIGHT * members_->childCount()}, ROW_HEIGHT,
                                          &member != &model.myGangMemberList.back(), TABLE.width - 20);
        row.uid = member.mId;
        row.reset(cellsOf(member));
    }
}

void GangInfoPanel::onMemberTouch(const Touch& touch)
{
    // A touch that has not ended, or that travelled 25 or more, counts as no row, so scrolling the
    // list opens no menu.
    const GangTextTiao* row =
        touch.ended() && touch.travel() < DRAG ? findRowNamedAt(*members_, touch.position) : nullptr;
    if (!row)
        return;
    if (row->uid == dataProxy().mainRoleUid())
        return simpleTip(Lang::jj("this_is_me"));
    FriendMenu::getInstance().show(isMaster_ ? FriendMenu::MENU_MASTER : FriendMenu::MENU_NEAR,
                                   touch.position.x, touch.position.y, row->uid);
}

void GangInfoPanel::toggleApplicants()
{
    // Measured in the pop-up layer's coordinates, because the applicants' panel is placed there
    // and compares touches with this area.
    const Rect button = btnApply->boundsIn(layers().getPopUiLayer());
    // The pointer can outlive the panel's disposal, so being non-null is not enough. A hidden
    // panel is reused and keeps the button area it was made with.
    if (!applyListPanel || applyListPanel->isDisposed())
        applyListPanel = makeNode<GangApplyPanel>(button);
    if (applyListPanel->isShown())
        applyListPanel->hide();
    else
        applyListPanel->show(button.right(), button.y);
}

} // namespace tessarune
