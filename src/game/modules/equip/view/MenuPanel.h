#pragma once

#include "platform/display/Node.h"

#include <memory>

namespace tessarune {

class SingleButton;
class SkillVo;

/// The four actions on a piece of equipment, on a tablet that slides in beside its row.
class MenuPanel : public Node {
public:
    MenuPanel();

    void setTargetEquip(std::shared_ptr<SkillVo> piece) { piece_ = std::move(piece); }
    const std::shared_ptr<SkillVo>& targetEquipVo() const { return piece_; }

    SingleButton* btnStrength;

private:
    void strengthen() const;
    void takeOff() const;

    std::shared_ptr<SkillVo> piece_;
};

} // namespace tessarune
