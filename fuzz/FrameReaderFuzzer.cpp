// Fuzz target for the length-prefixed frame reader with the connection's
// polling around it.
//
// The input chooses a protocol version, the share one poll may take, how
// often the connection is lost (its framing reset and whatever the socket
// still held thrown away, as a new connection starts over) and the chunk sizes
// (1 to 32 bytes) in which the rest arrives, as a socket would deliver it.
// After every chunk the framing is polled as the connection polls it. On each
// connection the messages must be those of an independent reading of the
// bytes it received, in order, each no earlier than its frame's last byte; a
// broken length field fails the framing with its error, after which nothing of
// that connection is read; a connection lost early has delivered a prefix of
// them. No poll takes more than its share, and none hands on a type only the
// client makes.

#include "FramingFuzzSupport.h"

#include <cstdint>
#include <memory>

using namespace framingfuzz;

namespace {

struct CConnectionRun
{
    TBytes received;
    std::vector<COutcome> observed;
    bool failed = false;
    std::string failure;
};

// Ends one connection: drained says every byte it received was read.
void checkConnection(const CConnectionRun& run, std::uint32_t version, bool drained)
{
    std::vector<COutcome> expected =
        expectedFrames(run.received, version, [](std::size_t offset) { return offset + 1; });
    const bool brokenStream = !expected.empty() && !expected.back().isMessage;
    if (run.failed) {
        FUZZ_CHECK(brokenStream);
        FUZZ_CHECK(expected.back().bytes == run.failure);
        expected.pop_back();
        checkOutcomes(run.observed, expected);
    } else if (drained) {
        FUZZ_CHECK(!brokenStream);
        checkOutcomes(run.observed, expected);
    } else {
        if (brokenStream)
            expected.pop_back();
        checkPrefix(run.observed, expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    static const std::uint32_t kVersions[] = {412, 412, 300, 233, 232, 184, 412, 300};
    const std::uint32_t version = kVersions[data[0] & 7];
    const Vivor::CPollShare share = pollShare(static_cast<std::uint8_t>((data[0] >> 3) & 3));
    const unsigned lossEvery = (data[0] >> 5) & 7; // chunks per connection; 0: never lost
    CChunkPlan chunks(data + 1);
    const TBytes stream(data + 9, data + size);

    Vivor::CRawDistiler reader;
    reader.setProtocolVersion(static_cast<std::int32_t>(version));
    auto socket = std::make_unique<CFeedSocket>();
    CConnectionRun run;

    const auto poll = [&] {
        const Vivor::CPollResult result = Vivor::pollFraming(
            reader, *socket, share, [] { return true; },
            [&](const std::shared_ptr<Vivor::CMessage>& message) {
                const Vivor::CMessageDefinition* definition =
                    Vivor::CMessageFactory::instance().findDefinition(message->typeId());
                FUZZ_CHECK(definition && !definition->isClientMade());
                run.observed.push_back(messageOutcome(*message, version, run.received.size()));
            });
        FUZZ_CHECK(result.messages <= share.maxMessages);
        if (result.end == Vivor::EPollEnd::Failed) {
            FUZZ_CHECK(reader.isFailed());
            run.failed = true;
            run.failure = result.failure.c_str();
        }
        return result.end;
    };
    // A new connection: a fresh socket, the framing reset as before every attempt.
    const auto startOver = [&](bool drained) {
        checkConnection(run, version, drained);
        run = CConnectionRun();
        socket = std::make_unique<CFeedSocket>();
        reader.resetRead();
        reader.resetWrite();
        FUZZ_CHECK(!reader.isFailed());
    };

    std::size_t fed = 0;
    unsigned chunkCount = 0;
    while (fed < stream.size()) {
        const std::size_t n = std::min(chunks.next(), stream.size() - fed);
        socket->feed(stream.data() + fed, n);
        run.received.insert(run.received.end(), stream.begin() + fed, stream.begin() + fed + n);
        fed += n;
        ++chunkCount;
        if (poll() == Vivor::EPollEnd::Failed) {
            // A failed framing reads nothing more of that connection.
            FUZZ_CHECK(!reader.read(*socket, nullptr));
            startOver(false);
        } else if (lossEvery != 0 && chunkCount % lossEvery == 0) {
            startOver(false);
        }
    }
    // The last connection is read to its end, one share per poll.
    Vivor::EPollEnd end;
    do
        end = poll();
    while (end == Vivor::EPollEnd::ShareUsed);
    checkConnection(run, version, end == Vivor::EPollEnd::Drained);
    return 0;
}
