#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/modules/welcome/command/ServerListReqHandler.h"

namespace tessarune {

/// The way from the start logo to the login screen, once per process: the saved switches, the welcome
/// picture, the texts and the configuration, the server list, and the static data.
class WelcomeMediator : public BaseMediator {
public:
    WelcomeMediator() : BaseMediator("WelcomeMediator.") {}

protected:
    void regInerestsHandlers() override;

private:
    void show();
    void fadeInPicture();
    void prepare();
    void startNdPlatform();
    void loadStaticData();

    ServerListReqHandler serverList_;
};

} // namespace tessarune
