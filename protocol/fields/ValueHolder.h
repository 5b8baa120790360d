#pragma once

// Holders of one plain value: 32-bit integers, 64-bit amounts, doubles and
// texts (CVHolder), a bool or an int carried in one byte (CAsHolder), and the
// password text, whose log text never shows the password (CPasswordStringHolder).

#include "base/strings/StringUtf8.h"
#include "protocol/fields/Holder.h"
#include "protocol/fields/SerializerCalls.h"
#include "protocol/serialization/SharedSerializers.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace Vivor {

template <typename T>
class CVHolder : public CHolder
{
public:
    CVHolder(std::uint32_t version, bool beforeVersion, T initialValue)
        : CHolder(version, beforeVersion), m_value(std::move(initialValue))
    {
    }

    const T& value() const noexcept { return m_value; }
    // Fills the field for sending.
    void setValue(T value)
    {
        m_value = std::move(value);
        markSet();
    }

    // An unset holder writes its starting value: the field's default.
    void write(CBinaryOutStream& out) const override
    {
        if (isPresentFor(out.version()))
            sharedSerializer<CSerializer<T>>.write(out, m_value);
    }

    // An absent field keeps its value and still counts as set.
    void read(CBinaryInStream& in) override
    {
        if (isPresentFor(in.version()))
            sharedSerializer<CSerializer<T>>.read(in, m_value);
        markSet();
    }

    std::uint64_t serializedSize(std::uint32_t version) const override
    {
        return isPresentFor(version) ? fields::valueSize<CSerializer<T>>(m_value, version) : 0;
    }

    qal::base::CStringUtf8 dump(std::uint32_t version) const override
    {
        return fields::valueDump<CSerializer<T>>(m_value, version);
    }

    bool isDefault() const override
    {
        if constexpr (std::is_same_v<T, qal::base::CStringUtf8>)
            return m_value.empty();
        else
            return m_value == T{};
    }

    std::unique_ptr<CHolder> clone() const override { return std::unique_ptr<CHolder>(new CVHolder(*this)); }

protected:
    CVHolder(const CVHolder&) = default;

    T m_value;
};

// A value held as W and carried on the wire as the narrower N: an int as its
// low byte (sign-extended on read), a bool as the byte 0 or 1.
template <typename W, typename N>
class CAsHolder : public CVHolder<W>
{
    using TWireSerializer = CAsSerializer<W, N>;

public:
    CAsHolder(std::uint32_t version, bool beforeVersion, W initialValue)
        : CVHolder<W>(version, beforeVersion, std::move(initialValue))
    {
    }

    void write(CBinaryOutStream& out) const override
    {
        if (this->isPresentFor(out.version()))
            sharedSerializer<TWireSerializer>.write(out, this->m_value);
    }

    void read(CBinaryInStream& in) override
    {
        if (this->isPresentFor(in.version()))
            sharedSerializer<TWireSerializer>.read(in, this->m_value);
        this->markSet();
    }

    std::uint64_t serializedSize(std::uint32_t version) const override
    {
        return this->isPresentFor(version) ? fields::valueSize<TWireSerializer>(this->m_value, version) : 0;
    }

    std::unique_ptr<CHolder> clone() const override { return std::unique_ptr<CHolder>(new CAsHolder(*this)); }

protected:
    CAsHolder(const CAsHolder&) = default;
};

// The log text of a secret: "***" for any non-empty text, whatever its
// length; the empty text stays empty. Neither a character nor the length of
// the secret reaches a log.
qal::base::CStringUtf8 maskPasswordForDump(const qal::base::CStringUtf8& secret);

// A text field that carries a password, an authentication text, a token or a
// code. It travels as any text; its log text is masked.
class CPasswordStringHolder : public CVHolder<qal::base::CStringUtf8>
{
public:
    CPasswordStringHolder(std::uint32_t version, bool beforeVersion);

    // maskPasswordForDump of the text.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::unique_ptr<CHolder> clone() const override;

protected:
    CPasswordStringHolder(const CPasswordStringHolder&) = default;
};

// Compiled once, in ValueHolder.cpp.
extern template class CVHolder<unsigned int>;
extern template class CVHolder<int>;
extern template class CVHolder<long long>;
extern template class CVHolder<double>;
extern template class CVHolder<qal::base::CStringUtf8>;
extern template class CVHolder<bool>;
extern template class CAsHolder<int, char>;
extern template class CAsHolder<bool, char>;

} // namespace Vivor
