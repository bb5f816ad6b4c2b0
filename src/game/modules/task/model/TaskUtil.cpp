/*
 * Builds tasks and bounty orders from static table rows, and links them to their reward icons and
 * screens. `readModelData` and `makeBountyModel` both go through `readCommon`, then add the
 * columns of their own table. State, uid and owner are not in the tables; the commands set them
 * from the server's messages. `doBounty` works by notifications alone.
 */
#include "game/modules/task/model/TaskUtil.h"

#include "game/global/common/Constants.h"
#include "game/global/manager/ResManager.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/instance/Notifications.h"
#include "game/modules/task/Notifications.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

// Skills and maidservants have no entry, so `getRewardIcon` answers "null" for them. Flower and
// lingqi share a picture.
constexpr std::pair<std::string_view, std::string_view> REWARD_ICONS[] = {
    {TaskUtil::REWARD_SLIVER, "icon_sliver_ts"},
    {TaskUtil::REWARD_GOLD, "icon_gold_ts"},
    {TaskUtil::REWARD_EXP, "zi_exp"},
    {TaskUtil::REWARD_MEILI, "zi_shengwang"},
    {TaskUtil::REWARD_TILI, "icon_tili_ts"},
    {TaskUtil::REWARD_FLOWER, "icon_lingqi"},
    {TaskUtil::REWARD_LINGQI, "icon_lingqi"}};

// Both tables may leave out any column.
std::string textOf(const StaticRow& row, std::string_view column)
{
    return row.find(column).value_or("");
}

int numberOf(const StaticRow& row, std::string_view column)
{
    // A missing column reads as "" and so becomes 0, which means that a misspelt column name shows
    // up as a zero and not as an error.
    return toInt(textOf(row, column));
}

// The parameters are the map at 1, the person at 2 and the dialog at 3. `finishVars` must
// therefore be filled before this is called.
TaskFinishCondition::Dialog dialogOf(const TaskVo& task)
{
    const StaticRow person = resources().getStaticData("npc", task.finishVars[2]);
    return {.mapId = task.finishVars[1],
            .mapName = textOf(resources().findStaticData("scencebase", task.finishVars[1]), "name"),
            .npcId = task.finishVars[2],
            .X = numberOf(person, "x"),
            .Y = numberOf(person, "y"),
            .npcName = textOf(person, "name"),
            .dialogId = task.finishVars[3]};
}

std::optional<TaskFinishCondition::Fuben> fubenOf(const TaskVo& task)
{
    const StaticRow stage = resources().findStaticData("scencebase", task.finishVars[1]);
    // Without the stage's row the condition stays unset, so readers must test `fuben` even on a
    // task of that finish type.
    if (!stage)
        return std::nullopt;
    const int chapter = stage.integer("chapter");
    return TaskFinishCondition::Fuben{.fubenId = task.finishVars[1],
                                      .fubenName = stage.text("name"),
                                      .chapterId = chapter,
                                      .chapterName = constants().ChapterNameArr.getOr(chapter)};
}

/// The columns that tasks and orders share.
void readCommon(const StaticRow& row, std::initializer_list<const char*> rewardKeys, TaskVo& task)
{
    task.name = textOf(row, "name");
    task.desc = textOf(row, "des");
    task.finishType = numberOf(row, "subType1");
    // The leading 0 is a filler that puts "arg1" at index 1, matching the numbering of the
    // columns.
    task.finishVars = {0, numberOf(row, "arg1"), numberOf(row, "arg2"), numberOf(row, "arg3")};
    // The caller may pass a record that was filled before, so old rewards are dropped before new
    // ones are appended.
    task.reward.clear();
    // The order of the keys becomes the order of display. Amounts of 0 are stored as well;
    // `RewardPanel` skips them.
    for (const char* key : rewardKeys)
        task.reward.emplace_back(key, numberOf(row, key));

    // Clears both alternatives, so that a record read again under another finish type does not
    // keep its former dialog or stage.
    task.finishCondition = {};
    if (task.finishType == TaskUtil::FINISH_TYPE_DIALOG)
        task.finishCondition.dialog = dialogOf(task);
    else if (task.finishType == TaskUtil::FINISH_TYPE_FUBEN)
        task.finishCondition.fuben = fubenOf(task);
}

} // namespace

TaskVo& TaskUtil::readModelData(int id, TaskVo& task)
{
    const StaticRow row = resources().getStaticData("task", id);
    readCommon(row, {REWARD_SLIVER, REWARD_GOLD, REWARD_EXP, REWARD_SKILL, REWARD_MAIDSERVANT, REWARD_LINGQI},
               task);
    task.type = numberOf(row, "mainType");
    task.guide = numberOf(row, "guide");
    task.levelRegion = {numberOf(row, "lvlMin"), numberOf(row, "lvlMax")};
    return task;
}

std::shared_ptr<BountyVo> TaskUtil::makeBountyModel(int id)
{
    const StaticRow row = resources().getStaticData("xuanshangling", id);
    // Unlike `readModelData`, which fills a record even without a row, this gives null, and
    // `onOffer` then drops the order.
    if (!row)
        return nullptr;
    auto order = std::make_shared<BountyVo>();
    order->id = id;
    readCommon(row,
               {REWARD_SLIVER, REWARD_GOLD, REWARD_EXP, REWARD_MEILI, REWARD_TILI, REWARD_FLOWER,
                REWARD_SKILL, REWARD_MAIDSERVANT, REWARD_LINGQI},
               *order);
    order->consumeTili = numberOf(row, "stamina");
    order->probability = numberOf(row, "probability");
    order->level = numberOf(row, "level");
    order->quality = numberOf(row, "quity");
    order->star = numberOf(row, "star");
    return order;
}

std::string_view TaskUtil::getRewardIcon(std::string_view key)
{
    for (const auto& [rewardKey, icon] : REWARD_ICONS) {
        if (rewardKey == key)
            return icon;
    }
    // The literal word, not an empty or null value; callers that need to know whether there is a
    // picture must compare with it.
    return "null";
}

void TaskUtil::doBounty(const BountyVo& order)
{
    // The daily panel is told to close before the next screen is called for. With other finish
    // types nothing is sent, so the panel stays open.
    if (order.finishType == FINISH_TYPE_FUBEN) {
        sendNotification(task::HIDE_DAILY);
        sendNotification(instance::INDICATE_FUBEN_ICON, order.finishVars[1]);
    } else if (order.finishType == FINISH_TYPE_RECRUIT || order.finishType == FINISH_TYPE_MONEYTREE) {
        sendNotification(task::HIDE_DAILY);
        sendNotification(challenge::SHOW);
    }
}

} // namespace tessarune
