/*
 * Gets the list of servers over HTTP, stores the ones this client may choose from, and checks
 * whether the client is recent enough. Control passes from reqList() to readList() and on to
 * checkVersion(), and the completion event is emitted only at the end of that path. A failed
 * request, an unreadable document or an outdated version therefore each stop the start-up with a
 * tip.
 */
#include "game/modules/welcome/command/ServerListReqHandler.h"

#include "game/global/common/Config.h"
#include "game/global/common/Constants.h"
#include "game/global/common/EmbedAsset.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/tips/ToolTip.h"
#include "platform/controls/Button.h"
#include "platform/display/Stage.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Xml.h"
#include "platform/net/Http.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr SimpleTipOptions UNTIL_REPLACED{.isDirect = true, .dey = 0ms};
constexpr double UPDATE_BUTTON_TOP = SCREEN.center().y + 50;

void reportNoList(std::string_view reason)
{
    trace("no server list: {}", reason);
    simpleTip("无法获取服务器列表", UNTIL_REPLACED);
}

ServerEntry readServer(const Xml& server)
{
    return {.id = server.attribute("id"),
            .name = server.attribute("name"),
            .ip = server.attribute("ip"),
            .port = server.intAttribute("port"),
            .order = server.intAttribute("order"),
            .isnew = server.intAttribute("new"),
            .state = server.intAttribute("state"),
            .recommand = server.intAttribute("recommand")};
}

/// The store's reviewers get their own server, and nobody else sees it.
std::vector<ServerEntry> offeredServers(const Xml& document, bool inReview)
{
    std::vector<ServerEntry> review;
    std::vector<ServerEntry> normal;
    // The conditional picks the list to append to: with a `reViewSId` of 9, the server with id 9
    // goes into `review` and the others into `normal`.
    for (const Xml& server : document.children("s"))
        (server.attribute("id") == document.attribute("reViewSId") ? review : normal)
            .push_back(readServer(server));
    // When the document names no server for the review, the normal list is offered instead of an
    // empty one.
    if (inReview && !review.empty())
        return review;
    // The highest order comes first, and equal ones keep their place in the document: orders 1, 3,
    // 3 become the two 3s as listed, then 1.
    std::ranges::stable_sort(normal, std::greater(), &ServerEntry::order);
    return normal;
}

void offerUpdate()
{
    simpleTip("客户端版本过低，需要更新", UNTIL_REPLACED);
    // No event is emitted on this path, so the start-up stays here and the button leads only to
    // the store page.
    auto& update = globals().getDisplayStage().add<Button>(EmbedAsset::BUTTON_EMBED(), "立即更新");
    update.label().setFontSize(26);
    update.centerX(SCREEN.center().x);
    update.setY(UPDATE_BUTTON_TOP);
    update.onTriggered(update, [] { runtime().host().openUrl(constants().STORE_URL); });
}

} // namespace

void ServerListReqHandler::reqList()
{
    waiting().showLazyLoading(false, "请求服务器列表");
    httpGet(*this, constants().SERVER_LIST_URL, [this](const HttpResult& result) {
        // Hidden before the result is looked at, so the loading sign goes away after a failure as
        // well.
        waiting().hideLazyLoading();
        if (result.ok)
            readList(result.body);
        else
            reportNoList(result.error);
    });
}

void ServerListReqHandler::readList(std::string_view body)
{
    Xml document;
    try {
        document = Xml::parse(body);
    } catch (const FormatError& error) {
        // Returns before anything is written, so a malformed body leaves the configuration as it
        // was.
        return reportNoList(error.what());
    }
    config().lowestVision = document.attribute("lowestVesion");
    // Compared as plain text, so "1.2" does not match "1.2.0" here, although isLowerVersion()
    // ranks them as equal. It has to be set before the list is chosen in the next step.
    config().isInReviewVersion = constants().VERSION == document.attribute("inReviewVesion");

    config().setServerList(offeredServers(document, config().isInReviewVersion));
    checkVersion();
}

void ServerListReqHandler::checkVersion()
{
    // A version equal to the lowest one passes.
    if (isLowerVersion(constants().VERSION, config().lowestVision))
        offerUpdate();
    else
        emit(events::COMPLETE);
}

bool ServerListReqHandler::isLowerVersion(std::string_view version, std::string_view other)
{
    auto ours = split(version, ".");
    auto theirs = split(other, ".");
    // Both lists are brought to the longer length with empty parts: "1.2" against "1.2.1" compares
    // 1, 2, 0 with 1, 2, 1 and is lower.
    ours.resize(std::max(ours.size(), theirs.size()));
    theirs.resize(ours.size());
    const auto number = [](const std::string& digits) { return toInt(digits); };
    // The first part that differs decides, and as numbers: "1.9" is lower than "1.10", which a
    // comparison of text would turn round.
    return std::ranges::lexicographical_compare(ours, theirs, {}, number, number);
}

} // namespace tessarune
