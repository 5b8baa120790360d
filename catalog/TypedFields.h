#pragma once

// Reading and writing message fields through the typed constants of
// catalog/MessageTypes.h:
//
//   std::shared_ptr<CMessage> request = msg::create<msg::SelectTable>();
//   msg::set(*request, msg::SelectTable::tableId, tableId);
//   const CTableInfo& info = msg::get(*reply, msg::GoToTable::info);
//
// A misspelt type or field does not compile, and the value type comes from
// the field's holder class, so a value of another kind neither goes in nor
// comes out. Each access checks once that the message is of the field's type
// (another type throws qal::base::ELogicError) and then takes the holder by
// its position, without a name lookup or a dynamic cast.

#include "catalog/MessageField.h"
#include "catalog/MessageTypes.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vivor::msg {

namespace detail {

template <typename M>
void requireType(const CMessage& message, const char* fieldName)
{
    if (message.typeId() != M::kType)
        throwWrongMessageType(message, M::kName, M::kType, fieldName);
}

template <typename H, typename = void>
struct CIsList : std::false_type
{
};
template <typename H>
struct CIsList<H, std::void_t<decltype(std::declval<const H&>().values())>> : std::true_type
{
};

// What a value field holds, and the element of a list field.
template <typename H>
using TValue = std::decay_t<decltype(std::declval<const H&>().value())>;
template <typename H>
using TElement = typename std::decay_t<decltype(std::declval<const H&>().values())>::value_type;

} // namespace detail

// A new message of type M with the next message id.
template <typename M>
std::shared_ptr<CMessage> create()
{
    return CMessageFactory::instance().createInstance(M::kType);
}

// True when the message is of type M.
template <typename M>
bool is(const CMessage& message) noexcept
{
    return message.typeId() == M::kType;
}

// The holder of the field in the message.
template <typename M, typename H>
H& holder(CMessage& message, const CField<M, H>& field)
{
    detail::requireType<M>(message, field.name);
    return static_cast<H&>(message.holderAt(field.index));
}

template <typename M, typename H>
const H& holder(const CMessage& message, const CField<M, H>& field)
{
    detail::requireType<M>(message, field.name);
    return static_cast<const H&>(message.holderAt(field.index));
}

// The field's value, set or not: a plain value or a record by const
// reference, a list as its const std::vector, a carried message as its pointer.
// A reference stays valid while the message lives.
template <typename M, typename H>
decltype(auto) get(const CMessage& message, const CField<M, H>& field)
{
    const H& fieldHolder = holder(message, field);
    if constexpr (detail::CIsList<H>::value)
        return fieldHolder.values();
    else
        return fieldHolder.value();
}

// Fills a value, record or message field for sending.
template <typename M, typename H, typename V>
void set(CMessage& message, const CField<M, H>& field, V&& value)
{
    static_assert(!detail::CIsList<H>::value, "msg::set: a list field takes its elements with msg::append");
    if constexpr (!detail::CIsList<H>::value) {
        static_assert(std::is_convertible_v<V&&, detail::TValue<H>>,
                      "msg::set: the value does not convert to the field's type");
        if constexpr (std::is_convertible_v<V&&, detail::TValue<H>>)
            holder(message, field).setValue(detail::TValue<H>(std::forward<V>(value)));
    }
}

// Appends one element to a list field; a full list (10,000 elements) throws
// qal::base::EVectorMaxSizeExceed and stays as it was.
template <typename M, typename H>
void append(CMessage& message, const CField<M, H>& field, const detail::TElement<H>& element)
{
    holder(message, field).addValue(element);
}

// Appends the elements in the order given, as one append each; each element
// converts to the list's element type.
template <typename M, typename H, typename T>
void append(CMessage& message, const CField<M, H>& field, const std::vector<T>& elements)
{
    static_assert(std::is_convertible_v<const T&, detail::TElement<H>>,
                  "msg::append: the elements do not convert to the list's element type");
    H& list = holder(message, field);
    for (const T& element : elements)
        list.addValue(static_cast<detail::TElement<H>>(element));
}

} // namespace Vivor::msg
