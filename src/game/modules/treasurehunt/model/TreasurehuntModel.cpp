#include "game/modules/treasurehunt/model/TreasurehuntModel.h"

#include "game/global/proxy/DataModelProxy.h"
#include "platform/runtime/Timers.h"

namespace tessarune {

TreasurehuntModel& DataModelProxy::xunbaoModel()
{
    return model<TreasurehuntModel>();
}

std::int64_t TreasurehuntModel::secondsToNext() const
{
    return std::max<std::int64_t>(0, recevieRemainTimes - (millis() - recevieTimer) / 1000);
}

} // namespace tessarune
