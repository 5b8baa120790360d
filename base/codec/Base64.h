#pragma once

// Base64 text of binary data with the standard alphabet of RFC 4648 (section 4).

#include <cstdint>
#include <string>
#include <string_view>

namespace qal::base {

// The alphabet used by both directions; "=" pads the last group.
inline constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each 3 bytes give 4 characters; a last group of 1 or 2 bytes gives 2 or 3
// characters and "=" up to 4. No line breaks; no bytes give an empty text.
std::string base64Encode(const unsigned char* bytes, std::uint32_t length);

// Decodes up to the first "=" or the first character outside the alphabet and
// ignores the rest without reporting it. A last group of 2 or 3 characters
// gives 1 or 2 bytes; a single leftover character gives nothing.
std::string base64Decode(const std::string& text);

} // namespace qal::base
