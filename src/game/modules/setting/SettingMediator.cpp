/*
 * Ties the setting module's two notifications to opening and closing the one settings panel.
 */
#include "game/modules/setting/SettingMediator.h"

#include "game/modules/setting/Notifications.h"

namespace tessarune {

void SettingMediator::regInerestsHandlers()
{
    addHandler(setting::SHOW, [this] { panel_.open(); });
    addHandler(setting::HIDE, [this] { panel_.close(); });
}

} // namespace tessarune
