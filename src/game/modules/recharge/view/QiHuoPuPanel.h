#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class GoodsGrid;
class QihuoItemInfo;
class TextField;

/// The shop's tab of rare goods, with the countdown to their refresh and the button that buys one sooner.
class QiHuoPuPanel : public Node {
public:
    QiHuoPuPanel();

    void updateItems();
    void updateTimer();
    void updateLingNum();

private:
    QihuoItemInfo* details_ = nullptr;
    GoodsGrid* grid_ = nullptr;
    TextField* countdown_ = nullptr;
    TextField* tokens_ = nullptr;
};

} // namespace tessarune
