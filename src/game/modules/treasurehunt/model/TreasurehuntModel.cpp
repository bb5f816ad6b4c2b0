#include "game/modules/treasurehunt/model/TreasurehuntModel.h"

#include "game/global/proxy/DataModelProxy.h"

namespace tessarune {

TreasurehuntModel& DataModelProxy::xunbaoModel()
{
    return model<TreasurehuntModel>();
}

} // namespace tessarune
