/*
 * Lays out the login screen from fixed positions and turns its taps into events, leaving every
 * decision to the listeners. It does not look up the chosen server either: the label stays empty
 * until the owner passes a text to setServerLabel.
 */
#include "game/modules/login/view/LoginPanel.h"

#include "game/global/common/Config.h"
#include "game/global/common/EmbedAsset.h"
#include "game/global/ui/ScaleIcon.h"
#include "game/global/utils/ButtonUtils.h"
#include "game/global/utils/TextFieldUtil.h"
#include "game/modules/login/view/LoginParts.h"
#include "platform/text/TextField.h"

namespace tessarune {

namespace {

constexpr double MIDDLE = SCREEN.center().x;
constexpr Point LOGO_CENTER{MIDDLE, 128};
// Starting half a width left of the middle, 236 of 472, centres the window; the server box does
// the same with 160 of 320.
constexpr Rect WINDOW{MIDDLE - 236, 326, 472, 204};
constexpr Rect SERVER_BOX{MIDDLE - 160, 360, 320, 48};
constexpr Point ENTER_CENTER{MIDDLE, 464};
constexpr Point ACCOUNT_CENTER{MIDDLE, 578};

} // namespace

LoginPanel::LoginPanel()
{
    add<Image>(EmbedAsset::DEFAULT_LOGO()).centerAt(LOGO_CENTER);
    LoginParts::addWindow(*this, "ditu1", WINDOW);
    addServerLabel();
    ButtonUtils::makeIconBtn(*this, {}, "btnEntergame", [this] {
        emit(ENTER_GAME_QUICK);
    }).centerAt(ENTER_CENTER);
    LoginParts::addButton(*this, ACCOUNT_CENTER, "账号登录", [this] { emit(ACCOUNT_LOGIN); });
}

void LoginPanel::addServerLabel()
{
    // The box and its text share one node, so a tap on either of them asks for the server choice.
    Node& label = add();
    label.place<ScaleIcon>(SERVER_BOX.origin(), "di_input", SERVER_BOX.width, SERVER_BOX.height);
    // With markup off, characters such as "<" in a server's name are shown as they are.
    serverLabel_ = &TextFieldUtil::createTf(label, SERVER_BOX, "", {.isHtml = false});
    label.onTap(*this, [this] { emit(SERVER_LABEL_TOUCHED); });
}

void LoginPanel::setServerLabel(std::string text)
{
    serverLabel_->setText(std::move(text));
}

} // namespace tessarune
