#pragma once

// The application core's view of the texts subsystem: a strings bundle (the
// process-wide default bundle unless another is given) and the language list.

#include "core/app/IDefaultStrings.h"

namespace Vivor {
class CStringBundle;
}

namespace Vivor::gui {

class CDefaultStrings : public Vivor::cc::IDefaultStrings
{
public:
    CDefaultStrings();
    explicit CDefaultStrings(CStringBundle& bundle);

    void loadFromFile(const qal::base::CStringUtf8& path) override;
    qal::base::CStringUtf8 languageCode() const override;
    void setLanguageCode(const qal::base::CStringUtf8& code) override;
    qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) const override;
    std::vector<Vivor::cc::CLanguageEntry> languagesList() const override;

private:
    CStringBundle& m_bundle;
};

} // namespace Vivor::gui
