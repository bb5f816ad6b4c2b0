#pragma once

#include "game/modules/worldboss/model/WorldBossModel.h"
#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class ProgressBar;
class SingleButton;
class TextField;

/// One spot of the box fight: an empty stand, a box to open, or a box that someone is opening. Its origin is
/// the middle of the stand's top.
class WorldBossBox : public Node {
public:
    explicit WorldBossBox(std::string key);

    /// The cell of the boxes that it shows.
    const std::string& key() const { return key_; }
    /// Empty while it shows no box.
    const std::string& boxUid() const { return boxUid_; }

    /// The box is gone. A running bar goes on, hidden, until `forgetOpener`.
    void showOpened();
    void placeBox(const SceneBoxVo& box);
    void showWithoutOpener();
    void showOpener(const GatherEntry& opener);
    void forgetOpener();
    /// Writes the opener's name again, who may have entered the map meanwhile.
    void refreshName();

private:
    /// The opener's name, empty while that player is not on the map.
    void writeName();
    void tick();
    void onButton();

    std::string key_;
    std::string boxUid_;
    /// The box last placed here.
    std::optional<SceneBoxVo> box_;
    std::optional<GatherEntry> opener_;
    Handle ticking_;

    Icon* picture_;
    Node* plate_;
    TextField* label_;
    ProgressBar* bar_;
    SingleButton* button_;
    TextField* mineLine_;
};

} // namespace tessarune
