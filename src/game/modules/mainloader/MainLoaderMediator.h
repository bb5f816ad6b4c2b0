#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/modules/mainloader/view/MainLoading.h"

namespace tessarune {

/// The last step into the game: behind the loading screen it prepares the hub and then has it shown.
class MainLoaderMediator : public BaseMediator {
public:
    MainLoaderMediator() : BaseMediator("MainLoaderMediator") {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override { loading_.dispose(); }

private:
    void show();
    static void finish();
    static void notiferMainUi();

    MainLoading loading_;
};

} // namespace tessarune
