/*
 * Loads the star map's points and each model's key translations on first use, then finds points
 * and words their bonuses. Table rows that share an index are merged into one point with several
 * awards. Award keys go through the model's translation before they are named, both for a single
 * point and for the totals.
 */
#include "game/modules/roleinfo/model/XiuxianModel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/PropsKeyUtil.h"
#include "platform/formats/Convert.h"

#include <algorithm>

namespace tessarune {

namespace {

/// Points on later pages never move the end of the map.
constexpr int LAST_COUNTED_PAGE = 10;

/// Empty for a key without a name.
std::string bonusText(int key, int value)
{
    const std::string name = PropsKeyUtil::getRolePropKeyStr(key);
    return name.empty() ? name : fmt::format("{}+{}", name, value);
}

} // namespace

XiuxianModel& DataModelProxy::xiuxianModel()
{
    return model<XiuxianModel>();
}

void XiuxianModel::parse()
{
    // The flag is set before the reading starts; a second reading would append each award again.
    if (std::exchange(parsed_, true))
        return;
    for (const StaticRow& row : resources().getStaticData("xianlu").rows())
        addPoint(row);
    for (const StaticRow& row : resources().getStaticData("xianluHeroAtt").rows())
        addTranslation(row);
}

void XiuxianModel::addPoint(const StaticRow& row)
{
    const XianluPointVo point{.id = row.integer("id"),
                              .fristName = row.text("fristName"),
                              .secondName = row.text("secondName"),
                              .des = row.text("des"),
                              .linkType = row.integer("linkType"),
                              .index = row.integer("index"),
                              .page = row.integer("page"),
                              .pageEndPoint = row.integer("pageEndPoint"),
                              .postionAwardType = row.integer("postionAwardType"),
                              .changeType = row.integer("changeType"),
                              .postionAwardValue = row.integer("postionAwardValue"),
                              .expendLingqi = row.integer("lingqi"),
                              .expendReputaion = row.integer("reputation"),
                              .levelLimit = row.integer("levelLimit")};
    // Done before the link type is tested, so rows of other types can move the end too. The
    // maximum starts at 204, and a shorter table does not lower it.
    if (point.page <= LAST_COUNTED_PAGE)
        maxIndex_ = std::max(maxIndex_, point.index);
    if (point.linkType != protocol::StarMap::LINK_TYPE)
        return;
    // try_emplace keeps the first row met for an index, and later rows only add their award. Two
    // rows with index 7 become one point with two awards, in table order.
    XianluPointVo& merged = track_.try_emplace(point.index, point).first->second;
    merged.awardArr.push_back({point.postionAwardType, point.postionAwardValue, point.changeType});
}

void XiuxianModel::addTranslation(const StaticRow& row)
{
    if (row.id() == 0)
        return;
    KeyMap keys;
    // The two lists are paired by position: "1|2" with "5|6" maps 1 to 5 and 2 to 6. Their order
    // therefore matters.
    for (std::size_t position = 0; const std::string& from : split(row.text("fromKey"), "|"))
        keys.put(toInt(from), toInt(part(row.text("targetKey"), "|", position++)));
    attKeyTransMap_.put(row.id(), std::move(keys));
}

// The index has 64 bits so that nextPoint can add 1 even to the greatest int. The pointer leads
// into `track_`, which only parse fills, so it stays valid as long as the model does.
const XianluPointVo* XiuxianModel::getPositionObj(std::int64_t index)
{
    parse();
    const auto found = track_.find(index);
    return found == track_.end() ? nullptr : &found->second;
}

int XiuxianModel::MAX_INDEX()
{
    parse();
    return maxIndex_;
}

std::string XiuxianModel::getAwardStr(int modelId, const XianluPointVo& point)
{
    parse();
    const KeyMap* keys = attKeyTransMap_.find(modelId);
    if (!keys)
        return {};
    std::string markup;
    for (const XianluPointVo::Award& award : point.awardArr) {
        // A key that the model does not translate stands for itself, and an award without a name
        // gets no line.
        if (const std::string text = bonusText(keys->getOr(award.key, award.key), award.value); !text.empty())
            markup += text + "<br>";
    }
    return markup;
}

// Sorts `achieves` itself, so the stored totals stay in the listed order afterwards.
std::vector<std::string> XiuxianModel::listAchieves(int modelId)
{
    parse();
    // A model without a translation gets an empty map here and still lists its totals under their
    // own keys, unlike in getAwardStr.
    const KeyMap keys = attKeyTransMap_.getOr(modelId);
    // Compared as texts: 600, 50, 2400.
    std::ranges::stable_sort(achieves, std::greater{},
                             [](const protocol::StarBonus& total) { return std::to_string(total.value); });
    std::vector<std::string> texts;
    for (const auto& [key, value] : achieves) {
        const std::string text = bonusText(keys.getOr(key, key), value);
        // Drops a total whose key is the target of a translation: with 1 shown as 2, the total of
        // key 1 appears under the name of 2, and the total of key 2 itself is left out. Zero
        // totals and unnamed keys are dropped as well.
        if (value != 0 && !keys.containsValue(key) && !text.empty())
            texts.push_back(text);
    }
    return texts;
}

} // namespace tessarune
