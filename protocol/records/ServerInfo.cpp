#include "protocol/records/ServerInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/serialization/CountedList.h"
#include "protocol/text/ValueKeys.h"

#include <algorithm>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The game types: a four-byte count, then each code as one byte, read back
// sign-extended. A read replaces the list.
struct SGameTypes
{
    using Value = std::vector<std::int32_t>;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const std::vector<std::int32_t>& gameTypes)
    {
        wire::u32().writeCount(out, static_cast<unsigned int>(gameTypes.size()), 0);
        for (std::int32_t gameType : gameTypes)
            wire::character().write(out, static_cast<char>(gameType));
    }
    static void read(CBinaryInStream& in, std::vector<std::int32_t>& gameTypes)
    {
        gameTypes.clear();
        unsigned int count = 0;
        wire::u32().readCount(in, count, 0, 0);
        gameTypes.reserve(elementsToMake(count, in));
        for (unsigned int i = 0; i < count; ++i) {
            char gameType = 0;
            wire::character().read(in, gameType);
            gameTypes.push_back(static_cast<signed char>(gameType));
        }
    }
    static std::uint64_t size(const std::vector<std::int32_t>& gameTypes, std::uint32_t)
    {
        return 4 + gameTypes.size();
    }
};

// The game types' keys joined by ",".
void appendGameTypes(CRecordText& text, const std::vector<std::int32_t>& gameTypes)
{
    for (std::size_t i = 0; i < gameTypes.size(); ++i)
        text.valueKey(i == 0 ? "" : ",", converters::kGameType, gameTypes[i]);
}

constexpr const char* kDumpOrder[] = {"id", "slot", "terminating", "upTime"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.text("slot", r.slot);
    t.flag("terminating", r.terminating, asYesNo);
    t.flag("isAppServer", r.isAppServer, asYesNo);
    t.u32("upTime", r.upTime);
    t.text("host", r.host);
    t.u32("port", r.port);
    t.text("wsURI", r.wsURI, since(kServerWsUriSinceVersion));
    t.charCode("type", r.type, since(kServerTypeSinceVersion, CServerInfo::kDefaultType), asChar);
    t.field("gameTypes", r.gameTypes, SGameTypes{}, dumpedAs(appendGameTypes));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CServerInfo( ").showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CServerInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CServerInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CServerInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CServerInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CServerInfo::hasGameType(std::int32_t gameType) const
{
    return std::find(gameTypes.begin(), gameTypes.end(), gameType) != gameTypes.end();
}

bool CServerInfo::operator==(const CServerInfo& other) const
{
    return id == other.id && slot == other.slot && terminating == other.terminating &&
        isAppServer == other.isAppServer && upTime == other.upTime && gameTypes == other.gameTypes &&
        host == other.host && port == other.port && wsURI == other.wsURI && type == other.type;
}

} // namespace Vivor
