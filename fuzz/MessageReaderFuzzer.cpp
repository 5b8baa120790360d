// Fuzz target for the message reader of the catalog: a type id, a message id
// and the type's fields, read at a protocol version taken from the input.
//
// Input: one byte that picks a protocol version from a list of the versions at
// which the catalog's fields change (a byte past the list takes the version
// from the next four bytes instead), then the message as it follows the length
// word of a frame. Any input may be refused with an exception. A message that
// is read whole must then be measurable, dumpable and writable; its written
// form must have the measured size, read back whole and be written again with
// the same bytes (whose order a hash map in a record may change).

#include "base/errors/Exception.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

using namespace Vivor;

namespace {

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

const std::uint32_t kVersions[] = {0,   184, 185, 186, 187, 199, 204, 229, 233, 236, 256, 289, 294, 296, 299,
                                   300, 306, 312, 313, 322, 327, 330, 332, 339, 342, 343, 350, 370, 371, 379,
                                   383, 393, 395, 411, 412, 413, 0xFFFFFFFFu};
constexpr std::size_t kVersionCount = sizeof kVersions / sizeof kVersions[0];

std::string writtenBytes(const CMessage& message, std::uint32_t version)
{
    std::ostringstream sink(std::ios::out | std::ios::binary);
    {
        CBinaryOutStream out(sink, version);
        message.write(out);
        FUZZ_CHECK(!out.failed());
    }
    return sink.str();
}

// The checks on a message that was read whole. A message read from a peer
// need not be in the form this side writes (a bool byte 2, a list of seat
// funds shorter than the seats): the first write may normalise it, and the
// written form must then travel unchanged. A record may also refuse to write what it
// read, with qal::base::ELogicError (a prize configuration that names one
// table twice): a clean refusal, not a fault.
void checkReadMessage(const CMessageFactory& factory, const CMessage& message, std::uint32_t version)
{
    FUZZ_CHECK(!message.dump(version).empty());
    std::string bytes;
    try {
        bytes = writtenBytes(message, version);
    } catch (const qal::base::ELogicError&) {
        return;
    }
    try {
        FUZZ_CHECK(bytes.size() == message.serializedSize(version));

        // An exactly sized heap copy, so that a read past the end is caught.
        std::unique_ptr<char[]> copy(new char[bytes.size()]);
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        CBinaryInStream in(copy.get(), bytes.size(), version);
        const std::shared_ptr<CMessage> back = factory.readMessage(in);
        FUZZ_CHECK(!in.failed());
        FUZZ_CHECK(in.bytesRead() == bytes.size());
        FUZZ_CHECK(back->serializedSize(version) == bytes.size());
        // Written again, the bytes may differ in order only: the balance lists
        // of club records are hash maps, written in the map's order.
        const std::string again = writtenBytes(*back, version);
        FUZZ_CHECK(again.size() == bytes.size());
        std::string sortedBytes = bytes;
        std::string sortedAgain = again;
        std::sort(sortedBytes.begin(), sortedBytes.end());
        std::sort(sortedAgain.begin(), sortedAgain.end());
        FUZZ_CHECK(sortedAgain == sortedBytes);
        FUZZ_CHECK(!back->dump(version).empty());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "a message read whole failed to travel again: %s\n", error.what());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    std::uint32_t version = 0;
    std::size_t offset = 1;
    if (data[0] < kVersionCount) {
        version = kVersions[data[0]];
    } else {
        if (size < 5)
            return 0;
        version = std::uint32_t(data[1]) | std::uint32_t(data[2]) << 8 | std::uint32_t(data[3]) << 16 |
                  std::uint32_t(data[4]) << 24;
        offset = 5;
    }

    const CMessageFactory& factory = CMessageFactory::instance();
    const std::size_t length = size - offset;
    std::unique_ptr<std::uint8_t[]> body(new std::uint8_t[length == 0 ? 1 : length]);
    std::memcpy(body.get(), data + offset, length);
    CBinaryInStream in(body.get(), length, version);
    std::shared_ptr<CMessage> message;
    try {
        message = factory.readMessage(in);
    } catch (const std::exception&) {
        return 0;
    }
    FUZZ_CHECK(in.bytesRead() <= length);
    if (!in.failed())
        checkReadMessage(factory, *message, version);
    return 0;
}
