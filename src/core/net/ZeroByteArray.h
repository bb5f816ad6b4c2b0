#pragma once

#include "protocol/wire.h"

namespace tessarune {

/// The body of one request, for a request that has no struct of its own. It starts empty and grows by the
/// fields that it is called with: `ZeroByteArray bytes; bytes(uid, count); sendMsg(code, bytes.body());`
using ZeroByteArray = protocol::Writer;

} // namespace tessarune
