#pragma once

#include "core/utils/HashMap.h"
#include "game/modules/instance/model/GuankaVo.h"

namespace tessarune {

/// The tower: its floors (ceng) and points, and how far the present climb has come.
class AbyssModel {
public:
    static constexpr int STATE_PASSED = 2;
    static constexpr int STATE_CLOSE = 3;
    /// The next point to fight.
    static constexpr int STATE_OPEN = 4;
    static constexpr int REFRESH_BY_FREE = 1;
    static constexpr int REFRESH_BY_GOLD = 2;
    /// Gold for each passed point at a paid reset.
    static constexpr int PER_MFRESH_YB = 20;
    static constexpr int POINTS_PER_FLOOR = 10;

    AbyssModel() { initData(); }

    /// "通天塔第三层".
    static std::string getCengName(int floor);

    int MIN_POINT_ID() const { return minPointId_; }
    const HashMap<int, std::string>& cengNameMap() const { return cengNameMap_; }
    /// In ascending id; empty for a floor that does not exist.
    GuankaList getCengPoint(int floor) const { return cengMap_.getOr(floor); }
    /// Null for an unknown point.
    std::shared_ptr<GuankaVo> getPoint(int id) const { return abyssAllMap_.getValue(id); }
    /// The floor of the next point, or the top floor when all are passed.
    int getCurrentArrivedCeng() const;
    int getPointPassedNum();
    /// Also sets `currentPointId` to 0 when it names the first point although that still stands.
    int getPointState(const GuankaVo& vo);

    int currentCengId = 0;
    /// The last point passed, or 0.
    int currentPointId = 16000;
    int cengReFreshType = REFRESH_BY_FREE;

private:
    void initData();

    HashMap<int, std::shared_ptr<GuankaVo>> abyssAllMap_;
    HashMap<int, GuankaList> cengMap_;
    HashMap<int, std::string> cengNameMap_;
    int minPointId_ = 0;
    int maxPointId_ = 0;
};

} // namespace tessarune
