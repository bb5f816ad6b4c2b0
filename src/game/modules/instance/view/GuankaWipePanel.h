#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Json;
class ScrollPanel;

/// What a sweep has brought, fight by fight.
class GuankaWipePanel : public Node {
public:
    GuankaWipePanel();

    /// Lists the results, and asks for the fight counts that they have changed.
    void setup(const std::vector<Json>& list);

private:
    ScrollPanel* boxes_ = nullptr;
};

} // namespace tessarune
