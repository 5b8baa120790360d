#pragma once

// The chip transfer and claim-back options that club cashier forms offer
// ("club-transfer-options"), in document order. An option type may appear
// once as a transfer and once as a claim back. Reading replaces the list; on
// a failure nothing changes.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"

#include <vector>

namespace Vivor {

class CClubTransferOptionsConfig : public qal::base::config::IConfigurable
{
public:
    struct OptionInfo
    {
        char optionType = 'X';
        char direction = 'X';
    };

    CClubTransferOptionsConfig();

    // A repeated transfer or claim-back option type throws qal::base::ELogicError.
    void configure(const qal::base::xml::CXmlElem& element) override;
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;
    // The section inside a "club-transfer-options" element, as XML text.
    qal::base::CStringUtf8 toXml();

    const std::vector<OptionInfo>& options() const noexcept { return m_options; }
    const OptionInfo& emptyOption() const noexcept { return m_emptyOption; }

private:
    std::vector<OptionInfo> m_options;
    OptionInfo m_emptyOption;
};

} // namespace Vivor
