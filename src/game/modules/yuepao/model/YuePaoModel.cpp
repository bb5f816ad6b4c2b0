#include "game/modules/yuepao/model/YuePaoModel.h"

#include "game/global/proxy/DataModelProxy.h"

namespace tessarune {

YuePaoModel& DataModelProxy::yuepaoModel()
{
    return model<YuePaoModel>();
}

} // namespace tessarune
