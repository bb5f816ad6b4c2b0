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
    /// Closes it when it asks about that escort, which has ended.
    void hideFor(const std::string& uuid);

private:
    void rob();

    std::shared_ptr<YuePaoGirlVo> girl_;
    TextField* question_;
};

} // namespace tessarune
