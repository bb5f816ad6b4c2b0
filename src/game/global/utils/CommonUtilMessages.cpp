/*
 * Passes simple requests on to the connection and reads the number out of message names.
 */
#include "game/global/socket/SocketManager.h"
#include "game/global/utils/CommonUtil.h"
#include "platform/formats/Convert.h"

namespace tessarune::CommonUtil {

int getMsgCode(std::string_view value)
{
    return toInt(part(value, "_", 1));
}

void simpleRequest(int cmd)
{
    connection().sendSimple(cmd);
}

// The value comes before the command; swapping two ints still compiles.
void simpleRequest(int value, int cmd)
{
    connection().sendSimple(value, cmd);
}

void simpleRequest(const std::string& value, int cmd)
{
    connection().sendSimple(value, cmd);
}

} // namespace tessarune::CommonUtil
