#pragma once

// The log text of a record, made from its field list (see FieldTransfer.h).
//
// Each field the text shows is "label value": the label is the style's
// separator (left out before the first piece), the field's name and the
// style's assignment, unless the field gives its own literal label; the value
// is in the kind's form unless the field names another (FieldOptions.h).
// Fields a version does not carry are shown or left out as the style says,
// unless the field's bound says otherwise.
//
// Besides fields, the list may hold parts of the log text alone, which the
// wire transfers skip:
//   t.shown(name, value, options...)  a value of the text alone, shown like a
//                                     field; value may be a callable giving it;
//   t.dumpText(text)                  literal text;
//   t.dumpPiece(fn)                   fn(CRecordText&) appends any text;
//   t.dumpSeparator(text)             the separator of the labels from here on
//                                     (a part of a record shared by several
//                                     records keeps its own).
//
// The pieces follow in list order, but for those a style's order names: they
// come first, in that order, and the rest follow in list order.

#include "base/strings/StringUtf8.h"
#include "protocol/records/FieldTransfer.h"
#include "protocol/records/RecordText.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vivor::wire {

// The frame and the label parts of a record's log text.
struct SDumpStyle
{
    const char* opening = "";
    const char* separator = ", ";
    const char* assignment = "=";
    const char* closing = " )";
    // Fields the version does not carry are shown with the value the record holds.
    bool absentShown = false;
    // Labels hold the field names; without them a label is the separator alone.
    bool namesShown = true;
    // Names of pieces shown first, in this order.
    const char* const* order = nullptr;
    std::size_t orderSize = 0;

    constexpr SDumpStyle separatedBy(const char* text) const noexcept
    {
        SDumpStyle style = *this;
        style.separator = text;
        return style;
    }
    constexpr SDumpStyle assignedBy(const char* text) const noexcept
    {
        SDumpStyle style = *this;
        style.assignment = text;
        return style;
    }
    constexpr SDumpStyle closedBy(const char* text) const noexcept
    {
        SDumpStyle style = *this;
        style.closing = text;
        return style;
    }
    constexpr SDumpStyle showingAbsentFields() const noexcept
    {
        SDumpStyle style = *this;
        style.absentShown = true;
        return style;
    }
    constexpr SDumpStyle withoutNames() const noexcept
    {
        SDumpStyle style = *this;
        style.namesShown = false;
        return style;
    }
    template <std::size_t kSize>
    constexpr SDumpStyle ordered(const char* const (&names)[kSize]) const noexcept
    {
        SDumpStyle style = *this;
        style.order = names;
        style.orderSize = kSize;
        return style;
    }
    // The same labels without opening and closing.
    constexpr SDumpStyle unframed() const noexcept
    {
        SDumpStyle style = *this;
        style.opening = "";
        style.closing = "";
        return style;
    }
};

constexpr SDumpStyle dumpStyle(const char* opening) noexcept
{
    SDumpStyle style;
    style.opening = opening;
    return style;
}

class CFieldDumper : public CFieldKinds<CFieldDumper>
{
public:
    CFieldDumper(std::uint32_t version, const SDumpStyle& style);

    std::uint32_t version() const noexcept { return m_version; }

    template <typename TValue, typename TKind, typename... TOptions>
    void field(const char* name, const TValue& value, const TKind&, const TOptions&... options)
    {
        checkFieldType<TKind, TValue>();
        if (!visible(options...))
            return;
        showValue<typename TKind::DefaultForm>(name, value, options...);
    }

    template <typename TValue, typename TKind, typename... TOptions>
    void wireOnly(const TValue&, const TKind&, const TOptions&...)
    {
    }

    // A value of the log text alone; a callable is called for it only here.
    template <typename TValue, typename... TOptions>
    void shown(const char* name, const TValue& value, const TOptions&... options)
    {
        if (!visible(options...))
            return;
        if constexpr (std::is_invocable_v<const TValue&>) {
            const auto computed = value();
            showValue<TDefaultForm<std::decay_t<decltype(computed)>>>(name, computed, options...);
        } else {
            showValue<TDefaultForm<TValue>>(name, value, options...);
        }
    }

    void dumpText(const char* text);
    void dumpSeparator(const char* separator) noexcept { m_separator = separator; }

    template <typename TFunction>
    void dumpPiece(const TFunction& function)
    {
        const std::size_t begin = m_values.str().size();
        function(m_values);
        m_pieces.push_back({nullptr, nullptr, nullptr, true, begin, m_values.str().size()});
    }

    // The whole text: opening, the pieces in order, closing.
    qal::base::CStringUtf8 take();

private:
    struct SPiece
    {
        const char* name;
        // A literal label, or nullptr for separator, name and assignment.
        const char* label;
        const char* separator;
        // Written as it is, without a label.
        bool raw;
        std::size_t begin;
        std::size_t end;
    };

    template <typename T>
    using TDefaultForm = std::conditional_t<
        std::is_same_v<T, bool>, fields::SAsDigit,
        std::conditional_t<std::is_floating_point_v<T>, fields::SAsReal,
                           std::conditional_t<std::is_integral_v<T>, fields::SAsNumber, fields::SAsText>>>;

    // A field shows when its version carries it or the text shows absent
    // fields, and no condition of its own says otherwise.
    template <typename... TOptions>
    bool visible(const TOptions&... options) const noexcept
    {
        bool condition = true;
        [[maybe_unused]] auto one = [&condition](const auto& option) {
            if constexpr (std::is_same_v<std::decay_t<decltype(option)>, fields::SDumpedIf>)
                condition = condition && option.condition;
        };
        (one(options), ...);
        return condition && (fields::carries(m_version, options...) || absentShown(options...));
    }

    template <typename... TOptions>
    bool absentShown(const TOptions&... options) const noexcept
    {
        const fields::EAbsentInDump choice = fields::absentInDump(options...);
        return choice == fields::EAbsentInDump::kStyle ? m_style.absentShown
                                                       : choice == fields::EAbsentInDump::kShown;
    }

    template <typename TDefault, typename TValue, typename... TOptions>
    void showValue(const char* name, const TValue& value, const TOptions&... options)
    {
        constexpr bool kFormGiven = (std::is_base_of_v<fields::SForm, TOptions> || ...);
        if constexpr ((std::is_same_v<TOptions, fields::SNotDumped> || ...) ||
                      (!kFormGiven && std::is_same_v<TDefault, fields::SNotDumped>)) {
            return;
        } else {
            static_assert(kFormGiven || !std::is_same_v<TDefault, fields::SNoDefaultForm>,
                          "a list or set field needs a form for the log text");
            const char* label = nullptr;
            bool raw = false;
            const std::size_t begin = m_values.str().size();
            [[maybe_unused]] auto one = [&](const auto& option) {
                using TOption = std::decay_t<decltype(option)>;
                if constexpr (std::is_same_v<TOption, fields::SLabel>) {
                    label = option.text;
                } else if constexpr (std::is_base_of_v<fields::SForm, TOption>) {
                    raw = !TOption::kLabelled;
                    option.append(m_values, value, m_version);
                }
            };
            (one(options), ...);
            if constexpr (!kFormGiven) {
                raw = !TDefault::kLabelled;
                TDefault{}.append(m_values, value, m_version);
            }
            m_pieces.push_back({name, label, m_separator, raw, begin, m_values.str().size()});
        }
    }

    void appendPiece(CRecordText& text, const SPiece& piece, bool first) const;

    std::uint32_t m_version;
    const SDumpStyle& m_style;
    const char* m_separator;
    // The values of every piece, one after another.
    CRecordText m_values;
    std::vector<SPiece> m_pieces;
};

template <typename TRecord, typename TList>
qal::base::CStringUtf8 dumpFields(const TRecord& record, std::uint32_t version, const SDumpStyle& style,
                                  const TList& list)
{
    CFieldDumper dumper(version, style);
    list(record, dumper);
    return dumper.take();
}

} // namespace Vivor::wire
