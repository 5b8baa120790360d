#pragma once

// The suffixes a text lookup tries after a key: the language code first, the
// skin key second.

#include "base/strings/StringUtf8.h"

namespace Vivor {

class ILocaleContext
{
public:
    virtual ~ILocaleContext() = default;

    virtual qal::base::CStringUtf8 primaryVariant() const = 0;
    virtual qal::base::CStringUtf8 secondaryVariant() const = 0;
    // The one-character money-type code money texts use; '_' for none.
    virtual char currencyId() const = 0;
};

class TranslationContext : public ILocaleContext
{
public:
    TranslationContext() = default;
    TranslationContext(const qal::base::CStringUtf8& primary, const qal::base::CStringUtf8& secondary);

    // The neutral context: both suffixes empty.
    static const TranslationContext& instance();

    qal::base::CStringUtf8 primaryVariant() const override { return m_primary; }
    qal::base::CStringUtf8 secondaryVariant() const override { return m_secondary; }
    char currencyId() const override { return '_'; }

private:
    qal::base::CStringUtf8 m_primary;
    qal::base::CStringUtf8 m_secondary;
};

} // namespace Vivor
