#include "catalog/CatalogBuilder.h"

#include "base/errors/Exception.h"
#include "catalog/CatalogRecords.h"
#include "catalog/FieldKindMakers.h"
#include "protocol/fields/PasswordListFields.h"
#include "protocol/messages/MessageDefinition.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/serialization/ListElementSerializer.h"
#include "protocol/serialization/Serializer.h"

#include <vector>

namespace Vivor {

namespace catalog {

namespace detail {

void requireNoDefault(const CFieldSpec& spec)
{
    if (spec.hasDefault()) {
        qal::base::CStringUtf8 text("A starting value given to a field kind that has none: ");
        text += spec.name();
        throw qal::base::ELogicError(text);
    }
}

} // namespace detail

using qal::base::CStringUtf8;

CFieldSpec u32(const char* name) noexcept { return {name, &detail::makeValueField<unsigned int>}; }
CFieldSpec i32(const char* name) noexcept { return {name, &detail::makeValueField<int>}; }
CFieldSpec i64(const char* name) noexcept { return {name, &detail::makeValueField<long long>}; }
CFieldSpec dbl(const char* name) noexcept { return {name, &detail::makeValueField<double>}; }
CFieldSpec str(const char* name) noexcept { return {name, &detail::makeValueField<CStringUtf8>}; }
CFieldSpec bool8(const char* name) noexcept { return {name, &detail::makeOneByteField<bool>}; }
CFieldSpec int8(const char* name) noexcept { return {name, &detail::makeOneByteField<int>}; }
CFieldSpec pwd(const char* name) noexcept { return {name, &detail::makeField<CPasswordStringDescriptor>}; }
CFieldSpec cards(const char* name) noexcept { return {name, &detail::makeField<CCardsSetDescriptor>}; }
CFieldSpec msg(const char* name) noexcept { return {name, &detail::makeField<CMessageWrapperDescriptor>}; }

CFieldSpec u32List(const char* name) noexcept
{
    using TDescriptor = CSimpleVectorFieldDescriptor<unsigned int, CListSpecificSerializer<unsigned int>>;
    return {name, &detail::makeField<TDescriptor>};
}

CFieldSpec i32List(const char* name) noexcept
{
    return {name, &detail::makeField<CSimpleVectorFieldDescriptor<int, CListSpecificSerializer<int>>>};
}

CFieldSpec i64List(const char* name) noexcept
{
    return {name, &detail::makeField<CSimpleVectorFieldDescriptor<long long, CListSpecificSerializer<long long>>>};
}

CFieldSpec dblList(const char* name) noexcept
{
    return {name, &detail::makeField<CSimpleVectorFieldDescriptor<double, CListSpecificSerializer<double>>>};
}

CFieldSpec strList(const char* name) noexcept
{
    return {name, &detail::makeField<CSimpleVectorFieldDescriptor<CStringUtf8, CSerializer<CStringUtf8>>>};
}

CFieldSpec pwdList(const char* name) noexcept { return {name, &detail::makeField<CPasswordStringListDescriptor>}; }

CFieldSpec seatList(const char* name) noexcept
{
    return {name, &detail::makeField<CSimpleVectorFieldDescriptor<CClientSeat, CSerializerAsNonObject>>};
}

} // namespace catalog

void CCatalogBuilder::add(int typeId, const char* name)
{
    m_factory.registerType(std::make_unique<CMessageDefinition>(typeId, name));
}

void CCatalogBuilder::add(int typeId, const char* name, std::initializer_list<catalog::CFieldSpec> fields)
{
    m_factory.registerType(build(typeId, name, fields));
}

void CCatalogBuilder::addClientMade(int typeId, const char* name, std::initializer_list<catalog::CFieldSpec> fields)
{
    std::unique_ptr<CMessageDefinition> definition = build(typeId, name, fields);
    definition->setClientMade(true);
    m_factory.registerType(std::move(definition));
}

std::unique_ptr<CMessageDefinition> CCatalogBuilder::build(int typeId, const char* name,
                                                           std::initializer_list<catalog::CFieldSpec> fields)
{
    // The descriptors stay owned here until the definition has taken them all,
    // so that a failure on the way frees every one of them exactly once.
    std::vector<std::unique_ptr<CFieldDescriptor>> owned;
    owned.reserve(fields.size());
    for (const catalog::CFieldSpec& field : fields)
        owned.push_back(field.makeDescriptor());

    std::vector<CFieldDescriptor*> descriptors;
    descriptors.reserve(owned.size());
    for (const auto& descriptor : owned)
        descriptors.push_back(descriptor.get());

    auto definition = std::make_unique<CMessageDefinition>(typeId, name, descriptors.size(), descriptors.data());
    for (auto& descriptor : owned)
        descriptor.release();
    return definition;
}

} // namespace Vivor
