#pragma once

#include "platform/runtime/Service.h"
#include "platform/storage/Cipher.h"

namespace tessarune {

/// Keeps the application's secret key: in the desktop keyring when there is one, else in a file that
/// only the user can read. A headless runtime always uses the file.
class SecureKeyStorage : public Service<SecureKeyStorage> {
public:
    /// Made on first use, and the same in every later run.
    const SecretKey& key();

private:
    std::optional<SecretKey> key_;
};

} // namespace tessarune
