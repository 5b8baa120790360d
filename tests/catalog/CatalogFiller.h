#pragma once

// Fills the fields of a message that take part at a protocol version with
// values other than their starting values, by field kind: plain values and
// lists of plain values get values of their own; lists of records and seats
// get two elements and single records their members, read from an all-zero
// wire form at the same version; a nested message gets a filled "Result".

#include "CatalogFieldKinds.h"
#include "CatalogFixture.h"

#include "base/strings/StringUtf8.h"
#include "protocol/cards/CardsSet.h"
#include "protocol/fields/SelfHolder.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/MessageHolder.h"
#include "protocol/serialization/ListElementSerializer.h"
#include "protocol/serialization/Serializer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace catalog_test {

template <typename T>
using TPlainList = Vivor::CVecHolder<T, Vivor::CListSpecificSerializer<T>>;
using TStringList = Vivor::CVecHolder<qal::base::CStringUtf8, Vivor::CSerializer<qal::base::CStringUtf8>>;

// A value that differs from the holder's current one.
template <typename T>
void setOther(Vivor::CVHolder<T>& holder, T value, T alternative)
{
    holder.setValue(holder.value() == value ? alternative : value);
}

// Reads the holder from a zero-filled wire form at the version; a list is
// given the element count 2 first. Returns false when the read failed.
inline bool fillFromZeros(Vivor::CHolder& holder, std::uint32_t version, bool isList)
{
    std::vector<std::uint8_t> bytes(4096, 0);
    if (isList)
        bytes[0] = 2;
    Vivor::CBinaryInStream in(bytes.data(), bytes.size(), version);
    holder.read(in);
    return !in.failed();
}

inline void fillMessage(Vivor::CMessage& message, std::uint32_t version)
{
    using namespace Vivor;
    using qal::base::CStringUtf8;
    for (std::size_t i = 0; i < message.holderCount(); ++i) {
        CHolder& holder = message.holderAt(i);
        if (!holder.isPresentFor(version))
            continue;
        const std::string name = message.definition().field(i).name();
        const int n = static_cast<int>(i);

        if (auto* h = dynamic_cast<CAsHolder<bool, char>*>(&holder)) {
            h->setValue(!h->value());
        } else if (auto* h = dynamic_cast<CAsHolder<int, char>*>(&holder)) {
            setOther(*h, 90 + n % 30, -100);
        } else if (auto* h = dynamic_cast<CVHolder<unsigned int>*>(&holder)) {
            setOther(*h, 0xC0FFEE00u + static_cast<unsigned>(n), 1u);
        } else if (auto* h = dynamic_cast<CVHolder<int>*>(&holder)) {
            setOther(*h, -123456 - n, 1);
        } else if (auto* h = dynamic_cast<CVHolder<long long>*>(&holder)) {
            // Each size of the compact amount form in turn.
            const long long amounts[] = {7, -300, 100000, -(1LL << 40)};
            setOther(*h, amounts[n % 4], 1LL);
        } else if (auto* h = dynamic_cast<CVHolder<double>*>(&holder)) {
            setOther(*h, 1234.5 + n, -0.25);
        } else if (auto* h = dynamic_cast<CVHolder<CStringUtf8>*>(&holder)) {
            h->setValue(CStringUtf8(("v\xC3\xA9-" + name).c_str()));
        } else if (auto* h = dynamic_cast<TPlainList<unsigned int>*>(&holder)) {
            h->addValue(1);
            h->addValue(0xFFFFFFFFu);
        } else if (auto* h = dynamic_cast<TPlainList<int>*>(&holder)) {
            h->addValue(-1);
            h->addValue(7);
        } else if (auto* h = dynamic_cast<TPlainList<long long>*>(&holder)) {
            h->addValue(-5);
            h->addValue(1LL << 40);
        } else if (auto* h = dynamic_cast<TPlainList<double>*>(&holder)) {
            h->addValue(0.25);
            h->addValue(-2.5);
        } else if (auto* h = dynamic_cast<TStringList*>(&holder)) {
            h->addValue("first");
            h->addValue(CStringUtf8("\xCE\xA9mega"));
        } else if (auto* h = dynamic_cast<CSelfHolder<CCardsSet>*>(&holder)) {
            h->setValue(CCardsSet(CCardsSet::TCards{0, 12, 51}));
        } else if (auto* h = dynamic_cast<CMessageHolder*>(&holder)) {
            const auto nested = catalogFactory().createInstance(1);
            fillMessage(*nested, version);
            h->setValue(nested);
        } else {
            // Records, lists of records and the list of seats.
            const std::string kind = fieldKindOf(message.definition().field(i)).notation;
            const bool isList = kind == "list<R>" || kind == "list<CClientSeat>";
            EXPECT_TRUE(isList || kind == "R") << message.name().c_str() << "." << name << " " << kind;
            EXPECT_TRUE(fillFromZeros(holder, version, isList)) << message.name().c_str() << "." << name;
        }
    }
}

} // namespace catalog_test
