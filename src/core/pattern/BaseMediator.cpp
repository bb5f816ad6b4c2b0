/*
 * Keeps a mediator's handlers in a list by notification name. Registration fills the list, the
 * names are reported from it, and each notice is passed to the handler of its name, or ignored if
 * there is none.
 */
#include "core/pattern/BaseMediator.h"

#include <algorithm>

namespace tessarune {

void BaseMediator::onRegister()
{
    // Registered first, so that a mediator's own handler for `UI_CLEAR` replaces this one.
    regUiClearHandler();
    regInerestsHandlers();
}

std::vector<std::string> BaseMediator::listNotificationInterests() const
{
    std::vector<std::string> names;
    for (const Interest& interest : interests_)
        names.push_back(interest.name);
    return names;
}

void BaseMediator::handleNotification(const Notice& notice)
{
    if (const Receiver* handler = getHandler(notice.name))
        (*handler)(notice.arguments);
}

void BaseMediator::regUiClearHandler()
{
    addHandler(UI_CLEAR, [this] { onClearUi(); });
}

void BaseMediator::setHandler(std::string_view name, Receiver handler)
{
    // Replacing in place keeps each name listed once.
    if (Receiver* earlier = getHandler(name))
        *earlier = std::move(handler);
    else
        interests_.push_back({std::string(name), std::move(handler)});
}

Receiver* BaseMediator::getHandler(std::string_view name)
{
    const auto found = std::ranges::find(interests_, name, &Interest::name);
    return found == interests_.end() ? nullptr : &found->handler;
}

} // namespace tessarune
