#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class SingleButton;
class TextField;

/// The tab of the month card: bought with points, it pays gold once a day.
class MonthCardPanel : public Node {
public:
    MonthCardPanel();

    void update();

private:
    void layOut(bool owned);
    void onButton();

    Icon* dailyGold_ = nullptr;
    Icon* price_ = nullptr;
    SingleButton* button_ = nullptr;
    TextField* note_ = nullptr;
    TextField* daysLeft_ = nullptr;
};

} // namespace tessarune
