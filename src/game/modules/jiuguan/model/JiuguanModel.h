#pragma once

#include "core/utils/StaticTable.h"
#include "game/modules/roleinfo/model/RoleVo.h"

#include <cstdint>
#include <vector>

namespace tessarune {

/// A number of souls of one kind.
struct SoulObj {
    std::string key;
    int num = 0;
};

/// The tavern (jiuguan): the heroes on offer, the souls (hun) held, and previews of hero models.
class JiuguanModel {
public:
    static constexpr char SOUL_GREEN[] = "1";
    static constexpr char SOUL_BLUE[] = "2";
    static constexpr char SOUL_PURPLE[] = "3";
    static constexpr char SOUL_ORANGE[] = "4";

    /// Both are empty for an unknown kind.
    static std::string getHunIconStr(std::string_view kind);
    static std::string getHunName(std::string_view kind, bool isHtml = false, int size = 22);
    /// The experience that one soul gives.
    static int getHunExpValue(const std::string& kind);
    /// The "herosattribute" row; it tests false when there is none.
    static StaticRow getHeroPropObj(int level, int heroId);

    int getSoulNumer(const std::string& kind) const;
    void setSoulNumer(const std::string& kind, int number);
    /// One entry for each soul held, green first, cut off after `limit`: the counts are the server's.
    std::vector<SoulObj> getSoulObjArr(std::size_t limit = 10000) const;

    /// To the automatic refresh, cut toward zero: it turns negative a whole second after the time is up.
    std::int64_t secondsLeft() const;
    /// The price in reputation.
    int getHeroRecuitNeed(int modelId) const;
    /// The grade of the owned character of that model, or -1.
    int getGradeInTeam(int modelId) const;
    /// A hero model at level 1, or null. Every caller gets the same record, so none may change it.
    std::shared_ptr<RoleVo> getRoleModelVo(int modelId);

    /// `millis()` when the offer arrived, and the seconds from then to the automatic refresh.
    std::int64_t receiveTimer = 0;
    int remainTime = 7200;
    /// The hero models on offer.
    std::vector<int> currentHeros;

private:
    HashMap<std::string, int> souls_;
    HashMap<int, std::shared_ptr<RoleVo>> previews_;
};

} // namespace tessarune
