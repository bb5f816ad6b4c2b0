#pragma once

#include "game/modules/yuepao/view/EscortPopup.h"

namespace tessarune {

class TextField;
struct YuePaoGirlVo;

/// Offers to rob another player's escort, to look at its owner, or to befriend them.
class EscortRobPanel : public EscortPopup {
public:
    EscortRobPanel();

    /// Comes before the first `show`.
    void update(std::shared_ptr<YuePaoGirlVo> girl);

private:
    void rob();

    std::shared_ptr<YuePaoGirlVo> girl_;
    TextField* question_;
};

} // namespace tessarune
