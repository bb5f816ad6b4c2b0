#pragma once

#include "game/modules/yuepao/view/EscortPopup.h"

namespace tessarune {

class TextField;

/// Shows the three messengers, sells a chance at a better one, and starts the escort.
class EscortStartPanel : public EscortPopup {
public:
    EscortStartPanel();

    /// Any kind but 1 to 3 counts as 1.
    void showHeadSelected(int kind);

private:
    void addHead(int kind);
    void addRefreshButtons();
    void start();

    /// By kind.
    std::vector<Node*> masks_;
    Node* highlight_;
    TextField* description_;
};

} // namespace tessarune
