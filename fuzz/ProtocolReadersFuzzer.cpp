// Fuzz target for the value readers of the protocol and the binary streams.
//
// The input chooses a protocol version, a cycle of value kinds and the chunk
// sizes in which the payload arrives, as a socket would deliver it. The payload
// is parsed three ways, which must agree value for value:
//  - whole: a memory stream over the rest of the payload for each value;
//  - chunked: after every chunk, a memory stream over exactly the bytes received
//    and not yet used (an exactly sized heap copy, so that any read past the end
//    is caught); a value whose bytes are not all there waits for the next chunk;
//  - continuous: one stream over a standard input stream for the whole payload.
// Every value read is written again: its size must be the bytes written, a
// memory stream one byte short must fail after storing exactly what fits, and
// reading the written bytes back must give the same bytes again.

#include "base/errors/Exception.h"
#include "protocol/records/AttributesInfo.h"
#include "protocol/records/BalanceList.h"
#include "protocol/serialization/SharedSerializers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using namespace Vivor;
using qal::base::CStringUtf8;

namespace {

using TBytes = std::vector<std::uint8_t>;

#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

// Reads one value and returns its bytes as written again; empty when the read
// left the stream failed.
class ICodec
{
public:
    virtual ~ICodec() = default;
    virtual TBytes readCanonical(CBinaryInStream& in) const = 0;
};

// The write-side checks shared by every kind. writeFn writes the value to a
// stream, readBackFn reads it from one and writes it again.
template <typename TWriteFn, typename TReadBackFn>
TBytes encodeChecked(std::uint64_t size, std::uint32_t version, TWriteFn&& writeFn, TReadBackFn&& readBackFn)
{
    try {
        TBytes exact(size);
        {
            CBinaryOutStream out(exact.data(), exact.size(), version);
            writeFn(out);
            FUZZ_CHECK(!out.failed());
            FUZZ_CHECK(out.bytesWritten() == size);
        }
        if (size > 0) {
            TBytes shorter(size - 1);
            CBinaryOutStream out(shorter.data(), shorter.size(), version);
            writeFn(out);
            FUZZ_CHECK(out.failed());
            FUZZ_CHECK(out.bytesWritten() == size - 1);
            FUZZ_CHECK(std::equal(shorter.begin(), shorter.end(), exact.begin()));
        }
        {
            std::ostringstream sink(std::ios::out | std::ios::binary);
            CBinaryOutStream out(sink, version);
            writeFn(out);
            FUZZ_CHECK(!out.failed());
            const std::string grown = sink.str();
            FUZZ_CHECK(grown.size() == size && std::equal(grown.begin(), grown.end(), exact.begin(),
                                                          [](char a, std::uint8_t b) { return std::uint8_t(a) == b; }));
        }
        {
            std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[size]);
            std::copy(exact.begin(), exact.end(), copy.get());
            CBinaryInStream in(copy.get(), size, version);
            const TBytes again = readBackFn(in);
            FUZZ_CHECK(!in.failed());
            FUZZ_CHECK(in.bytesRead() == size);
            FUZZ_CHECK(again == exact);
        }
        return exact;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "writing a value read back threw: %s\n", error.what());
        std::abort();
    }
}

template <typename TSerializer, typename T, bool kAsCount = false>
class CValueCodec : public ICodec
{
public:
    TBytes readCanonical(CBinaryInStream& in) const override
    {
        T value{};
        read(in, value);
        if (in.failed())
            return {};
        return encode(value, in.version());
    }

private:
    static const TSerializer& serializer() { return sharedSerializer<TSerializer>; }

    static void read(CBinaryInStream& in, T& value)
    {
        if constexpr (kAsCount)
            serializer().readCount(in, value, T{}, 0);
        else
            serializer().read(in, value);
    }

    static TBytes encode(const T& value, std::uint32_t version)
    {
        const auto write = [](const T& item) {
            return [&item](CBinaryOutStream& out) {
                if constexpr (kAsCount)
                    serializer().writeCount(out, item, 0);
                else
                    serializer().write(out, item);
            };
        };
        return encodeChecked(serializer().size(value), version, write(value), [&](CBinaryInStream& in) {
            T back{};
            read(in, back);
            TBytes bytes(serializer().size(back));
            CBinaryOutStream out(bytes.data(), bytes.size(), version);
            write(back)(out);
            return bytes;
        });
    }
};

TBytes canonicalBalances(const CBalanceList& list, std::uint32_t version)
{
    TBytes bytes(list.serializedSize());
    CBinaryOutStream out(bytes.data(), bytes.size(), version);
    list.write(out);
    return bytes;
}

template <typename TRecord>
class CRecordCodec : public ICodec
{
public:
    TBytes readCanonical(CBinaryInStream& in) const override
    {
        TRecord record;
        record.read(in);
        if (in.failed())
            return {};
        const std::uint32_t version = in.version();
        return encodeChecked(sizeOf(record, version), version, [&](CBinaryOutStream& out) { record.write(out); },
                             [&](CBinaryInStream& backIn) {
                                 TRecord back;
                                 back.read(backIn);
                                 TBytes bytes(sizeOf(back, version));
                                 CBinaryOutStream out(bytes.data(), bytes.size(), version);
                                 back.write(out);
                                 // A balance list travels in its hash map's order, which
                                 // depends on the order of insertion: equal lists may
                                 // write their entries in another order.
                                 if constexpr (std::is_same_v<TRecord, CBalanceList>) {
                                     FUZZ_CHECK(back == record);
                                     return canonicalBalances(record, version);
                                 }
                                 return bytes;
                             });
    }

private:
    static std::uint64_t sizeOf(const TRecord& record, std::uint32_t version)
    {
        if constexpr (std::is_same_v<TRecord, CBalanceList>) {
            (void)version;
            return record.serializedSize();
        } else {
            return record.serializedSize(version);
        }
    }
};

const ICodec& codecOf(unsigned kind)
{
    static const CValueCodec<CSerializer<long long>, long long> money;
    static const CValueCodec<CSerializer<CStringUtf8>, CStringUtf8> text;
    static const CValueCodec<CVarUIntMSBSerializer<unsigned int>, unsigned int> varUInt32;
    static const CValueCodec<CVarUIntMSBSerializer<unsigned long long>, unsigned long long> varUInt64;
    static const CValueCodec<CVarSignIntMSBSerializer<int, unsigned int>, int> varInt32;
    static const CValueCodec<CVarSignIntMSBSerializer<long long, unsigned long long>, long long> varInt64;
    static const CValueCodec<CSerializer<unsigned int>, unsigned int> u32;
    static const CValueCodec<CSerializer<short>, short> i16;
    static const CValueCodec<CSerializer<double>, double> f64;
    static const CValueCodec<CSerializer<bool>, bool> flag;
    static const CValueCodec<CSerializer<char>, char> code;
    static const CValueCodec<CAsSerializer<int, char>, int> i32AsI8;
    static const CValueCodec<CAsSerializer<int, short>, int> i32AsI16;
    static const CValueCodec<CAsSerializer<unsigned int, unsigned char>, unsigned int> u32AsU8;
    static const CValueCodec<CAsSerializer<unsigned int, unsigned short>, unsigned int> u32AsU16;
    static const CValueCodec<CAsSerializer<unsigned long, unsigned int>, unsigned long> u64AsU32;
    static const CValueCodec<CAsSerializer<bool, char>, bool> flagAsChar;
    static const CValueCodec<CSerializer<unsigned int>, unsigned int, true> u32Count;
    static const CValueCodec<CVarUIntMSBSerializer<unsigned int>, unsigned int, true> varCount;
    static const CValueCodec<CAsSerializer<unsigned int, unsigned char>, unsigned int, true> u8Count;
    static const CValueCodec<CAsSerializer<unsigned long, unsigned short>, unsigned long, true> u16Count;
    static const CRecordCodec<CAttributesInfo> attributes;
    static const CRecordCodec<CBalanceList> balances;
    static const ICodec* const codecs[] = {&money,    &text,     &varUInt32, &varUInt64,  &varInt32,   &varInt64,
                                           &u32,      &i16,      &f64,       &flag,       &code,       &i32AsI8,
                                           &i32AsI16, &u32AsU8,  &u32AsU16,  &u64AsU32,   &flagAsChar, &u32Count,
                                           &varCount, &u8Count,  &u16Count,  &attributes, &balances};
    return *codecs[kind % (sizeof codecs / sizeof codecs[0])];
}

enum class EOutcome { Value, Incomplete, Error };

struct SStep
{
    EOutcome outcome = EOutcome::Incomplete;
    TBytes bytes;             // the value as written again
    std::string error;        // the exception's text
    std::uint64_t consumed = 0;

    bool operator==(const SStep& other) const
    {
        return outcome == other.outcome && bytes == other.bytes && error == other.error;
    }
};

// A read that left the stream failed waits for more bytes, even when it threw
// on what it had (a text cut inside a UTF-8 sequence, for instance).
SStep readOne(unsigned kind, CBinaryInStream& in)
{
    SStep step;
    try {
        step.bytes = codecOf(kind).readCanonical(in);
        step.outcome = in.failed() ? EOutcome::Incomplete : EOutcome::Value;
    } catch (const qal::base::EException& error) {
        step.outcome = in.failed() ? EOutcome::Incomplete : EOutcome::Error;
        step.error = error.what();
    }
    if (step.outcome == EOutcome::Incomplete) {
        step.bytes.clear();
        step.error.clear();
    }
    return step;
}

// Over an exactly sized heap copy of the bytes.
SStep readOneAt(unsigned kind, const std::uint8_t* data, std::size_t size, std::uint32_t version)
{
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[size]);
    if (size > 0)
        std::memcpy(copy.get(), data, size);
    CBinaryInStream in(copy.get(), size, version);
    SStep step = readOne(kind, in);
    step.consumed = in.bytesRead();
    FUZZ_CHECK(step.consumed <= size);
    return step;
}

constexpr std::size_t kMaxValues = 2048;

struct SPlan
{
    std::uint32_t version = 0;
    std::vector<unsigned> kinds;
    std::uint32_t chunkSeed = 0;
    TBytes payload;
};

std::vector<SStep> parseWhole(const SPlan& plan)
{
    std::vector<SStep> steps;
    std::size_t position = 0;
    for (std::size_t i = 0; steps.size() < kMaxValues; ++i) {
        const unsigned kind = plan.kinds[i % plan.kinds.size()];
        SStep step = readOneAt(kind, plan.payload.data() + position, plan.payload.size() - position, plan.version);
        if (step.outcome == EOutcome::Incomplete)
            break;
        FUZZ_CHECK(step.outcome == EOutcome::Error || step.consumed > 0);
        position += step.consumed;
        steps.push_back(std::move(step));
        if (steps.back().outcome == EOutcome::Error)
            break;
    }
    return steps;
}

std::vector<SStep> parseChunked(const SPlan& plan)
{
    std::vector<SStep> steps;
    TBytes received;
    std::size_t position = 0;
    std::size_t next = 0;
    std::size_t valueIndex = 0;
    std::uint32_t random = plan.chunkSeed | 1;
    bool stopped = false;
    while (next < plan.payload.size() && !stopped) {
        random = random * 1664525u + 1013904223u;
        const std::size_t chunk = std::min<std::size_t>(1 + (random >> 24) % 32, plan.payload.size() - next);
        received.insert(received.end(), plan.payload.begin() + next, plan.payload.begin() + next + chunk);
        next += chunk;
        while (steps.size() < kMaxValues) {
            const unsigned kind = plan.kinds[valueIndex % plan.kinds.size()];
            SStep step = readOneAt(kind, received.data() + position, received.size() - position, plan.version);
            if (step.outcome == EOutcome::Incomplete)
                break;
            position += step.consumed;
            ++valueIndex;
            steps.push_back(std::move(step));
            if (steps.back().outcome == EOutcome::Error) {
                stopped = true;
                break;
            }
        }
        if (steps.size() >= kMaxValues)
            break;
    }
    return steps;
}

std::vector<SStep> parseContinuous(const SPlan& plan)
{
    std::vector<SStep> steps;
    std::istringstream source(std::string(plan.payload.begin(), plan.payload.end()),
                              std::ios::in | std::ios::binary);
    CBinaryInStream in(source, plan.version);
    for (std::size_t i = 0; steps.size() < kMaxValues; ++i) {
        SStep step = readOne(plan.kinds[i % plan.kinds.size()], in);
        if (step.outcome == EOutcome::Incomplete)
            break;
        steps.push_back(std::move(step));
        if (steps.back().outcome == EOutcome::Error)
            break;
    }
    return steps;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    static const std::uint32_t kVersions[] = {0, 299, 375, 376, 412, kFullProtocolVersion};
    SPlan plan;
    plan.version = kVersions[provider.ConsumeIntegral<std::uint8_t>() % (sizeof kVersions / sizeof kVersions[0])];
    const unsigned kindCount = provider.ConsumeIntegralInRange<unsigned>(1, 6);
    for (unsigned i = 0; i < kindCount; ++i)
        plan.kinds.push_back(provider.ConsumeIntegral<std::uint8_t>());
    plan.chunkSeed = provider.ConsumeIntegral<std::uint32_t>();
    plan.payload = provider.ConsumeRemainingBytes<std::uint8_t>();

    const std::vector<SStep> whole = parseWhole(plan);
    FUZZ_CHECK(parseChunked(plan) == whole);
    FUZZ_CHECK(parseContinuous(plan) == whole);
    return 0;
}
