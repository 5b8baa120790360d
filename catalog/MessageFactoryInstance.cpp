#include "catalog/Catalog.h"
#include "protocol/messages/MessageFactory.h"

namespace Vivor {

namespace {

std::unique_ptr<const CMessageFactory> buildCatalogFactory()
{
    auto factory = std::make_unique<CMessageFactory>();
    registerCatalog(*factory);
    return factory;
}

} // namespace

// Built on first use, so that no other static object can reach the catalog
// before it is complete; the language makes the construction thread-safe.
const CMessageFactory& CMessageFactory::instance()
{
    static const std::unique_ptr<const CMessageFactory> factory = buildCatalogFactory();
    return *factory;
}

} // namespace Vivor
