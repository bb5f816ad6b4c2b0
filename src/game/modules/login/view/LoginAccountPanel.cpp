/*
 * Lets the player type an account or pick a recent one, and passes it on through the shared
 * LoginModel. Both ways end in the same two fields: a choice in the drop-down list only fills
 * them, and logIn reads them when the button is tapped. While the list is open, the password field
 * is hidden and the buttons are deaf; closeList undoes both.
 */
#include "game/modules/login/view/LoginAccountPanel.h"

#include "game/global/common/Globals.h"
#include "game/global/common/Lang.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/ButtonUtils.h"
#include "game/modules/login/view/DropListAccountInfo.h"
#include "game/modules/login/view/LoginParts.h"
#include "platform/animation/Tween.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"

namespace tessarune {

namespace {

constexpr double MIDDLE = SCREEN.center().x;
constexpr Rect WINDOW{MIDDLE - 270, 150, 540, 240};
constexpr Rect NAME_BOX{416, 210, 318, 50};
constexpr Rect PASSWORD_BOX{416, 292, 318, 50};
constexpr Point ARROW_CENTER{NAME_BOX.right() - 26, NAME_BOX.center().y};
constexpr double ARROW_GAP = 12;
constexpr Point REGISTER_CENTER{MIDDLE - 110, 440};
constexpr Point LOGIN_CENTER{MIDDLE + 110, 440};
constexpr Seconds OUTSIDE_WATCH_DELAY = 0.5s;

} // namespace

LoginAccountPanel::LoginAccountPanel()
{
    LoginParts::addWindow(*this, "ditu1", WINDOW);
    addFields();
    addButtons();
    // The watch listens on the stage and its callbacks use this panel, so it must not outlast the
    // panel.
    atEnd([this] { outsideWatch_.reset(); });
    // Each showing replaces what was typed with the stored account. A password that cannot be read
    // leaves its field empty, and logIn then refuses until one is typed.
    on(events::ADDED_TO_STAGE, *this, [this] {
        fill(LoginModel::getCurrentLoginUser().value_or(""), LoginModel::getCurrentLoginPws().value_or(""));
    });
}

void LoginAccountPanel::addFields()
{
    name_ = &LoginParts::addInputRow(*this, {"账号：", NAME_BOX});
    // The row's usual limit of 20 characters would cut off a guest name.
    name_->setMaxChars(LoginModel::GUEST_NAME_LENGTH);
    password_ = &LoginParts::addInputRow(*this, {"密码：", PASSWORD_BOX, true});

    auto& arrow = add<Icon>("jiao_input");
    arrow.centerAt(ARROW_CENTER);
    arrow.onTap(*this, [this] { toggleList(); });
    // A long guest id stops short of the arrow.
    name_->setSize(arrow.x() - ARROW_GAP - name_->x(), name_->height());
}

void LoginAccountPanel::addButtons()
{
    // One parent for all the buttons lets openList switch them off in a single call.
    buttons_ = &add();
    LoginParts::addButton(*buttons_, REGISTER_CENTER, "注 册", [this] { emit(ACCOUNT_TO_RIGISTER); });
    LoginParts::addButton(*buttons_, LOGIN_CENTER, "登 录", [this] { logIn(); });
    ButtonUtils::makeBackBtn(*buttons_, [this] { emit(ACCOUNT_BACK); });
}

void LoginAccountPanel::fill(const std::string& user, const std::string& password)
{
    name_->setText(user);
    password_->setText(password);
}

void LoginAccountPanel::logIn()
{
    if (name_->text().empty() || password_->text().empty())
        return simpleTip(Lang::jj("yong_hu_ming_bu_neng_kong"));
    loginModel().currentUser = name_->text();
    loginModel().currentPws = password_->text();
    emit(ACCOUNT_LOGIN);
}

void LoginAccountPanel::toggleList()
{
    // A closed list still exists, so only its parent tells whether it is open.
    if (list_ && list_->parent())
        closeList();
    else
        openList();
}

void LoginAccountPanel::openList()
{
    // Made once and kept, so the SELECT handler is registered a single time. The list renews its
    // own rows whenever it is added again.
    if (!list_) {
        list_ = makeNode<DropListAccountInfo>();
        list_->setPosition(NAME_BOX.x, NAME_BOX.bottom());
        list_->on(DropListAccountInfo::SELECT, *this, [this](const RecentAccount& account) {
            fill(account.user, account.pws);
            closeList();
        });
    }
    addChild(list_);
    // The list reaches from y 260 to 580, over the password box at 292 and the buttons at 440.
    password_->setVisible(false);
    buttons_->setTouchable(false);

    // The arrow lies above the list, at y 235, so the end of the tap that opened the list would
    // count as a touch outside and close it at once.
    delayCall(outsideWatch_, OUTSIDE_WATCH_DELAY, [this] {
        globals().getDisplayStage().on(events::TOUCH, outsideWatch_, [this](const Touch& touch) {
            if (touch.ended() && !list_->stageBounds().contains(touch.position))
                closeList();
        });
    });
}

void LoginAccountPanel::closeList()
{
    // This also cancels a watch that is still waiting for its delay, which would otherwise start
    // on a closed list.
    outsideWatch_.reset();
    list_->removeFromParent();
    password_->setVisible(true);
    buttons_->setTouchable(true);
}

} // namespace tessarune
