#pragma once

// SHA-1 (FIPS 180-4) over strings, streams and files. The digest is computed
// by OpenSSL; this class keeps the hasher's calling pattern of the base library:
// any number of update calls, one finalize, then hexDigest or writeDigest.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

struct evp_md_ctx_st;

namespace qal::base {

class CSha1
{
public:
    CSha1();
    ~CSha1();
    CSha1(const CSha1&) = delete;
    CSha1& operator=(const CSha1&) = delete;

    // Back to the initial state: the FIPS 180-4 initial hash value, nothing hashed.
    void reset();

    // Hash more bytes. Throws ELogicError after finalize until reset.
    void update(const std::string& bytes);
    // Hashes everything the stream still holds; the stream is left at its end.
    void update(std::istream& stream);

    // Pads and completes the hash; the digest words then hold the result.
    // Throws ELogicError when called a second time without reset.
    void finalize();

    // The five digest words as 40 lower-case hexadecimal digits.
    std::string hexDigest() const;
    // The 20 digest bytes, each word most significant byte first.
    void writeDigest(std::ostream& stream) const;

    // The hexadecimal SHA-1 of a file's contents; starts from the initial state.
    // A file that cannot be opened or read throws EOSError ("Open file '<path>'"
    // or "Read from file", then ": " and the system's error text).
    std::string fileDigest(const std::string& path);

private:
    void updateBytes(const void* bytes, std::size_t length);

    struct CContextDeleter
    {
        void operator()(evp_md_ctx_st* context) const noexcept;
    };

    std::uint32_t m_digest[5];
    std::unique_ptr<evp_md_ctx_st, CContextDeleter> m_context;
    bool m_finalized = false;
};

} // namespace qal::base
