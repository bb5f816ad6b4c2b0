/*
 * Lays out the six spots of the box fight and passes the model's boxes, the openers and the log on
 * to them. Boxes and openers arrive separately: `updateBox` matches boxes to spots by cell, then
 * `updateGatherInfo` matches openers by the box uid stored there, so it must run after. The
 * cooldown overlay and the locking of the row come from `WorldBossMap`.
 */
#include "game/modules/worldboss/view/WorldBossBoxScreen.h"

#include "game/global/Kit.h"
#include "game/modules/scene/model/SceneUtil.h"
#include "game/modules/worldboss/view/WorldBossBox.h"

namespace tessarune {

namespace {

constexpr Rect SPOTS{0, 100, 1066, 400};
constexpr double SPOT_PITCH = 175;
// The middle of the first stand, within the row. Six spots 175 apart put the last at 95.5 + 5 *
// 175 = 970.5, so the group is centred on 533, half the row's width.
constexpr Point FIRST_SPOT{95.5, 252};
constexpr const char* SPOT_KEYS[] = {"58_14", "52_39", "13_49", "58_30", "42_11", "29_44"};
/// Below the cooldown overlay, whose cause its newest line tells.
constexpr Rect LOG{203, 534, 660, 90};
constexpr double LOG_LINE_HEIGHT = 30;
constexpr Point RULES_BUTTON{900, 566};
constexpr Point RULES_OFFSET{-50, -120};

} // namespace

WorldBossBoxScreen::WorldBossBoxScreen() : WorldBossMap(SPOTS)
{
    for (const char* key : SPOT_KEYS)
        spots_.push_back(&row().place<WorldBossBox>(FIRST_SPOT + Point(SPOT_PITCH * spots_.size(), 0), key));

    const Rect frame = LOG.inflated(6);
    place<ScaleIcon>(frame.origin(), "panel_heidi", frame.width, frame.height);
    log_ = &place<ScrollPanel>(LOG.origin(), ScrollPanel::VERTICAL_ONLY, LOG.width, LOG.height);
    rulesButton_ = &makeSingleBtn(*this, RULES_BUTTON, {.skin = "button_2_normal", .label = "查看规则"},
                                  [this] { showRules(); });
}

void WorldBossBoxScreen::setup()
{
    layers().getPopUiLayer().addChild(*this);
}

void WorldBossBoxScreen::updateBox()
{
    for (WorldBossBox* spot : spots_) {
        // Clears the spot's uid, so that it stays empty unless a box in the model matches its
        // cell. A box whose cell is not in `SPOT_KEYS` is not shown.
        spot->showOpened();
        for (const auto& [uid, box] : dataProxy().worldBossModel().boxMap) {
            if (box.key() == spot->key())
                spot->placeBox(box);
        }
        if (spot->boxUid().empty())
            spot->forgetOpener();
    }
}

void WorldBossBoxScreen::updateGatherInfo(const std::vector<GatherEntry>& arr)
{
    for (WorldBossBox* spot : spots_) {
        // Resets the spot first, so an opener missing from the new list disappears and his timer
        // stops.
        spot->showWithoutOpener();
        for (const GatherEntry& entry : arr) {
            if (entry.box == spot->boxUid())
                spot->showOpener(entry);
        }
    }
}

void WorldBossBoxScreen::refreshGatherName()
{
    for (WorldBossBox* spot : spots_)
        spot->refreshName();
}

void WorldBossBoxScreen::fightLogUpdate(const std::vector<std::string>& lines)
{
    log_->disposeChildren();
    // The child count before adding is the line's index, giving tops of 0, 30, 60 and so on; the
    // old lines must be disposed first.
    for (const std::string& line : lines)
        createTf(*log_, {0, log_->childCount() * LOG_LINE_HEIGHT, LOG.width, LOG_LINE_HEIGHT}, line);
}

void WorldBossBoxScreen::updateFightCD()
{
    if (dataProxy().worldBossModel().reviveSecond <= 0)
        return hideRevive();
    // Closes an open question, such as the one from `onBack`, before the overlay comes up.
    Comfir::ins().dispose();
    showRevive();
}

void WorldBossBoxScreen::onBack()
{
    if (!dataProxy().worldBossModel().isMineGahterIng)
        return emit(events::CLOSE);
    Comfir::ins().show(*this, "", "您正在开启宝箱，返回将退出开启，确定要返回吗？", [this] {
        // Stops the opening as the spot's own button does, and leaves half a second later.
        SceneUtil::moveAsetp();
        delayCall(*this, 0.5s, [this] { emit(events::CLOSE); });
    });
}

void WorldBossBoxScreen::showRules() const
{
    ToolTip::ins().popTip("1.开启宝箱会进入CD，CD结束后，即可开启宝箱。<br>"
                          "2.开启宝箱时，你可能会受到其他玩家的攻击。一旦战败，你会被迫退出开启。",
                          rulesButton_->stageBounds().origin() + RULES_OFFSET, *rulesButton_);
}

} // namespace tessarune
