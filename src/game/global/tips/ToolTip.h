#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"

#include <chrono>
#include <optional>
#include <string>

namespace tessarune {

class FrameClip;
class GainLines;
class Node;
class SimpleTip;

/// The tips that a battle holds back; it lies in `TempMemory::fight_end_tip`.
struct FightEndTips {
    bool gain = false;
    std::string effect;
    bool levelUp = false;
};

struct SimpleTipOptions {
    /// At once, without fading in. A `dey` of 0 or less then keeps it until the next tip.
    bool isDirect = false;
    /// How long it stays.
    std::chrono::milliseconds dey{2000};
    /// With a check mark before the text.
    bool isDuihao = false;
    /// The top left corner, in design points; the middle of the screen without one.
    std::optional<Point> posPoint = {};
};

struct EffectOptions {
    bool isReverse = false;
    double fps = 11;
    Point offset = {};
    /// Frees the atlas when the effect has played.
    bool isRemoveAsset = true;
};

/// Tells the player something without a dialog. All texts are markup. During a battle, gain lines, the
/// effect tip and the level-up effect wait for `showBuffer`.
class ToolTip : public Service<ToolTip>, public Owner {
public:
    ToolTip();
    ~ToolTip() override;

    static ToolTip& ins() { return getInstance(); }

    /// A short text in a box above everything, in place of the one on show. An empty text does nothing.
    void simpleTip(std::string_view value, const SimpleTipOptions& options = {});
    void hideSimple();

    /// A line that rises at the top of the screen; three show at a time and the others queue.
    void gainTip(std::string_view value);

    /// Plays the frames of `atlas` whose names begin with `effId`; ignored while another one plays.
    void showEffectTip(std::string_view effId, std::string_view atlas = "task_success");
    /// Announces the main role's level, after any effect tip that is playing.
    void showRoleLevelUp();
    /// Shows what a battle held back.
    void showBuffer();
    /// Drops the gain lines and effects that wait their turn, at log-out.
    void clear();

    /// Explains `target` in a box at `point`, until a touch ends anywhere else.
    void popTip(std::string_view str, Point point, Node& target, double width = 500, int fontSize = 22);

    /// Plays all frames of the atlas `effectId` once over the middle of `dis`, on the pop-up layer.
    static void playEffect(const Node& dis, std::string_view effectId, const EffectOptions& options = {});

private:
    Ref<Node> simpleBox_;
    std::unique_ptr<GainLines> gainLines_;
    Ref<FrameClip> effectClip_;
    bool levelUpWaits_ = false;
    Ref<SimpleTip> popBox_;
};

/// Short for `ToolTip::ins().simpleTip`, the usual way to report a result or a refusal.
void simpleTip(std::string_view value, const SimpleTipOptions& options = {});

} // namespace tessarune
