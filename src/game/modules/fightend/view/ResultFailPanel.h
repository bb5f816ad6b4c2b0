#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class TextField;
struct FightResult;

/// A defeat: what it brought all the same, and shortcuts to where heroes are made stronger.
class ResultFailPanel : public Node {
public:
    /// A shortcut was pressed: the name of the notification that opens its screen.
    static constexpr Event<std::string_view> SELECT{"select"};

    ResultFailPanel();

    void showGet(const FightResult& result);

private:
    void addShortcuts();

    TextField* gains_ = nullptr;
};

} // namespace tessarune
