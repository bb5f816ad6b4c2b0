// Any JSON reads as a battle report that the replay can rely on: combatants of their own uid on the field,
// and no negative hit points.

#include "game/modules/fight/model/FightReport.h"
#include "platform/formats/Json.h"

#include <cstdlib>

namespace {

using namespace tessarune;

void expect(bool condition)
{
    if (!condition)
        std::abort();
}

void check(const FightReport& report)
{
    std::set<std::string> uids;
    for (const auto& role : report.initRoleArr.value_or(FightReport::Roles())) {
        expect(uids.insert(role->uid).second);
        expect(role->positon >= 0 && role->positon <= FightRoleVo::MAID_POSITION);
        expect(role->fightX >= 6 && role->fightX <= 36 && role->fightY >= 12 && role->fightY <= 20);
        expect(role->hp >= 0 && role->getShowQuality() >= 0);
    }
    for (const FightActionVo& step : report.roundArray) {
        for (const FightActionVo::Hit& hit : step.beAttackedList)
            expect(hit.hp >= 0);
        for (const FightActionVo::Change& change : step.buffHpChangeArr)
            expect(change.value >= 0);
    }
    for (const FightResult::Exp& gain : report.result.exps)
        expect(uids.contains(gain.key));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        check(FightReport(Json::parse({reinterpret_cast<const char*>(data), size})));
    } catch (const FormatError&) {
        // Not JSON at all, which starts no battle.
    }
    return 0;
}
