/*
 * Keeps the summon price in a service of its own, apart from the per-login hunt model, and hands
 * out a reference to it.
 */
#include "game/modules/skill/model/SkillHuntModel.h"

#include "game/global/proxy/DataModelProxy.h"
#include "platform/runtime/Service.h"

namespace tessarune {

namespace {

struct HuntPrices : Service<HuntPrices> {
    int summon = 200;
};

} // namespace

SkillHuntModel& DataModelProxy::skillHuntModel()
{
    return model<SkillHuntModel>();
}

int& SkillHuntModel::PRICE_ZHAOHUAN()
{
    return HuntPrices::getInstance().summon;
}

} // namespace tessarune
