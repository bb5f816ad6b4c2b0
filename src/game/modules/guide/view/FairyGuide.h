#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// A line of the tutorial, spoken by the main role in a dark bar at the bottom of the screen. Nothing
/// under it can be touched; a tap on the bar emits `events::CLOSE`.
class FairyGuide : public Node {
public:
    /// `line` is markup.
    explicit FairyGuide(std::string line);

private:
    Node& addPortrait();
    void addPrompt();
    void speak();
    void bobTriangle();

    std::string line_;
    Node* triangle_ = nullptr;
    double triangleSpeed_ = -1;
};

} // namespace tessarune
