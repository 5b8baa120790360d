#pragma once

// The operator's free-form options for a deployment ("custom-options"): each a
// name with a text value, a switch that marks it for the client and further
// attributes; "skin" blocks override options for one skin. Option names are
// matched ignoring ASCII case; there are no built-in options.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"

#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qal::base::xml {
class CXmlElem;
class CXmlWriter;
} // namespace qal::base::xml

namespace Vivor {

class CCustomOptionsConfig : public qal::base::config::IConfigurable
{
public:
    using TAttribute = std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>;

    struct Option
    {
        qal::base::CStringUtf8 m_name;
        qal::base::CStringUtf8 m_value;
        bool m_useInClient = false;
        // Every further attribute with a non-empty name and value, in document order.
        std::vector<TAttribute> m_attributes;
    };

    using TSkinMap =
        std::unordered_map<qal::base::CStringUtf8, std::shared_ptr<CCustomOptionsConfig>, qal::base::CStringUtf8Hash>;
    using TSkinList = std::vector<std::pair<qal::base::CStringUtf8, CCustomOptionsConfig>>;

    CCustomOptionsConfig();
    // A per-skin section (true) or the top-level one (false).
    explicit CCustomOptionsConfig(bool isSkin);
    CCustomOptionsConfig(const CCustomOptionsConfig& other);
    CCustomOptionsConfig& operator=(const CCustomOptionsConfig& other);
    ~CCustomOptionsConfig() override;

    // Replaces the whole content by the element's; on an exception nothing changes.
    void configure(const qal::base::xml::CXmlElem& element) override;
    // Empties the options; the skins stay.
    void reset() override;
    // Every option and every skin block as read.
    void save(qal::base::xml::CXmlWriter& writer) override;

    // A complete "custom-options" element with the options marked for the
    // client as they apply to the skin (its own and the general ones it does
    // not redefine); the general ones for "default", an empty or an unknown name.
    void saveClientOptions(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& skinName) const;

    // The value of the first option of that name; empty when there is none.
    qal::base::CStringUtf8 optionValue(const qal::base::CStringUtf8& name) const;
    // The first matching further attribute of the first option of that name.
    qal::base::CStringUtf8 optionAttribute(const qal::base::CStringUtf8& optionName,
                                           const qal::base::CStringUtf8& attributeName) const;
    // The value as a signed 32-bit decimal; the default for an empty value.
    // A value that does not parse throws qal::base::EConversionException.
    int intOptionValue(const qal::base::CStringUtf8& name, int defaultValue) const;
    int intOptionAttribute(const qal::base::CStringUtf8& optionName, const qal::base::CStringUtf8& attributeName,
                           int defaultValue) const;
    // Inserts the lower-cased name of every skin.
    void collectSkinNames(std::set<qal::base::CStringUtf8>& names) const;

    bool isSkin() const noexcept { return m_isSkin; }
    const std::vector<Option>& options() const noexcept { return m_options; }
    const TSkinMap& skins() const noexcept { return m_skins; }
    const TSkinList& skinList() const noexcept { return m_skinList; }

private:
    const Option* findOption(const qal::base::CStringUtf8& name) const;
    void readOption(const qal::base::xml::CXmlElem& element);
    void readSkin(const qal::base::xml::CXmlElem& element);
    void mergeGeneralOptionsIntoSkins();

    bool m_isSkin = false;
    std::vector<Option> m_options;
    // Per-skin sections are never changed once built, so copies share them.
    TSkinMap m_skins;
    TSkinList m_skinList;
};

} // namespace Vivor
