/*
 * Turns attribute numbers into short display names. One lookup searches sparse ids in two tables,
 * the first holding finished text and the second keys that go through Lang; the other lookup goes
 * by position. Both answer an unknown number with an empty string.
 */
#include "game/global/utils/PropsKeyUtil.h"

#include "game/global/common/Lang.h"

#include <array>

namespace tessarune::PropsKeyUtil {

namespace {

struct Named {
    int key;
    std::string_view text;
};

constexpr Named ATTRIBUTES[] = {
    {1, "物攻"},  {2, "法攻"},        {3, "物抗"},  {4, "法抗"},  {5, "暴击"},
    {6, "闪避"},  {7, "命中"},        {12, "生命"}, {13, "韧性"}, {14, "反弹"},
    {15, "吸血"}, {16, "速度"},       {21, "物穿"}, {22, "法穿"}, {23, "击晕"},
    {24, "抗晕"}, {25, "生命和攻击"}, {26, "暴伤"}, {27, "攻击"}, {50, "初始怒气"},
};

constexpr Named INTERFACE_TEXTS[] = {{100, "SLIVER"}, {101, "YUAN_BAO"}, {102, "xiu_wei"}, {200, "tianfu"}};

constexpr std::array ITEM_TEXTS = {"physics_atk", "mgic_atk", "physics_def", "magic_def",
                                   "hp",          "crit",     "dodge",       "speed"};

} // namespace

std::string getRolePropKeyStr(int key)
{
    for (const Named& attribute : ATTRIBUTES) {
        if (attribute.key == key)
            return std::string(attribute.text);
    }
    for (const Named& entry : INTERFACE_TEXTS) {
        if (entry.key == key)
            return Lang::jj(entry.text);
    }
    return {};
}

std::string ItemPropNames(int index)
{
    // The index counts from 1: 1 gives "physics_atk" and 8 gives "speed". For 0, 9 or a negative
    // number the range check fails first, so the array is never read outside its bounds.
    return index >= 1 && index <= std::ssize(ITEM_TEXTS) ? Lang::jj(ITEM_TEXTS[index - 1]) : std::string();
}

} // namespace tessarune::PropsKeyUtil
