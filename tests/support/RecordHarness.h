#pragma once

// A table-driven sweep of a record's version gates. For every gate V of a
// record it checks the versions V-1, V and the full version 0xFFFFFFFF:
//   - serializedSize(version) equals the number of bytes write produces;
//   - reading those bytes back consumes all of them without failing, and the
//     record read writes exactly the same bytes again;
//   - at the full version, records with operator== compare equal to the source;
//   - the gate changes the wire form (the bytes at V-1 and V differ), so a
//     filled record must hold a non-default value in every gated field;
//   - an input cut short is detected: the read throws a qal::base::EException
//     or leaves the stream failed.
//
// Use: build one SRecordSweep per record with makeRecordSweep<TRecord>(name,
// fill, gates) and run sweepVersionGates on it, for instance from a TEST_P over
// a table of sweeps.

#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/serialization/Serializable.h"
#include "protocol/streams/BinaryStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace testsupport {

using TRecordFactory = std::function<std::unique_ptr<Vivor::ISerializable>()>;
using TRecordEquality = std::function<bool(const Vivor::ISerializable&, const Vivor::ISerializable&)>;

struct SRecordSweep
{
    std::string name;
    // The record under test, with every gated field away from its default.
    TRecordFactory filled;
    // The record the bytes are read into (a default one unless given).
    TRecordFactory blank;
    // The version bounds of the record's gates ("present from V" or "below V").
    std::vector<std::uint32_t> gates;
    // Set when the record type has operator==.
    TRecordEquality equal;
    // Gates at which the bytes at V-1 and V may be the same (for instance a
    // field whose width changes but whose value fits either form).
    std::vector<std::uint32_t> gatesWithoutByteChange;
};

inline std::ostream& operator<<(std::ostream& os, const SRecordSweep& sweep)
{
    return os << sweep.name;
}

template <typename T, typename = void>
struct THasEquality : std::false_type
{
};

template <typename T>
struct THasEquality<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type
{
};

// A sweep of TRecord: fill(record) sets the fields of a default record.
template <typename TRecord, typename TFill>
SRecordSweep makeRecordSweep(std::string name, TFill fill, std::vector<std::uint32_t> gates)
{
    SRecordSweep sweep;
    sweep.name = std::move(name);
    sweep.filled = [fill]() -> std::unique_ptr<Vivor::ISerializable> {
        auto record = std::make_unique<TRecord>();
        fill(*record);
        return record;
    };
    sweep.blank = []() -> std::unique_ptr<Vivor::ISerializable> { return std::make_unique<TRecord>(); };
    sweep.gates = std::move(gates);
    if constexpr (THasEquality<TRecord>::value) {
        sweep.equal = [](const Vivor::ISerializable& a, const Vivor::ISerializable& b) {
            return static_cast<bool>(dynamic_cast<const TRecord&>(a) == dynamic_cast<const TRecord&>(b));
        };
    }
    return sweep;
}

inline TBytes recordBytes(const Vivor::ISerializable& record, std::uint32_t version)
{
    return writtenBytes(version, [&](Vivor::CBinaryOutStream& out) { record.write(out); });
}

// Reads the bytes into the record; true when the read consumed them all and
// neither threw nor failed.
inline ::testing::AssertionResult readsCompletely(Vivor::ISerializable& record, const TBytes& bytes,
                                                  std::uint32_t version)
{
    CWireInput input(bytes, version);
    try {
        record.read(input.in());
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "read threw: " << e.what();
    }
    if (input.failed())
        return ::testing::AssertionFailure() << "the stream failed after " << input.bytesRead() << " of "
                                             << bytes.size() << " bytes";
    if (input.bytesRead() != bytes.size())
        return ::testing::AssertionFailure() << "read " << input.bytesRead() << " of " << bytes.size()
                                             << " bytes";
    return ::testing::AssertionSuccess();
}

// True when reading the first `length` bytes is noticed: an exception of the
// base family or a failed stream.
inline ::testing::AssertionResult truncationDetected(const SRecordSweep& sweep, const TBytes& bytes,
                                                     std::size_t length, std::uint32_t version)
{
    const TBytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    CWireInput input(cut, version);
    std::unique_ptr<Vivor::ISerializable> target = sweep.blank();
    try {
        target->read(input.in());
    } catch (const qal::base::EException&) {
        return ::testing::AssertionSuccess();
    }
    if (input.failed())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a read of " << length << " of " << bytes.size()
                                         << " bytes went unnoticed";
}

// The versions a sweep visits: V-1 and V of every gate, then the full version.
inline std::vector<std::uint32_t> sweepVersions(const std::vector<std::uint32_t>& gates)
{
    std::vector<std::uint32_t> versions;
    for (std::uint32_t gate : gates) {
        if (gate > 0)
            versions.push_back(gate - 1);
        versions.push_back(gate);
    }
    versions.push_back(Vivor::kFullProtocolVersion);
    std::sort(versions.begin(), versions.end());
    versions.erase(std::unique(versions.begin(), versions.end()), versions.end());
    return versions;
}

// Round trip, size and truncation at one version.
inline void checkRecordAtVersion(const SRecordSweep& sweep, std::uint32_t version)
{
    SCOPED_TRACE(::testing::Message() << sweep.name << " at version " << version);
    const std::unique_ptr<Vivor::ISerializable> source = sweep.filled();
    const TBytes bytes = recordBytes(*source, version);
    EXPECT_EQ(source->serializedSize(version), bytes.size());

    std::unique_ptr<Vivor::ISerializable> back = sweep.blank();
    ASSERT_TRUE(readsCompletely(*back, bytes, version));
    EXPECT_EQ(hexText(recordBytes(*back, version)), hexText(bytes)) << "the record read writes other bytes";
    if (version == Vivor::kFullProtocolVersion && sweep.equal) {
        EXPECT_TRUE(sweep.equal(*source, *back)) << "the record read differs from the source";
    }

    if (bytes.empty())
        return;
    // The last byte missing, half the bytes and none: each must be noticed.
    for (std::size_t length : {bytes.size() - 1, bytes.size() / 2, std::size_t(0)})
        EXPECT_TRUE(truncationDetected(sweep, bytes, length, version));
}

// Every cut point of the wire form at one version; for small records or for
// the full version of larger ones.
inline void checkEveryTruncation(const SRecordSweep& sweep, std::uint32_t version = Vivor::kFullProtocolVersion)
{
    SCOPED_TRACE(::testing::Message() << sweep.name << " cut at version " << version);
    const TBytes bytes = recordBytes(*sweep.filled(), version);
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_TRUE(truncationDetected(sweep, bytes, length, version));
}

// The whole sweep: every version of sweepVersions, the byte change at each
// gate, and every cut point at the full version.
inline void sweepVersionGates(const SRecordSweep& sweep)
{
    for (std::uint32_t version : sweepVersions(sweep.gates))
        checkRecordAtVersion(sweep, version);

    const std::unique_ptr<Vivor::ISerializable> source = sweep.filled();
    for (std::uint32_t gate : sweep.gates) {
        if (gate == 0 ||
            std::find(sweep.gatesWithoutByteChange.begin(), sweep.gatesWithoutByteChange.end(), gate) !=
                sweep.gatesWithoutByteChange.end())
            continue;
        SCOPED_TRACE(::testing::Message() << sweep.name << " gate " << gate);
        EXPECT_NE(hexText(recordBytes(*source, gate - 1)), hexText(recordBytes(*source, gate)))
            << "the gate does not change the wire form";
    }
    checkEveryTruncation(sweep);
}

} // namespace testsupport
