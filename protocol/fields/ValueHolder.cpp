#include "protocol/fields/ValueHolder.h"

namespace Vivor {

using qal::base::CStringUtf8;

CPasswordStringHolder::CPasswordStringHolder(std::uint32_t version, bool beforeVersion)
    : CVHolder<CStringUtf8>(version, beforeVersion, CStringUtf8())
{
}

CStringUtf8 maskPasswordForDump(const CStringUtf8& secret)
{
    return secret.empty() ? CStringUtf8() : CStringUtf8("***");
}

CStringUtf8 CPasswordStringHolder::dump(std::uint32_t /*version*/) const
{
    return maskPasswordForDump(m_value);
}

std::unique_ptr<CHolder> CPasswordStringHolder::clone() const
{
    return std::unique_ptr<CHolder>(new CPasswordStringHolder(*this));
}

template class CVHolder<unsigned int>;
template class CVHolder<int>;
template class CVHolder<long long>;
template class CVHolder<double>;
template class CVHolder<CStringUtf8>;
template class CVHolder<bool>;
template class CAsHolder<int, char>;
template class CAsHolder<bool, char>;

} // namespace Vivor
