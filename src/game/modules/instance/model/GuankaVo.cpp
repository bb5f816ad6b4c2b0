/*
 * Works out what a stage does not hold itself: its chapter without the elite offset, today's
 * fights, looked up by id in the stage model, and its name with a numeral, in digits where the
 * Chinese numeral comes back empty.
 */
#include "game/modules/instance/model/GuankaVo.h"

#include "game/global/common/Constants.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "protocol/stages.h"

namespace tessarune {

int GuankaVo::chapter() const
{
    return isElite ? chapter_ - protocol::ELITE_CHAPTER_BASE : chapter_;
}

int GuankaVo::fightNum() const
{
    return dataProxy().guankaModel().fightNumMap.getOr(id);
}

std::string GuankaVo::getGuankaName() const
{
    const std::string numeral = Constants::NUM_CHINESE(subIndex);
    return name + "·" + (numeral.empty() ? std::to_string(subIndex) : numeral);
}

} // namespace tessarune
