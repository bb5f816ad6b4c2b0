#include "game/modules/chat/view/ChatLog.h"

#include "game/global/Kit.h"
#include "platform/formats/Convert.h"

namespace tessarune {

ChatLog::ChatLog(Size size) : TextArea(size.width, size.height, GameDefaultTheme::defaultTextFormat)
{
    // Stored lines are shared with the ticker, so their sizes are scaled to the device.
    field().setMarkupInOwnUnits(false);
}

void ChatLog::showLines(const std::vector<std::string>& lines)
{
    setText("<textformat leading='4'>" + join(lines, "<br>") + "</textformat>");
    delayCall(*this, 0.1s, [this] { scrollToEnd(); });
}

} // namespace tessarune
