/*
 * Routes three server messages: a list of features is opened directly, a single one goes through
 * the OPEN_FUN notification, and tutorial progress is kept in the guide model.
 */
#include "game/modules/guide/command/GuideCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/mainui/model/FunManager.h"
#include "protocol/guide.h"

namespace tessarune {

namespace {

void onOpenFeatures(const protocol::OpenFeatures& message)
{
    for (const int id : message.featureIds)
        FunManager::getInstance().openFun(id, true);
}

void onFeatureOpened(const protocol::FeatureOpened& message)
{
    sendNotification(guide::OPEN_FUN, message.featureId);
}

void onProgress(const protocol::GuideProgress& message)
{
    // Replaces the former progress as a whole; GuideModel::isFinished splits the text on each
    // query.
    dataProxy().guideModel().progressStr = message.finished;
}

} // namespace

void GuideCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onOpenFeatures, onFeatureOpened, onProgress);
}

} // namespace tessarune
