/*
 * Unpacks two JSON texts from one message into global maps, the loose properties and the hero card
 * counts. The role info module hears of changed properties once and of hero cards whose count has
 * grown by model id.
 */
#include "game/modules/general/command/KeyValuePropCommand.h"

#include "game/global/common/Globals.h"
#include "game/modules/roleinfo/Notifications.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Json.h"
#include "protocol/general.h"

namespace tessarune {

namespace {

Json parseUnlessEmpty(const std::string& text)
{
    // An empty text gives a null value instead of going to the parser, and onProps skips null
    // properties without a notification.
    return text.empty() ? Json() : Json::parse(text);
}

void storeProperties(const Json& properties)
{
    for (const auto& [key, value] : properties.members())
        globals().propsMap.put(key, value.integer());
    sendNotification(roleinfo::ROLE_PROP_CHANGE);
}

void storeHeroCards(const Json& heroCards)
{
    for (const auto& [key, count] : heroCards.members()) {
        const int modelId = toInt(key);
        const int earlier = globals().heroCardMap.put(modelId, count.integer()).value_or(0);
        // A count going from 2 to 5 notifies, while 5 to 3 is only stored; an unknown card starts
        // from 0.
        if (count.integer() > earlier)
            sendNotification(roleinfo::NEW_HERO_ADDED, modelId);
    }
}

void onProps(const protocol::KeyValueProps& message)
{
    const Json properties = parseUnlessEmpty(message.properties);
    const Json heroCards = parseUnlessEmpty(message.heroCards);

    if (!properties.isNull())
        storeProperties(properties);
    storeHeroCards(heroCards);
}

} // namespace

void KeyValuePropCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onProps);
}

} // namespace tessarune
