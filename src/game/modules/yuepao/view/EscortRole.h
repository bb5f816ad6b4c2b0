#pragma once

#include "game/modules/yuepao/model/YuePaoModel.h"
#include "platform/display/Node.h"

namespace tessarune {

/// One escort on the road: its messenger, running on the spot with its feet at the origin, and its owner's
/// name. It takes no touches; the scene tests them against `touchRect`.
class EscortRole : public Node {
public:
    explicit EscortRole(std::shared_ptr<YuePaoGirlVo> record);

    const std::shared_ptr<YuePaoGirlVo>& data() const { return data_; }
    bool isMyself() const { return data_->isSelf; }
    const Rect& touchRect() const { return touchRect_; }
    /// Never below 0.
    std::int64_t secondsLeft() const;

    /// Takes a newer record, whose time counts from now.
    void reset(std::shared_ptr<YuePaoGirlVo> record);
    /// It has arrived.
    void stand();

    /// The server has been asked about its end, and has sent no new record since.
    bool isCheckIng = false;

private:
    void addName(double top);
    /// Returns the size of the body.
    Size showFigure(std::string atlas, std::string_view frames);

    std::shared_ptr<YuePaoGirlVo> data_;
    std::int64_t addTime_ = 0;
    bool hasArrived_ = false;
    Rect touchRect_;
    Ref<Node> figure_;
};

} // namespace tessarune
