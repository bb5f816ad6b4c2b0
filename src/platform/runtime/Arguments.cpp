/*
 * Compares the sender's argument types with the receiver's; a sender without a signature passes
 * unchecked.
 */
#include "platform/runtime/Arguments.h"

#include <stdexcept>

namespace tessarune {

void Arguments::expect(const std::type_info& expected) const
{
    if (signature && *signature != expected)
        throw std::logic_error("one name is declared with two different argument lists");
}

} // namespace tessarune
