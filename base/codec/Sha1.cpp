#include "base/codec/Sha1.h"

#include "base/errors/Exception.h"
#include "base/files/File.h"

#include <openssl/evp.h>

#include <istream>
#include <new>
#include <ostream>

namespace qal::base {

namespace {

constexpr std::uint32_t kInitialDigest[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
constexpr std::size_t kDigestSize = 20;
// Chunk size for stream and file reads.
constexpr std::size_t kReadChunk = 16384;

} // namespace

void CSha1::CContextDeleter::operator()(evp_md_ctx_st* context) const noexcept
{
    EVP_MD_CTX_free(context);
}

CSha1::CSha1() : m_context(EVP_MD_CTX_new())
{
    if (!m_context)
        throw std::bad_alloc();
    reset();
}

CSha1::~CSha1() = default;

void CSha1::reset()
{
    if (EVP_DigestInit_ex(m_context.get(), EVP_sha1(), nullptr) != 1)
        throw EException("CSha1: SHA-1 digest is not available");
    for (int i = 0; i < 5; ++i)
        m_digest[i] = kInitialDigest[i];
    m_finalized = false;
}

void CSha1::updateBytes(const void* bytes, std::size_t length)
{
    if (m_finalized)
        throw ELogicError("CSha1: update after finalize, reset first");
    if (length > 0 && EVP_DigestUpdate(m_context.get(), bytes, length) != 1)
        throw EException("CSha1: digest update failed");
}

void CSha1::update(const std::string& bytes)
{
    updateBytes(bytes.data(), bytes.size());
}

void CSha1::update(std::istream& stream)
{
    if (m_finalized)
        throw ELogicError("CSha1: update after finalize, reset first");
    char chunk[kReadChunk];
    // A short read sets the stream's end and fail bits; its bytes still count.
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0)
        updateBytes(chunk, static_cast<std::size_t>(stream.gcount()));
}

void CSha1::finalize()
{
    if (m_finalized)
        throw ELogicError("CSha1: finalize called twice, reset first");
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(m_context.get(), bytes, &size) != 1 || size != kDigestSize)
        throw EException("CSha1: digest finalization failed");
    for (std::size_t i = 0; i < 5; ++i) {
        m_digest[i] = (std::uint32_t{bytes[4 * i]} << 24) | (std::uint32_t{bytes[4 * i + 1]} << 16) |
                      (std::uint32_t{bytes[4 * i + 2]} << 8) | std::uint32_t{bytes[4 * i + 3]};
    }
    m_finalized = true;
}

std::string CSha1::hexDigest() const
{
    static const char kHexDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * kDigestSize);
    for (const std::uint32_t word : m_digest) {
        for (int shift = 28; shift >= 0; shift -= 4)
            text += kHexDigits[(word >> shift) & 0xF];
    }
    return text;
}

void CSha1::writeDigest(std::ostream& stream) const
{
    char bytes[kDigestSize];
    for (std::size_t i = 0; i < 5; ++i) {
        bytes[4 * i] = static_cast<char>((m_digest[i] >> 24) & 0xFF);
        bytes[4 * i + 1] = static_cast<char>((m_digest[i] >> 16) & 0xFF);
        bytes[4 * i + 2] = static_cast<char>((m_digest[i] >> 8) & 0xFF);
        bytes[4 * i + 3] = static_cast<char>(m_digest[i] & 0xFF);
    }
    stream.write(bytes, sizeof bytes);
}

std::string CSha1::fileDigest(const std::string& path)
{
    CFile file;
    file.open(CStringUtf8(path), 0); // "rb"
    reset();
    char chunk[kReadChunk];
    // CFile::read throws "Read from file" on a read error, such as a folder
    // that opened for reading but cannot be read.
    for (std::size_t count = file.read(chunk, sizeof chunk); count > 0; count = file.read(chunk, sizeof chunk))
        updateBytes(chunk, count);
    finalize();
    return hexDigest();
}

} // namespace qal::base
