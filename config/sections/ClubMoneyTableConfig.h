#pragma once

// Which money type stands behind each kind of club money (diamonds, chips,
// club chips, agent chips), and per money type whether creating a club or a
// union costs it and how much ("club-money-table").
//
// Reading replaces the entries as a whole, while the two mappings only take
// the entries' pairs over what they held: a document that leaves a club money
// type out keeps its earlier (or built-in) mapping. When a read fails nothing
// changes.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vivor {

class CClubMoneyTableConfig : public qal::base::config::IConfigurable
{
public:
    struct EntryInfo
    {
        std::int32_t moneyType = '_';
        std::int32_t clubMoneyType = '_';
        bool clubCreation = false;
        std::int64_t clubCreationAmount = 0;
        bool unionCreation = false;
        std::int64_t unionCreationAmount = 0;
    };

    CClubMoneyTableConfig();

    // A money type or a club money type given twice throws qal::base::ELogicError
    // ("money types can not repeated", "club money types can not repeated").
    void configure(const qal::base::xml::CXmlElem& element) override;
    // The four built-in entries and their mappings; other mappings stay.
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;

    // '_' when the code has no mapping.
    std::int32_t moneyTypeForClubMoneyType(std::int32_t clubMoneyType) const;
    std::int32_t clubMoneyTypeForMoneyType(std::int32_t moneyType) const;
    // The first entry of the money type, or an empty entry ('_', '_', off, 0).
    const EntryInfo& entry(std::int32_t moneyType) const;
    // The section inside a "club-money-table" element, as XML text.
    qal::base::CStringUtf8 toXml();

    const std::vector<EntryInfo>& entries() const noexcept { return m_entries; }

private:
    void addEntry(const EntryInfo& entry);

    std::vector<EntryInfo> m_entries;
    EntryInfo m_emptyEntry;
    std::unordered_map<std::int32_t, std::int32_t> m_moneyTypeByClubMoneyType;
    std::unordered_map<std::int32_t, std::int32_t> m_clubMoneyTypeByMoneyType;
};

} // namespace Vivor
