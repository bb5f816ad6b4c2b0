#pragma once

#include "game/modules/worldboss/model/WorldBossModel.h"
#include "platform/display/Node.h"

namespace tessarune {

class ProgressBar;

/// One stand of the boss screen, with its monster, hit points and button for as long as that lives.
class WorldBossMonster : public Node {
public:
    /// The name, figure and size are those of `slot` for good. The origin is the middle of the stand's top.
    explicit WorldBossMonster(const MonsterGroupVo& slot);

    void update(const MonsterGroupVo& slot);
    const MonsterGroupVo& getData() const { return data_; }
    /// The same as pressing its button.
    void fightAuto() const;

private:
    /// It loops through all its poses. Returns its height when standing.
    double addFigure();

    MonsterGroupVo data_;
    /// All but the stand.
    Node* living_;
    ProgressBar* hpBar_;
};

} // namespace tessarune
