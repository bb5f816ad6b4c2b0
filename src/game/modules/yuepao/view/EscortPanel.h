#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class EscortRobPanel;
class EscortRole;
class EscortStartPanel;
class ScrollPanel;
class TextField;
struct YuePaoGirlVo;

/// The escort scene: everybody's escorts running on a passing road, the day's counts, and who has robbed
/// the player. Its back button emits `events::CLOSE`.
class EscortPanel : public Node {
public:
    EscortPanel();

    void setup();
    /// Draws the counts and all figures anew from the model.
    void reset();
    /// Adds that escort, or hands its figure the newer record.
    void update(const std::shared_ptr<YuePaoGirlVo>& girl);
    void removeGirl(const std::string& uuid);

    void updateYuepaoNum();
    /// The robs left.
    void updateDajieNum();
    void updateReputation();
    void updateFightRpts();
    /// Tells the player that their escort has arrived.
    void finish(int reward) const;
    void closeStartPanel();

    /// Null until it is first shown.
    std::shared_ptr<EscortStartPanel> startPanel;

protected:
    void onDispose() override;

private:
    class Road;

    void addCounters();
    void addControls();

    void addFigure(const std::shared_ptr<YuePaoGirlVo>& girl);
    std::optional<Point> freePlace() const;
    EscortRole* figureAt(Point place) const;
    void dropFigure(EscortRole* figure);
    void onFiguresChanged();

    void advance();
    void showOwnTime();
    void onTouch(const Touch& touch);
    void onStartTapped();

    Road* road_ = nullptr;
    Node* figureLayer_ = nullptr;
    /// Those that are under way, oldest first.
    std::vector<EscortRole*> figures_;
    /// It stays, standing, after its arrival.
    Ref<EscortRole> mySelf_;
    Handle running_;

    TextField* reputation_ = nullptr;
    TextField* centre_ = nullptr;
    TextField* robs_ = nullptr;
    Node* startButton_ = nullptr;
    TextField* help_ = nullptr;
    Node* report_ = nullptr;
    ScrollPanel* reportLines_ = nullptr;
    std::shared_ptr<EscortRobPanel> robPanel_;
};

} // namespace tessarune
