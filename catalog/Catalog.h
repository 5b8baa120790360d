#pragma once

// The message catalog: every message type of the lobby-server protocol.

namespace Vivor {

class CMessageFactory;

// Registers every type of the catalog with the factory; called once, when the
// program's factory is built.
void registerCatalog(CMessageFactory& factory);

} // namespace Vivor
