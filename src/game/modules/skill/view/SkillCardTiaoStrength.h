#pragma once

#include "platform/display/Node.h"

#include <memory>
#include <string>

namespace tessarune {

class ProgressBar;
class SkillCard;
class SkillVo;
class TextField;

/// The feeding panel's column: the card that eats, its level and experience, and what a meal would bring.
class SkillCardTiaoStrength : public Node {
public:
    static constexpr Size SIZE{346, 484};

    SkillCardTiaoStrength();

    void update(std::shared_ptr<SkillVo> card);
    /// Previews that much more experience; call `update` first.
    void setPreExp(std::int64_t gain);

    bool isFull() const { return isFull_; }
    /// The level that the previewed experience reaches; 0 without any.
    int reachLevel() const { return reachLevel_; }
    Node& cardBase() const { return *cardBase_; }
    ProgressBar& expBar() const { return *expBar_; }

private:
    void showExp(std::int64_t gain);
    void showNext(const std::string& line, const std::string& description);

    std::shared_ptr<SkillVo> card_;
    bool isFull_ = false;
    int reachLevel_ = 0;
    Node* cardBase_;
    SkillCard* face_;
    TextField* owner_;
    TextField* level_;
    ProgressBar* expBar_;
    TextField* exp_;
    TextField* description_;
    TextField* nextLevel_;
    TextField* nextDescription_;
};

} // namespace tessarune
