/*
 * Links the requests for another player's team, and for the handbook, to their panels.
 * REQ_OTHER_INFOR only sends a question to the server; the viewer opens later, when SHOW brings a
 * record. Clearing the UI closes both panels.
 */
#include "game/modules/otherinfo/OtherInfoMediator.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/otherinfo/Notifications.h"
#include "game/modules/otherinfo/view/IllustratedPanel.h"
#include "game/modules/otherinfo/view/OtherInfoPanel.h"
#include "platform/runtime/Trace.h"
#include "protocol/friends.h"

namespace tessarune {

namespace {

// An empty uid or the player's own is only traced, and nothing is sent.
void requestRecord(const std::string& uid)
{
    if (uid.empty())
        trace("请求查看人的uuid的长度为0");
    else if (uid == dataProxy().mainRoleUid())
        trace("请求查看人的uuid 就是自己的uuid");
    else
        connection().send(protocol::AskOtherPlayer{uid});
}

/// The atlases that the viewer draws from, its cards' included: freed as it closes, so that none of them
/// outlives it.
void freeViewerAtlases()
{
    for (const char* atlas :
         {"ui_role_panel", "ui_buzhen", "equipItem", "ui_card_panel", "card_mingge", "card_zhujiangji"})
        resources().removeTextureAtlas(atlas);
}

} // namespace

OtherInfoMediator::OtherInfoMediator() : BaseMediator(NAME), viewer_(freeViewerAtlases) {}

void OtherInfoMediator::regInerestsHandlers()
{
    addHandler(otherinfo::REQ_OTHER_INFOR, requestRecord);
    addHandler(otherinfo::SHOW, [this](const otherinfo::OtherRecord& record) {
        // OtherInfoPanel::show reads the first role with at(0), which throws on an empty list.
        if (record.roles.empty())
            return;
        for (const char* atlas : {"ui_buzhen", "equipItem"})
            resources().makeTexture(atlas);
        OtherInfoPanel& viewer = viewer_.make();
        // Set before `show`, which reads the level when it opens a beast view anew.
        viewer.setBeastLv(record.hougongLv);
        viewer.show(record.roles);
    });
    addHandler(otherinfo::SHOW_ILLUSTRATED, [this] { handbook_.open(); });
}

void OtherInfoMediator::onClearUi()
{
    // With no viewer open, its atlases are left alone.
    if (viewer_) {
        viewer_.close();
        freeViewerAtlases();
    }
    handbook_.close();
}

} // namespace tessarune
