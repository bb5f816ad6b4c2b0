#pragma once

#include "core/utils/HashMap.h"
#include "protocol/growth.h"

#include <string>

namespace tessarune {

class StaticRow;

/// One point of the star map's track (xianlu).
struct XianluPointVo {
    struct Award {
        /// A property key, which each model may show as another.
        int key = 0;
        int value = 0;
        /// How the server applies it; not shown.
        int change = 0;
    };

    /// The fields below `index` that are not awards come from the first row met for the index.
    int id = 0;
    /// The layer, as in "第1层"; not shown.
    std::string fristName;
    /// As in "天狼一".
    std::string secondName;
    /// Not shown.
    std::string des;
    int linkType = 0;
    /// From 1, the start, which lies on no page.
    int index = 0;
    int page = 0;
    /// Copied from the table; the screen goes by its own page layout.
    int pageEndPoint = 0;
    int postionAwardType = 0;
    int changeType = 0;
    int postionAwardValue = 0;
    int expendLingqi = 0;
    int expendReputaion = 0;
    int levelLimit = 0;
    /// One for each row of the table with this index.
    std::vector<Award> awardArr;
};

/// The star map (xiuxian): its track, and the state of the character that the server reported last.
class XiuxianModel {
public:
    /// Reads the tables; a second call does nothing, and every query calls it first.
    void parse();

    /// Null when the track has no such point.
    const XianluPointVo* getPositionObj(std::int64_t index);
    /// The point after the last lit one, or null.
    const XianluPointVo* nextPoint() { return getPositionObj(std::int64_t{currentPosition} + 1); }
    /// The map counts as complete once this index is the next to light.
    int MAX_INDEX();

    /// Markup with a line for each of the point's awards; empty for a model without a translation.
    std::string getAwardStr(int modelId, const XianluPointVo& point);
    /// The totals as the screen lists them for that model, such as "物攻+600".
    std::vector<std::string> listAchieves(int modelId);

    std::string currentUuid;
    /// `protocol::StarMapOwner::MAIN_ROLE` or `HERO`.
    int isMain = 0;
    /// As the server sent it; there is one track whatever it says.
    int currentLinktype = 0;
    /// The index of the last lit point.
    int currentPosition = 0;
    /// The sums of all lit points' awards.
    std::vector<protocol::StarBonus> achieves;
    /// An activation is waiting for its answer.
    bool isRuning = false;

private:
    using KeyMap = HashMap<int, int>;

    void addPoint(const StaticRow& row);
    void addTranslation(const StaticRow& row);

    bool parsed_ = false;
    int maxIndex_ = 204;
    std::map<std::int64_t, XianluPointVo> track_;
    /// By model id: award key to the key that is shown.
    HashMap<int, KeyMap> attKeyTransMap_;
};

} // namespace tessarune
