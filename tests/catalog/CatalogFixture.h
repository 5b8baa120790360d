#pragma once

// One factory filled with the whole catalog, shared by the catalog tests, and
// small helpers that look at messages made from it.

#include "catalog/Catalog.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace catalog_test {

inline const Vivor::CMessageFactory& catalogFactory()
{
    static const std::unique_ptr<Vivor::CMessageFactory> factory = [] {
        auto filled = std::make_unique<Vivor::CMessageFactory>();
        Vivor::registerCatalog(*filled);
        return filled;
    }();
    return *factory;
}

inline std::shared_ptr<Vivor::CMessage> makeMessage(int typeId)
{
    return catalogFactory().createInstance(typeId);
}

// The names of the fields that take part at a protocol version, in wire order.
inline std::vector<std::string> presentFields(const Vivor::CMessage& message, std::uint32_t version)
{
    std::vector<std::string> names;
    const Vivor::CMessageDefinition& definition = message.definition();
    for (std::size_t i = 0; i < message.holderCount(); ++i) {
        if (message.holderAt(i).isPresentFor(version))
            names.emplace_back(definition.field(i).name());
    }
    return names;
}

// The bytes of a message written at a protocol version.
inline std::string wireBytes(const Vivor::CMessage& message, std::uint32_t version)
{
    std::ostringstream bytes;
    {
        Vivor::CBinaryOutStream out(bytes, version);
        message.write(out);
    }
    return bytes.str();
}

// A message read back from bytes that begin with its type id.
inline std::shared_ptr<Vivor::CMessage> readBack(const std::string& bytes, std::uint32_t version)
{
    Vivor::CBinaryInStream in(bytes.data(), bytes.size(), version);
    std::shared_ptr<Vivor::CMessage> message = catalogFactory().readMessage(in);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.bytesRead(), bytes.size());
    return message;
}

} // namespace catalog_test
