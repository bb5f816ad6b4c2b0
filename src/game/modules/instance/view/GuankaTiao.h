#pragma once

#include "game/global/ui/PressableTile.h"

namespace tessarune {

class GuankaVo;
class Icon;
class SingleButton;
class TextField;

/// One stage on the strip (tiao): its name, its stars and the fight button. A tap
/// anywhere else on it emits `events::TRIGGERED`.
class GuankaTiao : public PressableTile {
public:
    GuankaTiao() : GuankaTiao("btn_fight_gk") {}

    /// Whether the stamina and the daily limit allow a fight; if not, the player is told.
    static bool checkCanFight(const GuankaVo& stage);

    virtual void reset(const std::shared_ptr<GuankaVo>& vo);
    /// Null before the first `reset`.
    const std::shared_ptr<GuankaVo>& getVo() const { return guankaVo; }
    /// Switches the ring and the pulsing light of the button.
    void setLit(bool lit);

    Icon* di = nullptr;
    SingleButton* btn = nullptr;

protected:
    explicit GuankaTiao(std::string_view buttonSkin);

    virtual void onButton();
    void onTapped() override { emit(events::TRIGGERED); }
    bool isOnControl(Point point) const override;

    std::shared_ptr<GuankaVo> guankaVo;
    TextField* tfName = nullptr;

private:
    void updateStar();

    std::vector<Icon*> starArr_;
};

} // namespace tessarune
