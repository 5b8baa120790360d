#include "protocol/fields/PasswordListFields.h"

#include "protocol/fields/ValueHolder.h"

namespace Vivor {

using qal::base::CStringUtf8;

CPasswordStringListHolder::CPasswordStringListHolder(std::uint32_t version, bool beforeVersion)
    : CStringListHolder(version, beforeVersion)
{
}

CStringUtf8 CPasswordStringListHolder::dump(std::uint32_t /*version*/) const
{
    CStringUtf8 text = fields::listDumpHeader(values().size());
    for (std::size_t i = 0; i < values().size(); ++i) {
        fields::appendListElementLabel(text, i);
        text += maskPasswordForDump(values()[i]);
    }
    return text;
}

std::unique_ptr<CHolder> CPasswordStringListHolder::clone() const
{
    return std::unique_ptr<CHolder>(new CPasswordStringListHolder(*this));
}

CPasswordStringListDescriptor::CPasswordStringListDescriptor(const char* name, const char* comment,
                                                             std::uint32_t version, bool beforeVersion)
    : CStringListDescriptor(name, comment, version, beforeVersion)
{
}

std::unique_ptr<CHolder> CPasswordStringListDescriptor::createHolder(const CMessageFactory& /*factory*/) const
{
    return std::make_unique<CPasswordStringListHolder>(version(), isBeforeVersion());
}

} // namespace Vivor
