#include "protocol/records/Translation.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

CTranslation::CTranslation(const CStringUtf8& key, const CStringUtf8& text) : key(key), text(text) {}

void CTranslation::write(CBinaryOutStream& out) const
{
    wire::text().write(out, key);
    wire::text().write(out, text);
}

void CTranslation::read(CBinaryInStream& in)
{
    wire::text().read(in, key);
    wire::text().read(in, text);
}

std::uint64_t CTranslation::serializedSize(std::uint32_t /*version*/) const
{
    return wire::text().size(key) + wire::text().size(text);
}

CStringUtf8 CTranslation::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTranslation( ").raw(key).text(" := ", text).raw(" )").take();
}

} // namespace Vivor
