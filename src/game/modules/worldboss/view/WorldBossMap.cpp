/*
 * Builds the frame shared by both screens and runs the cooldown overlay, which exists just while
 * it is shown.
 */
#include "game/modules/worldboss/view/WorldBossMap.h"

#include "game/global/Kit.h"
#include "game/modules/worldboss/view/WorldBossReviveShow.h"

namespace tessarune {

WorldBossMap::WorldBossMap(const Rect& row)
{
    resources().hold(*this, "ui_worldboss");
    add<Icon>("bgBoss").setSize(SCREEN.width, SCREEN.height);
    row_ = &place<ScrollPanel>(row.origin(), ScrollPanel::HORIZONTAL_ONLY, row.width, row.height);
    ButtonUtils::makeBackBtn(*this, [this] { onBack(); });
}

void WorldBossMap::showRevive()
{
    // An overlay already up is reused and its count restarted. Raising it matters because
    // subclasses add children after this constructor.
    if (!revive_) {
        revive_ = add<WorldBossReviveShow>();
        revive_->setPosition(SCREEN.center() - revive_->bg.bounds().center());
        revive_->on(events::COMPLETE, *this, [this] {
            // Goes first, so `isReviveShown` is already false in the hook.
            hideRevive();
            onReviveComplete();
        });
    }
    revive_->show();
    revive_->bringToFront();
    row_->setTouchable(false);
}

void WorldBossMap::hideRevive()
{
    revive_.dispose();
    row_->setTouchable(true);
}

bool WorldBossMap::isReviveShown() const
{
    return static_cast<bool>(revive_);
}

} // namespace tessarune
