/*
 * Escapes a player's text for use inside markup, replacing four special characters with entities.
 */
#include "protocol/PlayerText.h"

namespace tessarune {

std::string PlayerText::markup() const
{
    std::string escaped;
    escaped.reserve(text_.size());
    // One pass over the original bytes, so the ampersand of a new entity is not escaped again.
    for (const char byte : text_) {
        switch (byte) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += byte;
        }
    }
    return escaped;
}

} // namespace tessarune
