#pragma once

// The named variants of one game family's cash stakes: items in document
// order, one of them named "Default", and a built-in default item that answers
// when the list has nothing to offer. A list is replaced as a whole: one bad
// item makes configure throw and leaves the list as it was. A later item with
// the name of an earlier one is dropped with an info line.

#include "base/config/Configurable.h"
#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/OperationFailedException.h"

#include <set>
#include <vector>

namespace Vivor {

// The logger "Vivor.Config.TableCashTable".
qal::base::logging::CLogger& namedCashListLogger();

// The element names and messages of one list.
struct SNamedCashListNames
{
    const char* sectionElement;
    const char* itemElement;
    const char* duplicateMessage;
    // nullptr: a list without a "Default" item gets a copy of the built-in one.
    const char* missingDefaultMessage;
};

template <typename TItem>
class CNamedCashList : public qal::base::config::IConfigurable
{
public:
    // "Default" for an empty name, else the name.
    static qal::base::CStringUtf8 normalizedItemName(const qal::base::CStringUtf8& name)
    {
        return name.empty() ? qal::base::CStringUtf8("Default") : name;
    }

    void configure(const qal::base::xml::CXmlElem& element) override
    {
        if (element.isNull())
            throw qal::base::xml::EXmlNullNode();
        std::vector<TItem> items;
        for (const qal::base::xml::CXmlElem& child : element.children(m_names->itemElement)) {
            TItem item;
            item.configure(child);
            items.push_back(item);
        }
        removeDuplicates(items);
        if (findNamed(items, "Default") == nullptr) {
            if (m_names->missingDefaultMessage != nullptr)
                throw OperationFailedException(m_names->missingDefaultMessage);
            items.push_back(TItem());
        }
        m_items = std::move(items);
        m_defaultItem = TItem();
    }

    void save(qal::base::xml::CXmlWriter& writer) override
    {
        for (TItem& item : m_items) {
            writer.writeStartElement(m_names->itemElement);
            item.save(writer);
            writer.writeEndElement();
        }
    }

    // The item of exactly that name, else the first "Default" item, else the
    // built-in default item.
    const TItem& findItem(const qal::base::CStringUtf8& name) const
    {
        if (const TItem* item = findNamed(m_items, name))
            return *item;
        if (const TItem* item = findNamed(m_items, "Default"))
            return *item;
        return m_defaultItem;
    }

    bool hasItem(const qal::base::CStringUtf8& name) const { return findNamed(m_items, name) != nullptr; }

    // The list inside its own element, as XML text.
    qal::base::CStringUtf8 toXml()
    {
        qal::base::xml::CXmlWriter writer;
        writer.writeStartElement(m_names->sectionElement);
        save(writer);
        writer.writeEndElement();
        return writer.text();
    }

    const std::vector<TItem>& items() const noexcept { return m_items; }
    const TItem& defaultItem() const noexcept { return m_defaultItem; }

protected:
    using SNames = SNamedCashListNames;

    explicit CNamedCashList(const SNames& names) : m_names(&names) {}

    static const TItem* findNamed(const std::vector<TItem>& items, const qal::base::CStringUtf8& name)
    {
        for (const TItem& item : items) {
            if (item.name() == name)
                return &item;
        }
        return nullptr;
    }

    void removeDuplicates(std::vector<TItem>& items) const
    {
        std::set<qal::base::CStringUtf8> seen;
        for (auto it = items.begin(); it != items.end();) {
            if (seen.insert(it->name()).second) {
                ++it;
                continue;
            }
            QAL_LOG_INFO(namedCashListLogger(), concat(qal::base::CStringUtf8(m_names->duplicateMessage), it->name()));
            it = items.erase(it);
        }
    }

    const SNames* m_names;
    std::vector<TItem> m_items;
    TItem m_defaultItem;
};

} // namespace Vivor
