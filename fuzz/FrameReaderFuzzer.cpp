// Fuzz target for the length-prefixed frame reader of the lobby connection.
//
// The input chooses a protocol version and the chunk sizes (1 to 32 bytes) in
// which the rest arrives, as a socket would deliver it. After every chunk the
// reader is polled as the connection polls it (read until nothing comes). The
// messages and errors it produces must be those of an independent reading of
// the whole stream, in order, each no earlier than its frame's last byte: no
// message comes from a refused frame (length 0, above 4,194,304, body shorter
// than the fields), none from an incomplete one.

#include "FramingFuzzSupport.h"

#include <cstdint>

using namespace framingfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    static const std::uint32_t kVersions[] = {412, 412, 300, 233, 232, 184};
    const std::uint32_t version = kVersions[data[0] % (sizeof kVersions / sizeof kVersions[0])];
    CChunkPlan chunks(data + 1);
    const TBytes stream(data + 9, data + size);

    const std::vector<COutcome> expected =
        expectedFrames(stream, version, [](std::size_t offset) { return offset + 1; });

    Vivor::CRawDistiler reader;
    reader.setProtocolVersion(static_cast<std::int32_t>(version));
    CFeedSocket socket;
    std::vector<COutcome> observed;
    std::size_t fed = 0;
    const auto poll = [&] {
        for (;;) {
            try {
                const auto message = reader.read(socket, nullptr);
                if (!message)
                    return;
                observed.push_back(messageOutcome(*message, version, fed));
            } catch (const std::exception& error) {
                observed.push_back(errorOutcome(error.what(), fed));
            }
        }
    };
    while (fed < stream.size()) {
        const std::size_t n = std::min(chunks.next(), stream.size() - fed);
        socket.feed(stream.data() + fed, n);
        fed += n;
        poll();
    }
    // A skipped frame ends a poll; the following polls take what is left.
    do
        poll();
    while (socket.hasUnread());

    checkOutcomes(observed, expected);
    return 0;
}
