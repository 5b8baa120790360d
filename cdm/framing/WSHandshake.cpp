#include "cdm/framing/WSHandshake.h"

#include "base/codec/Base64.h"
#include "base/codec/Sha1.h"
#include "base/strings/StringUtf8.h"

#include <sstream>
#include <vector>

namespace Vivor::ws {

const char* const kWebSocketGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

namespace {

std::string asciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The parts of text between every occurrence of the separator.
std::vector<std::string> splitAt(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

} // namespace

std::string acceptKey(const std::string& key)
{
    qal::base::CSha1 sha1;
    sha1.update(key + kWebSocketGuid);
    sha1.finalize();
    std::ostringstream digest(std::ios::out | std::ios::binary);
    sha1.writeDigest(digest);
    const std::string bytes = digest.str();
    return qal::base::base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<std::uint32_t>(bytes.size()));
}

std::string requestPath(const std::string& uri)
{
    if (uri.empty())
        return "/";
    if (uri[0] == '/')
        return uri;
    return "/" + uri;
}

std::string upgradeRequest(const std::string& path, const std::string& key, const std::string& host, int port)
{
    std::string request;
    request += "GET " + path + " HTTP/1.1\r\n";
    request += "Upgrade: Websocket\r\n";
    request += "Connection: Upgrade\r\n";
    request += "Sec-Websocket-Version: 13\r\n";
    request += "Sec-Websocket-Key: " + key + "\r\n";
    request += "Accept: */*\r\n";
    request += "Host: " + host + ":" + std::to_string(port) + "\r\n";
    request += "User-Agent: unknown/1.0\r\n";
    request += "\r\n";
    return request;
}

std::string findAcceptHeader(const std::string& headerBlock)
{
    static const std::string kName = asciiLower("Sec-Websocket-Accept");
    for (const std::string& line : splitAt(headerBlock, "\r\n")) {
        const std::vector<std::string> parts = splitAt(line, ": ");
        if (parts.size() == 2 && asciiLower(parts[0]) == kName)
            return parts[1];
    }
    return {};
}

std::size_t completeUtf8Prefix(const char* bytes, std::size_t size)
{
    // Look back over at most three continuation bytes for the last lead byte.
    std::size_t lead = size;
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) != 0x80) {
            lead = size - back;
            break;
        }
    }
    if (lead == size)
        return size;
    const int length = qal::base::CStringUtf8::sequenceLength(static_cast<unsigned char>(bytes[lead]));
    if (length > 1 && lead + static_cast<std::size_t>(length) > size)
        return lead;
    return size;
}

} // namespace Vivor::ws
