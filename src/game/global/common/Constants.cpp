/*
 * Turns camp, job and digit numbers into fixed texts, all through one bounds-checked lookup.
 */
#include "game/global/common/Constants.h"

namespace tessarune {

namespace {

// A negative index or one past the end gives `otherwise`: with the ten numerals, 9 is the last hit
// and 10 reads as empty.
std::string pick(int index, std::initializer_list<const char*> texts, const char* otherwise = "")
{
    return index >= 0 && index < std::ssize(texts) ? std::data(texts)[index] : otherwise;
}

} // namespace

std::string Constants::getCamp(int camp)
{
    return pick(camp, {"未定", "西周", "殷商", "群仙", "乱入"}, "未定");
}

std::string Constants::getCampFlag(int camp)
{
    // Number 0 and numbers outside the list share the flag of camp 1.
    return pick(camp, {"camp_xizhou", "camp_xizhou", "camp_shang", "camp_qunxian", "camp_xluan"},
                "camp_xizhou");
}

std::string Constants::JOB_NAME_ARR(int job)
{
    return pick(job, {"通用", "斗神", "守将", "灵仙", "破军", "术士"});
}

std::string Constants::JOB_POS_ROW_ARR(int job)
{
    return pick(job, {"前排", "中排", "前排", "中排", "中排", "后排"});
}

std::string Constants::NUM_CHINESE(int number)
{
    return pick(number, {"一", "一", "二", "三", "四", "五", "六", "七", "八", "九"});
}

} // namespace tessarune
