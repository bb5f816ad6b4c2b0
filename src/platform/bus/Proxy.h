#pragma once

namespace tessarune {

/// A holder of the data model, kept by the facade once registered.
class Proxy {
public:
    virtual ~Proxy() = default;
};

} // namespace tessarune
