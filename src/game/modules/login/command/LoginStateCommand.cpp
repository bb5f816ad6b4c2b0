#include "game/modules/login/command/LoginStateCommand.h"

#include "game/global/manager/WaitingManager.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/tips/ToolTip.h"
#include "game/modules/login/model/LoginModel.h"
#include "protocol/login.h"

namespace tessarune {

namespace {

void onLoginState(const protocol::LoginState& message)
{
    if (message.state != protocol::LoginState::REFUSED)
        return;
    LoginModel& model = loginModel();
    if (std::exchange(model.isQuickLogin, false)) {
        connection().send(protocol::Register{model.currentUser, model.currentPws});
        // As for the login, the player waits for the answer.
        waiting().showLazyLoading();
    } else
        simpleTip("账号不存在，或者 密码错误");
}

} // namespace

void LoginStateCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onLoginState);
}

} // namespace tessarune
