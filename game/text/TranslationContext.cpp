#include "game/text/TranslationContext.h"

namespace Vivor {

TranslationContext::TranslationContext(const qal::base::CStringUtf8& primary,
                                       const qal::base::CStringUtf8& secondary)
    : m_primary(primary), m_secondary(secondary)
{
}

const TranslationContext& TranslationContext::instance()
{
    static const TranslationContext s_neutral;
    return s_neutral;
}

} // namespace Vivor
