#pragma once

#include <stdexcept>

namespace tessarune {

/// Input that is not in the format it claims: broken JSON, XML or zip, or a message cut short.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tessarune
