#pragma once

#include "game/modules/instance/view/GuankaTiao.h"
#include "platform/runtime/Clock.h"

namespace tessarune {

/// The last tile of a chapter: the progress towards three stars on every stage, and then the reward.
class ThreeStarRewardTiao : public GuankaTiao {
public:
    ThreeStarRewardTiao();

    /// Claims the reward of a raw chapter, and after `delay` asks for the states that show whether it came.
    static void claim(int rawChapter, Seconds delay);

    /// `vo` is any stage of the chapter.
    void reset(const std::shared_ptr<GuankaVo>& vo) override;
    void updateBtnState();

protected:
    void onButton() override;

private:
    TextField* btnTip_ = nullptr;
};

} // namespace tessarune
