/*
 * Holds what the tutorial player needs: target providers registered by screens, step lists read
 * from the embedded XML, and the finished ids. Providers expire with their owners, while step
 * lists are shared and immutable.
 */
#include "game/modules/guide/model/GuideModel.h"

#include "game/global/common/EmbedAsset.h"
#include "game/global/proxy/DataModelProxy.h"
#include "platform/formats/Convert.h"

#include <algorithm>

namespace tessarune {

namespace {

std::optional<int> optionalInt(const Xml& item, std::string_view name)
{
    // Keeps a missing attribute apart from a written 0, so submit="0" still counts as a value to
    // report.
    return item.attribute(name).empty() ? std::nullopt : std::optional(item.intAttribute(name));
}

GuideStep readStep(const Xml& item)
{
    return {.name = item.attribute("name"),
            .value = item.attribute("value"),
            .text = item.attribute("text"),
            .cmd = item.attribute("cmd"),
            .event = item.attribute("event"),
            .eventParam = item.attribute("eventParam"),
            .fun = optionalInt(item, "fun"),
            .jump = item.intAttribute("jump") > 0,
            .submit = optionalInt(item, "submit"),
            .send = item.attribute("send"),
            .sendParam = optionalInt(item, "sendParam"),
            .delay = item.intAttribute("delay"),
            .mask = item.intAttribute("mask"),
            .fingerOffY = item.intAttribute("fingerOffY"),
            .fingerScale = optionalInt(item, "fingerScale").value_or(GuideStep().fingerScale)};
}

} // namespace

GuideModel& DataModelProxy::guideModel()
{
    return model<GuideModel>();
}

void GuideModel::registerItem(const std::string& key, const Owner& owner, std::shared_ptr<IGuideItem> iGuide)
{
    // The new entry carries its own owner's handle, so the end of a replaced owner does not affect
    // it.
    items_.put(key, {Handle(owner), std::move(iGuide)});
}

std::shared_ptr<IGuideItem> GuideModel::getItem(const std::string& key) const
{
    const Registration registration = items_.getOr(key);
    // An entry outlives its owner in the map, so the handle decides whether it still counts.
    return registration.handle.active() ? registration.provider : nullptr;
}

void GuideModel::initGuideListMap()
{
    // Tutorials added beforehand through addGuideList also prevent the built-in ones from being
    // read.
    if (!guides_.isEmpty())
        return;
    for (const Xml& guide : EmbedAsset::GuideConfigXML().children("guide")) {
        GuideList steps;
        for (const Xml& item : guide.children("item"))
            steps.push_back(readStep(item));
        addGuideList(guide.intAttribute("key"), std::move(steps));
    }
}

void GuideModel::addGuideList(int key, GuideList steps)
{
    // A running tutorial shares its list, so replacing the key here leaves its steps intact.
    guides_.put(key, std::make_shared<const GuideList>(std::move(steps)));
}

bool GuideModel::isFinished(int key) const
{
    // Compares whole numbers, so 1 is not found in "11|12"; an id missing from the text is
    // unfinished.
    return std::ranges::count(splitInts(progressStr, "|"), key) > 0;
}

} // namespace tessarune
