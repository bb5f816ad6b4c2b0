#include "game/modules/recharge/model/RechargeModel.h"

#include "game/global/proxy/DataModelProxy.h"

namespace tessarune {

RechargeModel& DataModelProxy::chargeModel()
{
    return model<RechargeModel>();
}

} // namespace tessarune
