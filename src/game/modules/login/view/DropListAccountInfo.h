#pragma once

#include "game/modules/login/model/LoginModel.h"
#include "platform/display/Node.h"

namespace tessarune {

/// The drop-down list of the accounts that have logged in on this device.
class DropListAccountInfo : public Node {
public:
    static constexpr Event<RecentAccount> SELECT{"select"};

    DropListAccountInfo();

private:
    void refresh();
    void addRow(const RecentAccount& account, double top);

    Node* rows_ = nullptr;
    Handle wakeUp_;
};

} // namespace tessarune
