#include "protocol/records/NameTranslation.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CNameTranslation::write(CBinaryOutStream& out) const
{
    wire::text().write(out, skin);
    wire::text().write(out, lang);
    wire::text().write(out, text);
}

void CNameTranslation::read(CBinaryInStream& in)
{
    wire::text().read(in, skin);
    wire::text().read(in, lang);
    wire::text().read(in, text);
}

std::uint64_t CNameTranslation::serializedSize(std::uint32_t /*version*/) const
{
    return wire::text().size(skin) + wire::text().size(lang) + wire::text().size(text);
}

CStringUtf8 CNameTranslation::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CNameTranslation(")
        .text(" skin = ", skin)
        .text(", lang = ", lang)
        .text(", text = \"", text)
        .raw("\" )")
        .take();
}

} // namespace Vivor
