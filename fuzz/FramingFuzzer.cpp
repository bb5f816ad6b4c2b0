// Any bytes give the same packets however they are split, and a body either decodes or is refused.

#include "protocol/framing.h"
#include "protocol/scene.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace tessarune::protocol;

void decodeAndEncode(BodyView body)
{
    try {
        // Every packet's body is tried as this one type, whatever its code. An exception other
        // than `DecodeError` is not caught and ends the run.
        if (encode(decode<PlayersEntered>(body)).size() > body.size())
            std::abort();
    } catch (const DecodeError& error) {
        if (error.offset() > body.size())
            std::abort();
    }
}

/// The packets of `stream`, framed again.
Body reframe(BodyView stream, std::size_t arrivalSize)
{
    PacketFramer framer;
    Body framed;
    for (std::size_t offset = 0; offset < stream.size(); offset += arrivalSize) {
        framer.append(stream.subspan(offset, std::min(arrivalSize, stream.size() - offset)));
        // One arrival can complete several packets, so the framer is drained before more is
        // appended.
        while (const auto packet = framer.next()) {
            decodeAndEncode(packet->body);
            const Body bytes = frame(packet->code, packet->body);
            framed.insert(framed.end(), bytes.begin(), bytes.end());
        }
    }
    return framed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const BodyView stream(data + 1, size - 1);
    const Body whole = reframe(stream, size);
    // An unfinished packet may remain at the end, so the result need only be a prefix. The size
    // check comes first to keep `std::equal` within the input.
    const bool beginsTheStream =
        whole.size() <= stream.size() && std::equal(whole.begin(), whole.end(), data + 1);
    // The first input byte sets the split, 1 to 256 bytes per arrival; adding 1 keeps the loop in
    // `reframe` moving.
    if (!beginsTheStream || reframe(stream, data[0] + 1) != whole)
        std::abort();
    return 0;
}
