#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class SingleButton;
class TextField;

/// The tab of the free stamina that is handed out at three times of the day.
class WelfareTiliPanel : public Node {
public:
    WelfareTiliPanel();

    void reset();

private:
    TextField* amount_ = nullptr;
    SingleButton* take_ = nullptr;
    TextField* state_ = nullptr;
};

} // namespace tessarune
