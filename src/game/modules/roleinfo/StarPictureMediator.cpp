/*
 * Keeps one star map panel and passes it the server's answers and the changes of two counters.
 * Only SHOW_XIU_XIAN opens the panel; the other notifications skip a closed one.
 */
#include "game/modules/roleinfo/StarPictureMediator.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/XiuxianModel.h"
#include "game/modules/roleinfo/view/StarPicturePanel.h"

namespace tessarune {

void StarPictureMediator::regInerestsHandlers()
{
    addHandler(roleinfo::SHOW_XIU_XIAN, [this](const std::string& uid) {
        panel_.open().setupByRoleUid(uid);
        panel_->updateReputation();
    });
    addHandler(roleinfo::XIU_XIAN_UPDATE, [this] {
        if (panel_)
            panel_->updateCurrent();
        dataProxy().xiuxianModel().isRuning = false;
    });
    addHandler(roleinfo::XIU_XIAN_RUNTO, [this] {
        // Cleared outside the panel check, because XiuxianCommand chooses XIU_XIAN_RUNTO as long
        // as the flag is set. A closed panel must not leave it standing for the next answer.
        dataProxy().xiuxianModel().isRuning = false;
        if (panel_)
            panel_->updateRunto();
    });
    addHandler(mainui::LING_QI_CHANGE, [this] {
        if (panel_)
            panel_->updateLingQiHaveShow();
    });
    addHandler(roleinfo::MEILI_UPDATE, [this] {
        if (panel_)
            panel_->updateReputation();
    });
}

void StarPictureMediator::onClearUi()
{
    panel_.close();
}

} // namespace tessarune
