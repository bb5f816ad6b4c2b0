/*
 * Holds the table of messengers, words their duration and reward from static data, and removes
 * escorts from the model by uuid.
 */
#include "game/modules/yuepao/model/YuePaoModel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/HtmlTool.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Messenger MESSENGERS[Messenger::KINDS] = {
    {"姜子牙", "15019", 4, "3204"},
    {"嫦娥", "15038", 5, "3205"},
    {"哪吒", "15065", 5, "3806"},
};

std::string durationText(int seconds)
{
    // Seconds appear only when some are left over: 90 gives "1分钟30秒" and 120 gives "2分钟".
    std::string text = std::to_string(seconds / 60) + "分钟";
    if (seconds % 60 > 0)
        text += std::to_string(seconds % 60) + "秒";
    return text;
}

} // namespace

YuePaoModel& DataModelProxy::yuepaoModel()
{
    return model<YuePaoModel>();
}

const Messenger* Messenger::ofKind(int kind)
{
    // Kinds count from 1 and the table from 0, so kind 3 is entry 2 and kind 0 gives null.
    return kind >= 1 && kind <= KINDS ? &MESSENGERS[kind - 1] : nullptr;
}

std::string Messenger::describe(int kind)
{
    const StaticRow row = resources().getStaticData("yunbiao", kind);
    return "护送时间为" + HtmlTool::getFont(durationText(row.integer("time")), 22, "#00ff00") +
           "，完成后可获得" + HtmlTool::getFont(row.text("meili") + "声望", 22, "#00ff00");
}

void YuePaoModel::removeGirl(const std::string& uuid)
{
    // Erases the first match only, and an unknown uuid changes nothing.
    const auto found = std::ranges::find_if(girls, [&uuid](const auto& girl) { return girl->uuid == uuid; });
    if (found != girls.end())
        girls.erase(found);
}

} // namespace tessarune
