// Every type of the catalog written and read back at protocol versions on
// either side of the catalog's version bounds: the message read back dumps as
// the one written and writes the same bytes again.

#include "CatalogFiller.h"
#include "CatalogFixture.h"

#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/MessageHolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

namespace catalog_test {
namespace {

// Below every bound, between bounds, the client's own version, and the
// version of copies made inside the process.
const std::uint32_t kVersions[] = {185, 300, 412, 0xFFFFFFFFu};

struct RoundTrip
{
    std::string sentDump;
    std::string receivedDump;
};

// Writes the message at the version and reads it back: the read must take
// every byte, and the message read must write the same bytes again.
RoundTrip roundTrip(const Vivor::CMessage& message, std::uint32_t version)
{
    const std::string bytes = wireBytes(message, version);
    EXPECT_EQ(bytes.size(), message.serializedSize(version));
    const auto back = readBack(bytes, version);
    EXPECT_EQ(back->typeId(), message.typeId());
    EXPECT_EQ(wireBytes(*back, version), bytes);
    return {message.dump(version).c_str(), back->dump(version).c_str()};
}

TEST(CatalogRoundTripTest, EveryTypeFilledComesBackAsWritten)
{
    for (const Vivor::CMessageDefinition* definition : catalogFactory().definitions()) {
        for (std::uint32_t version : kVersions) {
            SCOPED_TRACE(std::string(definition->name().c_str()) + " at " + std::to_string(version));
            const auto message = makeMessage(definition->typeId());
            fillMessage(*message, version);
            const RoundTrip trip = roundTrip(*message, version);
            EXPECT_EQ(trip.receivedDump, trip.sentDump);
        }
    }
}

// A starting value that the wire form cannot carry, as the protocol defines
// it: below `belowVersion` the text `sent` of a dump comes back as `received`.
constexpr std::uint64_t kEveryVersion = std::uint64_t(1) << 32;

struct LossyStart
{
    const char* what;
    std::uint64_t belowVersion;
    const char* sent;
    const char* received;
};

const LossyStart kLossyStarts[] = {
    // One byte carries the low byte of "tournamentType" 388 (type 266), read
    // back as a signed number.
    {"tournamentType 388", kEveryVersion, "\n  tournamentType=[i] 388", "\n  tournamentType=[i] -124"},
    // Records with an attribute bag send older peers the text of "tag2" in its
    // place; reading that text sets the attribute, also when it was missing.
    {"tag2 of an empty bag", 299, "attributes=[] )", "attributes=['tag2':''] )"},
    {"tag2 of an empty bag, cached entrant", 299, "attributes=[], ", "attributes=['tag2':''], "},
    // A ticket's issue date travels from version 265; older peers leave it empty.
    {"ticket issueDate", 265, "issueDate=0000-00-00 00:00:00,", "issueDate=,"},
    // Older peers get the last hand's funds instead of the hand results; no
    // results come back as one result of hand 0.
    {"Big2 hand results", 344, "Possible combinations []\n\n",
     "Possible combinations []\nHand results [CBig2HandResults( handNumber=0 ) ]\n\n"},
};

// The received dump with every documented loss at the version put back.
std::string withLossesUndone(std::string dump, std::uint32_t version, std::set<std::string>& seen)
{
    for (const LossyStart& loss : kLossyStarts) {
        if (version >= loss.belowVersion)
            continue;
        const std::string received = loss.received;
        for (std::size_t at = dump.find(received); at != std::string::npos; at = dump.find(received, at)) {
            dump.replace(at, received.size(), loss.sent);
            at += std::strlen(loss.sent);
            seen.insert(loss.what);
        }
    }
    return dump;
}

// Unfilled, every field travels with its starting value and comes back with
// it, but for the losses above.
TEST(CatalogRoundTripTest, EveryTypeUnfilledComesBackWithItsStartingValues)
{
    std::set<std::string> seen;
    for (const Vivor::CMessageDefinition* definition : catalogFactory().definitions()) {
        for (std::uint32_t version : kVersions) {
            SCOPED_TRACE(std::string(definition->name().c_str()) + " at " + std::to_string(version));
            const auto message = makeMessage(definition->typeId());
            // A message field has no starting message; it must be given one.
            for (std::size_t i = 0; i < message->holderCount(); ++i) {
                if (auto* payload = dynamic_cast<Vivor::CMessageHolder*>(&message->holderAt(i)))
                    payload->setValue(makeMessage(5));
            }
            const RoundTrip trip = roundTrip(*message, version);
            EXPECT_EQ(withLossesUndone(trip.receivedDump, version, seen), trip.sentDump);
        }
    }
    for (const LossyStart& loss : kLossyStarts)
        EXPECT_EQ(seen.count(loss.what), 1u) << loss.what << " never met";
}

TEST(CatalogRoundTripTest, TheTournamentTypeStartingValueComesBackAsItsLowByte)
{
    for (std::uint32_t version : kVersions) {
        SCOPED_TRACE(version);
        const auto sent = makeMessage(266);
        const auto received = readBack(wireBytes(*sent, version), version);
        EXPECT_EQ(sent->getHolder<Vivor::CVHolder<int>>("tournamentType")->value(), 388);
        EXPECT_EQ(received->getHolder<Vivor::CVHolder<int>>("tournamentType")->value(), -124);
    }
}

} // namespace
} // namespace catalog_test
