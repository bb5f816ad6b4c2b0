#pragma once

#include <array>

namespace tessarune {

/// One of the characters that a new role can be.
struct Leader {
    /// The row of the table "role".
    int id;
    const char* image;
    const char* name;
    int camp;
    /// The description, and its second part that is shown in yellow.
    const char* desc;
    const char* strengths;
};

inline constexpr std::array<Leader, 4> LEADERS{{
    {1000, "npc0003", "武王", 1, "西周阵营：善于", "暴击、抗晕"},
    {1005, "npc0063", "纣王", 2, "殷商阵营：善于", "吸血、物抗"},
    {1004, "npc0004", "广成子", 3, "群仙阵营：善于", "击晕、法抗"},
    {1001, "npc0001", "小唯", 4, "乱入阵营：善于", "反弹、命中"},
}};

} // namespace tessarune
