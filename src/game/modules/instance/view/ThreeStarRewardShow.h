#pragma once

#include "game/global/common/GameDefaultTheme.h"
#include "platform/display/Node.h"

namespace tessarune {

class TextField;

/// One of the goods of a chapter's three-star reward.
struct StarRewardKind {
    /// Of the table "reward".
    const char* column;
    const char* icon;
    const char* name;
    Rgb color;
};

inline constexpr StarRewardKind STAR_REWARD_KINDS[] = {
    {"xiouwei", "icon_shengwang", "声望", GameDefaultTheme::COLOR_PURPLE},
    {"silver", "icon_yinliang", "银两", WHITE},
    {"gold", "icon_jinyuanbao", "元宝", GameDefaultTheme::YELLOW_NORMAL}};

/// The preview of a chapter's three-star reward, inside the stage detail.
class ThreeStarRewardShow : public Node {
public:
    explicit ThreeStarRewardShow(double width);

    /// Takes the raw chapter; one without a reward leaves the amounts as they were.
    void show(int chapter);

private:
    Node& rows_;
    std::vector<TextField*> amounts_;
};

} // namespace tessarune
