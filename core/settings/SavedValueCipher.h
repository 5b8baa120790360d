#pragma once

// The symmetric cipher of values that must not lie in the settings as
// readable text. A context is built on the stack for one operation from a
// pass text and a salt text:
//   key text   = MD5 of the pass text, 32 lower-case hexadecimal characters
//   salt       = the first 8 characters of the salt text's MD5 digest in
//                upper-case hexadecimal
//   key and IV = EVP_BytesToKey(AES-256, SHA-1, salt, key text, 10 rounds)
// and enciphers with AES-256 in CFB-128 mode. Cipher bytes have the length
// of the plain text and carry no header: the same two texts decipher them.
// A wrong text does not fail, it gives other bytes of the same length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Vivor::cc {

class CSavedValueCipher
{
public:
    // Derives key and vector. A null or empty text takes the default in force
    // (see SavedValueCipherTexts.h). False, and every later operation fails,
    // when the derivation fails.
    bool init(const char* passText, const char* saltText);
    bool isReady() const { return m_ready; }

    // The cipher bytes of the text up to its NUL; none when not ready or when
    // OpenSSL fails. The work buffer takes the size of the input, whatever it is.
    std::optional<std::string> encrypt(const char* text) const;
    // The plain bytes of the cipher bytes (the string adds the NUL after them).
    std::optional<std::string> decrypt(const char* bytes, std::size_t length) const;

private:
    std::optional<std::string> run(const unsigned char* input, std::size_t length, bool encipher) const;

    bool m_ready = false;
    std::array<unsigned char, 32> m_key{};
    std::array<unsigned char, 16> m_iv{};
    std::array<char, 32> m_keyText{};
    std::array<char, 32> m_saltText{};
    std::int32_t m_rounds = 10;
    std::int32_t m_keyTextLength = 32;
};

} // namespace Vivor::cc
