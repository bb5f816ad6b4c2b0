#pragma once

namespace tessarune {

class Xml;

/// Reads the start-up configuration, content/documents/initialize.xml, into the shared settings.
namespace InitConfigHandler {

/// Reads the built-in document. The interface texts must be installed, as it adds to them.
void initGameConfig();
/// Every list is replaced, and whatever is missing reads as empty.
void apply(const Xml& document);

} // namespace InitConfigHandler

} // namespace tessarune
