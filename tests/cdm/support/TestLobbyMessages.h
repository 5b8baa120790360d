#pragma once

// Messages and frames of the lobby protocol for the data model's tests: a
// frame is a 4-byte little-endian length followed by the message as the
// catalog writes it (type, message id, fields) at a protocol version.

#include "base/strings/StringUtf8.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Vivor::cdm::test {

// The version both sides use until "ServerVersion" names another.
constexpr std::uint32_t kInitialProtocolVersion = 412;
// Longer frames are refused.
constexpr std::uint32_t kMaxFrameLength = 0x400000;

// One frame as the lobby protocol carries it: length, then the message.
inline std::string encodeFrame(const CMessage& message, std::uint32_t version)
{
    std::ostringstream body;
    {
        CBinaryOutStream out(body, version);
        message.write(out);
        if (out.failed())
            throw std::runtime_error("test lobby server: message does not serialize");
    }
    const std::string bytes = body.str();
    const auto length = static_cast<std::uint32_t>(bytes.size());
    std::string frame(4, '\0');
    for (int i = 0; i < 4; ++i)
        frame[static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return frame + bytes;
}

inline std::shared_ptr<CMessage> makeMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

// The value of a plain field (CVHolder<T>: unsigned int, int, long long,
// double, CStringUtf8; one-byte ints and bools are read as int and bool).
template <typename T>
T fieldValue(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<T>>(name)->value();
}

template <typename T>
void setField(CMessage& message, const char* name, T value)
{
    message.getHolder<CVHolder<T>>(name)->setValue(std::move(value));
}

inline std::shared_ptr<CMessage> makeServerVersion(std::uint32_t protocolVersion)
{
    auto message = makeMessage(669);
    setField<qal::base::CStringUtf8>(*message, "version", "test-lobby");
    setField<unsigned int>(*message, "protocolVersion", protocolVersion);
    return message;
}

inline std::shared_ptr<CMessage> makeResult(std::uint32_t srcMsgId, int resultCode = 0)
{
    auto message = makeMessage(1);
    setField<unsigned int>(*message, "srcMsgId", srcMsgId);
    setField<int>(*message, "resultCode", resultCode);
    return message;
}

// The message of one whole frame (length field included) read at the
// version; null when the frame is incomplete, longer than its length says,
// or its body does not read.
inline std::shared_ptr<CMessage> decodeFrame(const std::string& frame, std::uint32_t version)
{
    if (frame.size() < 4)
        return nullptr;
    std::uint32_t length = 0;
    std::memcpy(&length, frame.data(), 4);
    if (length == 0 || length != frame.size() - 4)
        return nullptr;
    CBinaryInStream in(frame.data() + 4, length, version);
    auto message = CMessageFactory::instance().readMessage(in);
    return in.failed() ? nullptr : message;
}

// The length of the first whole frame at the start of the bytes, 0 while it
// is incomplete.
inline std::size_t completeFrameLength(const std::string& bytes)
{
    if (bytes.size() < 4)
        return 0;
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data(), 4);
    return bytes.size() >= 4 + static_cast<std::size_t>(length) ? 4 + static_cast<std::size_t>(length) : 0;
}

} // namespace Vivor::cdm::test
