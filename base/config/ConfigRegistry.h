#pragma once

// The list of configurable objects, each bound to a path in one XML
// configuration document. Items are added by the parts that own the objects and
// must be removed before their objects are destroyed. Used from the
// application's main thread only; takes no locks.

#include "base/strings/StringUtf8.h"

#include <vector>

namespace qal::base::xml {
class CXmlElem;
class CXmlWriter;
} // namespace qal::base::xml

namespace qal::base::config {

class IConfigurable;

struct CConfigItem
{
    CStringUtf8 name;             // text for the logs and the saved comment
    CStringUtf8 path;             // e.g. "/logging"
    IConfigurable* object;        // not owned
    bool reconfigurable;          // configured again by reconfigure
    bool required;                // configured even when its path is missing
};

class CConfigRegistry
{
public:
    // The process-wide registry, created on first use.
    static CConfigRegistry& instance();

    CConfigRegistry() = default;
    CConfigRegistry(const CConfigRegistry&) = delete;
    CConfigRegistry& operator=(const CConfigRegistry&) = delete;

    void add(const CStringUtf8& name, const CStringUtf8& path, IConfigurable* object,
             bool reconfigurable, bool required);

    // Removes the first item bound to the object.
    void remove(const IConfigurable* object);

    // Configures every item from the document's root element, in list order.
    void configureAll(const qal::base::xml::CXmlElem& root);

    // Configures again only the reconfigurable items.
    void reconfigure(const qal::base::xml::CXmlElem& root);

    // Writes every item as one document with the root element "config".
    void save(qal::base::xml::CXmlWriter& writer) const;

    // Writes the saved document to a file; nothing is written unless the whole
    // text could be built.
    void saveToFile(const CStringUtf8& path) const;

    const std::vector<CConfigItem>& items() const noexcept { return m_items; }

private:
    std::vector<CConfigItem> m_items;
};

} // namespace qal::base::config
