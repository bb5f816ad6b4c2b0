#pragma once

#include "game/modules/skill/view/DrawCardEndPanel.h"

namespace tessarune {

struct FragmentVo;

/// Shows large the fragment that a tower battle or a robbery has won.
class RobChipWinResult : public DrawCardEndPanel {
public:
    explicit RobChipWinResult(int chipId);

protected:
    std::vector<int> getIdArr() const override;
    void showItem() override;
    void showBtn() override;

private:
    bool isHero() const;

    std::shared_ptr<const FragmentVo> chip_;
};

} // namespace tessarune
