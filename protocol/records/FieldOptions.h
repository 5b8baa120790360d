#pragma once

// The options a field of a record's field list may carry after its value (see
// FieldTransfer.h): when the field travels, and how the log text shows it.
//
//     t.u32("minPlrs", r.minPlrs, since(v::kMinPlayers, 2u));
//     t.charCode("MT", r.MT, asKey(converters::kMoneyType), label(" MT="));
//
// The wire transfers look only at the version bounds; the log text looks at
// the bounds, the form and the label. Options cost nothing on the wire path:
// they are small constants the compiler folds away.

#include "base/strings/StringUtf8.h"
#include "protocol/records/RecordText.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Vivor::fields {

// ---------------------------------------------------------------------------
// Version bounds

// A field a read leaves as it is when the version does not carry it.
struct SKeep
{
};

// A field a read sets to its type's zero value when the version does not carry it.
struct SZero
{
};

// Whether the log text shows a field the version does not carry.
enum class EAbsentInDump
{
    // As the record's dump style says.
    kStyle,
    kShown,
    kHidden,
};

// Above every 32-bit protocol version.
constexpr std::uint64_t kNoUpperBound = std::uint64_t(1) << 32;

// The field travels at versions from `since` up to (not including) `before`;
// at other versions a read gives it `absent` (a value, SZero or SKeep).
template <typename TAbsent = SZero>
struct SGate
{
    std::uint32_t since = 0;
    // Past every version when there is no upper bound.
    std::uint64_t before = kNoUpperBound;
    TAbsent absent{};
    EAbsentInDump dump = EAbsentInDump::kStyle;
    // False where the record's own state (an earlier field) leaves the field out.
    bool present = true;

    constexpr bool carries(std::uint32_t version) const noexcept
    {
        return present && version >= since && version < before;
    }

    constexpr SGate until(std::uint32_t bound) const noexcept
    {
        SGate gate = *this;
        gate.before = bound;
        return gate;
    }
    // A read of an older version leaves the field as it was.
    constexpr SGate<SKeep> keep() const noexcept { return {since, before, SKeep{}, dump, present}; }
    // Shown in the log text also at versions that do not carry it.
    constexpr SGate dumpedAlways() const noexcept
    {
        SGate gate = *this;
        gate.dump = EAbsentInDump::kShown;
        return gate;
    }
    // Shown in the log text only at versions that carry it.
    constexpr SGate dumpedWhenSent() const noexcept
    {
        SGate gate = *this;
        gate.dump = EAbsentInDump::kHidden;
        return gate;
    }
};

// From a version on.
constexpr SGate<> since(std::uint32_t version) noexcept
{
    return {version};
}

// From a version on; older versions read as `absent`.
template <typename TValue>
constexpr SGate<TValue> since(std::uint32_t version, TValue absent)
{
    // Options are built on every transfer, so the value of a missing field is
    // a plain constant (a text as its literal): no write, size or log text
    // builds a value only a read of an old version uses.
    static_assert(std::is_trivially_copyable_v<TValue>, "the value of a missing field is a plain constant");
    return {version, kNoUpperBound, absent};
}

// Below a version only.
constexpr SGate<> before(std::uint32_t version) noexcept
{
    return {0, version};
}

// Only when the condition holds, as an earlier field decides; otherwise a read
// leaves the field as it was.
constexpr SGate<SKeep> onlyIf(bool condition) noexcept
{
    return {0, kNoUpperBound, SKeep{}, EAbsentInDump::kStyle, condition};
}

template <typename T>
struct TIsGate : std::false_type
{
};
template <typename TAbsent>
struct TIsGate<SGate<TAbsent>> : std::true_type
{
};

// True when every bound among the options lets the version through.
template <typename... TOptions>
constexpr bool carries(std::uint32_t version, const TOptions&... options) noexcept
{
    [[maybe_unused]] auto one = [version](const auto& option) {
        if constexpr (TIsGate<std::decay_t<decltype(option)>>::value)
            return option.carries(version);
        else
            return true;
    };
    return (one(options) && ...);
}

// What a read gives a field its version does not carry.
template <typename TField, typename... TOptions>
void giveAbsentValue(TField& field, const TOptions&... options)
{
    [[maybe_unused]] auto one = [&field](const auto& option) {
        using TOption = std::decay_t<decltype(option)>;
        if constexpr (TIsGate<TOption>::value) {
            using TAbsent = std::decay_t<decltype(option.absent)>;
            if constexpr (std::is_same_v<TAbsent, SZero>)
                field = TField{};
            else if constexpr (!std::is_same_v<TAbsent, SKeep>)
                field = static_cast<TField>(option.absent);
        }
    };
    (one(options), ...);
}

// The log text's choice for a field the version does not carry, or kStyle.
template <typename... TOptions>
constexpr EAbsentInDump absentInDump(const TOptions&... options) noexcept
{
    EAbsentInDump choice = EAbsentInDump::kStyle;
    [[maybe_unused]] auto one = [&choice](const auto& option) {
        if constexpr (TIsGate<std::decay_t<decltype(option)>>::value) {
            if (option.dump != EAbsentInDump::kStyle)
                choice = option.dump;
        }
    };
    (one(options), ...);
    return choice;
}

// ---------------------------------------------------------------------------
// Log text: forms of a value

// Forms append the value, without a label, to the text. A form marked
// unlabelled writes its own text in place of "label value".
struct SForm
{
    static constexpr bool kLabelled = true;
};

// Integers in decimal.
struct SAsNumber : SForm
{
    template <typename T>
    void append(CRecordText& text, const T& value, std::uint32_t) const
    {
        text.number("", value);
    }
};

// A character code's byte as an unsigned number: 'X' shows as 88.
struct SAsByte : SForm
{
    template <typename T>
    void append(CRecordText& text, const T& value, std::uint32_t) const
    {
        text.number("", static_cast<unsigned char>(value));
    }
};

struct SAsText : SForm
{
    void append(CRecordText& text, const qal::base::CStringUtf8& value, std::uint32_t) const { text.text("", value); }
};

// "1" or "0".
struct SAsDigit : SForm
{
    void append(CRecordText& text, bool value, std::uint32_t) const { text.digit("", value); }
};

struct SAsYesNo : SForm
{
    void append(CRecordText& text, bool value, std::uint32_t) const { text.yesNo("", value); }
};

struct SAsTrueFalse : SForm
{
    void append(CRecordText& text, bool value, std::uint32_t) const { text.trueFalse("", value); }
};

// The character itself ("\0" for 0, the number from 0x80 on).
struct SAsChar : SForm
{
    template <typename T>
    void append(CRecordText& text, const T& value, std::uint32_t) const
    {
        text.charCode("", static_cast<std::int32_t>(value));
    }
};

// The key of the code in a value-text converter; a one-character code held in
// a char counts as its unsigned byte.
struct SAsKey : SForm
{
    const char* converter;

    template <typename T>
    void append(CRecordText& text, const T& value, std::uint32_t) const
    {
        if constexpr (std::is_same_v<T, char>)
            text.valueKey("", converter, static_cast<unsigned char>(value));
        else
            text.valueKey("", converter, static_cast<std::int32_t>(value));
    }
};

struct SAsReal : SForm
{
    void append(CRecordText& text, double value, std::uint32_t) const { text.real("", value); }
};

// An amount as log texts show money in the money type (-1: none).
struct SAsFunds : SForm
{
    std::int32_t moneyType;

    void append(CRecordText& text, long long value, std::uint32_t) const { text.funds("", value, moneyType); }
};

// A nested record's own log text.
struct SAsRecord : SForm
{
    template <typename T>
    void append(CRecordText& text, const T& value, std::uint32_t version) const
    {
        text.raw(value.dump(version));
    }
};

// A base class's own log text, written as it is in place of "label value".
template <typename TBase>
struct SAsBase : SForm
{
    static constexpr bool kLabelled = false;

    void append(CRecordText& text, const TBase& record, std::uint32_t version) const
    {
        text.raw(record.TBase::dump(version));
    }
};

// The attribute bag's own log text: "[" the attributes "]".
struct SAsAttributes : SForm
{
    template <typename T>
    void append(CRecordText& text, const T& bag, std::uint32_t version) const
    {
        text.raw(bag.dumpAttributes(version));
    }
};

// A balance list's entry count and its lines (see balanceListDump).
struct SAsBalances : SForm
{
    template <typename T>
    void append(CRecordText& text, const T& list, std::uint32_t) const
    {
        text.raw(balanceListDump("", list));
    }
};

// Any other form: the function appends the value, fn(text, value) or, for
// values with nested records, fn(text, value, version).
template <typename TFunction>
struct SDumpedAs : SForm
{
    TFunction function;

    template <typename T>
    void append(CRecordText& text, const T& value, std::uint32_t version) const
    {
        if constexpr (std::is_invocable_v<const TFunction&, CRecordText&, const T&, std::uint32_t>)
            function(text, value, version);
        else
            function(text, value);
    }
};

// The function writes the whole piece in place of "label value", with the
// arguments of SDumpedAs.
template <typename TFunction>
struct SDumpedRaw : SDumpedAs<TFunction>
{
    static constexpr bool kLabelled = false;
};

// The field travels but the log text leaves it out.
struct SNotDumped : SForm
{
};

// Lists and sets have no form of their own: their fields must give one.
struct SNoDefaultForm
{
};

inline constexpr SAsByte asByte{};
inline constexpr SAsYesNo asYesNo{};
inline constexpr SAsTrueFalse asTrueFalse{};
inline constexpr SAsChar asChar{};
inline constexpr SNotDumped notDumped{};

constexpr SAsKey asKey(const char* converter) noexcept
{
    return SAsKey{{}, converter};
}

constexpr SAsFunds asFunds(std::int32_t moneyType) noexcept
{
    return SAsFunds{{}, moneyType};
}

template <typename TFunction>
SDumpedAs<TFunction> dumpedAs(TFunction function)
{
    return SDumpedAs<TFunction>{{}, std::move(function)};
}

template <typename TFunction>
SDumpedRaw<TFunction> dumpedRaw(TFunction function)
{
    return SDumpedRaw<TFunction>{{{}, std::move(function)}};
}

// ---------------------------------------------------------------------------
// Log text: whether a field shows

// The log text shows the field only when the condition holds, as the record's
// state decides (for instance a short form of an unchanged record).
struct SDumpedIf
{
    bool condition;
};

constexpr SDumpedIf dumpedIf(bool condition) noexcept
{
    return SDumpedIf{condition};
}

// ---------------------------------------------------------------------------
// Log text: the label

// The literal text before the value, in place of separator, name and "=".
struct SLabel
{
    const char* text;
};

constexpr SLabel label(const char* text) noexcept
{
    return SLabel{text};
}

} // namespace Vivor::fields
