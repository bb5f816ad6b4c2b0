/*
 * Reads the whole table "qihuopu" once, on construction, and offers copies of the rows that are
 * asked for.
 */
#include "game/modules/recharge/model/QihuopuModel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/Countdown.h"

namespace tessarune {

QihuopuModel& DataModelProxy::qihuopuModel()
{
    return model<QihuopuModel>();
}

QihuopuModel::QihuopuModel()
{
    for (const StaticRow& row : resources().getStaticData("qihuopu").rows()) {
        // The key is the id as text, and getItemVo() has to match it: 7 is looked up as "7", so a
        // row written "07" would not be found.
        templateMap_.put(row.text("id"), {.uid = row.text("id"),
                                          .type = row.integer("itemType"),
                                          .price = row.integer("price"),
                                          .priceType = row.integer("priceType"),
                                          .name = row.text("name"),
                                          .modelId = row.integer("modelId")});
    }
}

void QihuopuModel::resetShowItem(const std::vector<int>& ids)
{
    // Each call replaces the former offers. The order of the ids is kept, and an id given twice is
    // listed twice.
    itemList_.clear();
    for (const int id : ids) {
        if (const auto item = getItemVo(id))
            itemList_.push_back(*item);
    }
}

std::optional<ShopItemVo> QihuopuModel::getItemVo(int id) const
{
    return templateMap_.getValue(std::to_string(id));
}

std::int64_t QihuopuModel::secondsLeft() const
{
    // 1999 ms left gives 1, and -999 ms still gives 0.
    return Countdown::millisLeft(remainTime, receiveTimer) / 1000;
}

} // namespace tessarune
