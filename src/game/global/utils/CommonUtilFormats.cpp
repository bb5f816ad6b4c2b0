/*
 * Turns amounts and durations into short display texts.
 */
#include "game/global/common/Lang.h"
#include "game/global/utils/CommonUtil.h"

#include <fmt/core.h>

namespace tessarune::CommonUtil {

namespace {

constexpr std::int64_t WAN = 10'000;
constexpr std::int64_t YI = 100'000'000;

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t LONGEST_TIME = 60 * HOUR;

} // namespace

// The divisions cut off and do not round: 123,456 gives 12 with the WAN unit, and 1,999,999,999
// gives 19 with the YI unit. Negative values are written out in full.
std::string moneyFormat(std::int64_t value)
{
    if (value < 10 * WAN)
        return std::to_string(value);
    if (value < 10 * YI)
        return std::to_string(value / WAN) + Lang::jj("WAN");
    return std::to_string(value / YI) + Lang::jj("YI");
}

std::string parseTime(std::int64_t value, int duanNum)
{
    // Exactly 60 hours still shows, as "60:00:00"; one second more gives an empty text.
    if (value > LONGEST_TIME)
        return {};
    const std::int64_t seconds = value < 0 ? 0 : value;
    // The short form ends at the hour: 3599 gives "59:59", but 3600 gives "01:00:00" even when
    // `duanNum` is 2.
    if (seconds < HOUR && duanNum == 2)
        return fmt::format("{:02}:{:02}", seconds / MINUTE, seconds % MINUTE);
    return fmt::format("{:02}:{:02}:{:02}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

std::string getRateStr(int value)
{
    return std::to_string(value);
}

} // namespace tessarune::CommonUtil
