#pragma once

#include "platform/display/Node.h"

#include <memory>
#include <string>

namespace tessarune {

class SingleButton;
class SkillVo;

/// One stack of materials or boxes in the bag; a box has a button that opens one.
class BagTiao : public Node {
public:
    BagTiao();

    void update(const std::shared_ptr<SkillVo>& item);
    SingleButton& useButton() const { return *useButton_; }

private:
    std::string uid_;
    Node* content_;
    SingleButton* useButton_;
};

} // namespace tessarune
