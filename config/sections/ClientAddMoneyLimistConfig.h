#pragma once

// Per money type, how adding money works: the starting amount, the limit, the
// step and whether a time limitation applies ("client-add-money-limits").
// Reading replaces the whole list; an item of a money type the converter does
// not know is logged and skipped.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vivor {

class CClientAddMoneyLimistConfig : public qal::base::config::IConfigurable
{
public:
    struct LimitInfo
    {
        std::int32_t moneyType = 0;
        std::int64_t amountFrom = 0;
        std::int64_t amountLimit = 0;
        std::int64_t amountStep = 0;
        bool useTimeLimitation = false;
    };

    CClientAddMoneyLimistConfig();

    void configure(const qal::base::xml::CXmlElem& element) override;
    // The single built-in item.
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;

    bool hasItem(std::int32_t moneyType) const;
    // The first item of the money type; throws qal::base::ELogicError
    // "deposit item not found" when there is none.
    const LimitInfo& item(std::int32_t moneyType) const;
    void forEachItem(const std::function<void(const LimitInfo&)>& function) const;
    // The section inside a "client-add-money-limits" element, as XML text.
    qal::base::CStringUtf8 toXml();

    const std::vector<LimitInfo>& items() const noexcept { return m_items; }

private:
    std::vector<LimitInfo> m_items;
};

} // namespace Vivor
