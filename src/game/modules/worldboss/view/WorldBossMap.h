#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class ScrollPanel;
class WorldBossReviveShow;

/// What the boss screen and the box fight share: the backdrop, a row that scrolls sideways, the back
/// button, and the cooldown overlay that locks the row.
class WorldBossMap : public Node {
public:
    void hideRevive();

protected:
    explicit WorldBossMap(const Rect& row);

    virtual void onBack() = 0;
    /// The overlay has run out and is gone.
    virtual void onReviveComplete() {}

    void showRevive();
    bool isReviveShown() const;
    ScrollPanel& row() const { return *row_; }

private:
    ScrollPanel* row_;
    Ref<WorldBossReviveShow> revive_;
};

} // namespace tessarune
