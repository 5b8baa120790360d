#include "core/settings/SavedValueCipher.h"

#include "core/settings/SavedValueCipherTexts.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace Vivor::cc {

namespace {

// The MD5 digest of the text's bytes as 32 hexadecimal characters (without a
// NUL), in lower case or upper case. False when OpenSSL fails.
bool md5Hex(const char* text, bool upperCase, std::array<char, 32>& hex)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(text, std::strlen(text), digest, &digestLength, EVP_md5(), nullptr) != 1 || digestLength != 16)
        return false;
    const char* format = upperCase ? "%02X" : "%02x";
    char pair[3];
    for (unsigned int i = 0; i < digestLength; ++i) {
        std::snprintf(pair, sizeof pair, format, digest[i]);
        hex[2 * i] = pair[0];
        hex[2 * i + 1] = pair[1];
    }
    return true;
}

struct CCipherContextFree
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

bool CSavedValueCipher::init(const char* passText, const char* saltText)
{
    m_ready = false;
    m_rounds = 10;
    const CSavedValueCipherTexts defaults = savedValueCipherTexts();
    if (passText == nullptr || *passText == '\0')
        passText = defaults.m_passText.c_str();
    if (saltText == nullptr || *saltText == '\0')
        saltText = defaults.m_saltText.c_str();

    m_key.fill(0);
    m_iv.fill(0);
    m_keyText.fill(0);
    m_saltText.fill(0);
    m_keyTextLength = static_cast<std::int32_t>(m_keyText.size());
    if (!md5Hex(passText, false, m_keyText) || !md5Hex(saltText, true, m_saltText))
        return false;

    // EVP_BytesToKey takes the first 8 bytes of the salt text as its salt.
    const int keyLength = EVP_BytesToKey(EVP_aes_256_cfb128(), EVP_sha1(),
                                         reinterpret_cast<const unsigned char*>(m_saltText.data()),
                                         reinterpret_cast<const unsigned char*>(m_keyText.data()),
                                         m_keyTextLength, m_rounds, m_key.data(), m_iv.data());
    m_ready = keyLength == static_cast<int>(m_key.size());
    return m_ready;
}

std::optional<std::string> CSavedValueCipher::encrypt(const char* text) const
{
    if (!m_ready || text == nullptr)
        return std::nullopt;
    return run(reinterpret_cast<const unsigned char*>(text), std::strlen(text), true);
}

std::optional<std::string> CSavedValueCipher::decrypt(const char* bytes, std::size_t length) const
{
    if (!m_ready || (bytes == nullptr && length != 0))
        return std::nullopt;
    return run(reinterpret_cast<const unsigned char*>(bytes), length, false);
}

std::optional<std::string> CSavedValueCipher::run(const unsigned char* input, std::size_t length,
                                                   bool encipher) const
{
    // OpenSSL counts in int; the block size is room for the final call, which
    // adds nothing in CFB mode.
    const int blockSize = EVP_CIPHER_block_size(EVP_aes_256_cfb128());
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max() - blockSize))
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CCipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context)
        return std::nullopt;
    std::vector<unsigned char> buffer(length + static_cast<std::size_t>(blockSize));
    const unsigned char empty = 0;
    if (input == nullptr)
        input = &empty;
    int written = 0;
    int finalWritten = 0;
    const bool done =
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cfb128(), nullptr, m_key.data(), m_iv.data(),
                          encipher ? 1 : 0) == 1
        && EVP_CipherUpdate(context.get(), buffer.data(), &written, input, static_cast<int>(length)) == 1
        && EVP_CipherFinal_ex(context.get(), buffer.data() + written, &finalWritten) == 1;
    if (!done)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(buffer.data()),
                       static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
}

} // namespace Vivor::cc
