/*
 * Takes the packet out of a notice and passes it to `receive`.
 */
#include "core/pattern/MessageCommand.h"

namespace tessarune {

void MessageCommand::execute(const Notice& notice)
{
    receive(notice.body(Notification<protocol::Packet>{notice.name}));
}

} // namespace tessarune
