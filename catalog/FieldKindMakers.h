#pragma once

// The descriptor makers behind the field functions of CatalogBuilder.h. Only
// the files that define those functions include this; the catalog's own files
// see the declarations alone.

#include "base/strings/StringUtf8.h"
#include "catalog/CatalogBuilder.h"
#include "protocol/fields/FieldDescriptors.h"

#include <memory>
#include <type_traits>

namespace Vivor::catalog {

namespace detail {

// A starting value given to a kind that has none is a mistake in the catalog:
// throws qal::base::ELogicError.
void requireNoDefault(const CFieldSpec& spec);

template <typename T>
std::unique_ptr<CFieldDescriptor> makeValueField(const CFieldSpec& spec)
{
    if constexpr (std::is_same_v<T, qal::base::CStringUtf8>) {
        requireNoDefault(spec);
        return std::make_unique<CValueFieldDescriptor<T>>(spec.name(), spec.commentText(), spec.version(),
                                                          spec.isBeforeVersion());
    } else {
        return std::make_unique<CValueFieldDescriptor<T>>(spec.name(), spec.commentText(), spec.version(),
                                                          spec.isBeforeVersion(), static_cast<T>(spec.defaultValue()));
    }
}

template <typename W>
std::unique_ptr<CFieldDescriptor> makeOneByteField(const CFieldSpec& spec)
{
    return std::make_unique<CValueAsFieldDescriptor<W, char>>(spec.name(), spec.commentText(), spec.version(),
                                                              spec.isBeforeVersion(),
                                                              static_cast<W>(spec.defaultValue()));
}

// Every kind whose descriptor takes no starting value.
template <typename D>
std::unique_ptr<CFieldDescriptor> makeField(const CFieldSpec& spec)
{
    requireNoDefault(spec);
    return std::make_unique<D>(spec.name(), spec.commentText(), spec.version(), spec.isBeforeVersion());
}

} // namespace detail

template <typename R>
CFieldSpec rec(const char* name) noexcept
{
    return {name, &detail::makeField<CSelfFieldDescriptor<R>>};
}

template <typename R>
CFieldSpec recList(const char* name) noexcept
{
    return {name, &detail::makeField<CVectorFieldDescriptor<R>>};
}

} // namespace Vivor::catalog
