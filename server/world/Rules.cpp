/*
 * Maps each message code to one handler: a second registration replaces the first, and a code
 * without one gives null.
 */
#include "server/world/Rules.h"

namespace tessarune::server {

void Rules::on(MessageCode code, void (*serve)(Turn&))
{
    handlers_[code] = [serve](Turn& turn, protocol::BodyView) { serve(turn); };
}

const Rules::Handler* Rules::handlerOf(MessageCode code) const
{
    const auto found = handlers_.find(code);
    return found == handlers_.end() ? nullptr : &found->second;
}

} // namespace tessarune::server
