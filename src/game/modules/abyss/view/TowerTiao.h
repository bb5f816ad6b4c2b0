#pragma once

#include "game/global/ui/PressableTile.h"

namespace tessarune {

class GuankaVo;
class Icon;
class TextField;

/// One point of the tower. A tap on the open one starts the battle.
class TowerTiao : public PressableTile {
public:
    TowerTiao();

    /// Also stores the point's present state in the record.
    void reset(const std::shared_ptr<GuankaVo>& vo);

protected:
    void onTapped() override;

private:
    std::shared_ptr<GuankaVo> vo_;
    Icon* background_ = nullptr;
    TextField* name_ = nullptr;
};

} // namespace tessarune
