#pragma once

// The client side of the WebSocket opening handshake (RFC 6455, section 4):
// the upgrade request, the accept key the server must answer with, and the
// reading of the server's response headers.

#include <cstdint>
#include <string>

namespace Vivor::ws {

// The GUID that RFC 6455 appends to the key before hashing.
extern const char* const kWebSocketGuid;

// Base64 of the SHA-1 over the key's bytes followed by the GUID (28 characters).
std::string acceptKey(const std::string& key);

// The request path: "/" for an empty uri, the uri when it starts with "/",
// else "/" in front of it.
std::string requestPath(const std::string& uri);

// The upgrade request, every line ending in CR LF, with the empty line at the end.
std::string upgradeRequest(const std::string& path, const std::string& key, const std::string& host, int port);

// The value of the first "Sec-Websocket-Accept" header of a response header
// block (name compared without regard to ASCII case; a line is a header only
// when ": " splits it into exactly two parts); empty when there is none. The
// status line is not examined.
std::string findAcceptHeader(const std::string& headerBlock);

// The length of the bytes up to the end of a possibly incomplete last UTF-8
// sequence: a response read in pieces may end in the middle of a character.
std::size_t completeUtf8Prefix(const char* bytes, std::size_t size);

} // namespace Vivor::ws
