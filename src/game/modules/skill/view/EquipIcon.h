#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class SkillVo;
class TextField;

/// The icon of an equipment piece, a material or a box; equipment also shows its strength level and refine
/// grade. A tap raises `TRIGGERED`, or opens the equipment tip.
class EquipIcon : public Node {
public:
    /// With the touch that made the tap, so that a listener knows where it ended.
    static constexpr Event<Touch> TRIGGERED{"triggered"};

    /// Without `raisesTaps` it raises nothing.
    explicit EquipIcon(bool raisesTaps = true);

    /// Shows a record, which must not be null. Until then the widget is empty and takes no marks.
    void reset(std::shared_ptr<SkillVo> item);
    const std::shared_ptr<SkillVo>& equipVo() const { return item_; }

    /// On, a tap opens the tip and raises nothing; turned off, the icon takes no touches at all.
    void setCanPopTip(bool canPop);

    bool isSelect() const;
    void setIsSelect(bool selected);
    /// Whether equipment shows its strength level; the choice holds for later records too.
    void setTfLvVisible(bool visible);
    void showChipFlag(bool chip);

protected:
    void onDispose() override { item_.reset(); }

private:
    void build(bool withMarks);
    void showMarks();
    void tapped(const Touch& touch);

    bool raisesTaps_;
    bool canPopTip_ = false;
    bool showsLevel_ = true;
    std::shared_ptr<SkillVo> item_;
    Icon* picture_ = nullptr;
    TextField* strength_ = nullptr;
    TextField* grade_ = nullptr;
    Node* veil_ = nullptr;
    Ref<Icon> badge_;
};

} // namespace tessarune
