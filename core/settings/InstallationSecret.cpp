#include "core/settings/InstallationSecret.h"

#include "base/files/Directory.h"
#include "core/settings/SavedValueCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr int kNonceSize = 16;
constexpr int kTagSize = 32;

using TSecret = std::array<unsigned char, CInstallationSecret::kSize>;

std::mutex g_installedMutex;
std::shared_ptr<const CInstallationSecret> g_installed;

// Reads the secret from the file; false when the file is missing, is no
// regular file, or has another size. An owner-only file is left as it is;
// others lose their access to it.
bool readSecretFile(const std::string& path, TSecret& secret, bool& exists)
{
    exists = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        exists = errno != ENOENT;
        return false;
    }
    exists = true;
    struct stat status {};
    bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
                && static_cast<std::size_t>(status.st_size) == secret.size();
    if (read && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        read = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    if (read)
        read = ::read(fd, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size());
    ::close(fd);
    return read;
}

// Writes a new secret into a temporary owner-only file of the folder and
// moves it to the path: beside an existing file (replace false) only when
// there is none yet, so that two starts at once agree on one secret.
// True when the new secret is in place.
bool writeSecretFile(const std::string& folder, const std::string& path, const TSecret& secret, bool replace)
{
    std::string temporary = folder + ".SavedValues.XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        return false;
    const bool written = ::write(fd, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size())
                         && ::fsync(fd) == 0;
    ::close(fd);
    bool placed = false;
    if (written)
        placed = replace ? ::rename(temporary.c_str(), path.c_str()) == 0
                         : ::link(temporary.c_str(), path.c_str()) == 0;
    if (!placed || !replace)
        ::unlink(temporary.c_str());
    return placed;
}

// Four bytes of length, then the bytes: fields that cannot run into each other.
void appendField(QByteArray& data, const char* bytes, std::size_t length)
{
    const auto size = static_cast<std::uint32_t>(length);
    const char prefix[4] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                            static_cast<char>(size >> 8), static_cast<char>(size)};
    data.append(prefix, 4);
    data.append(bytes, static_cast<int>(length));
}

std::optional<QByteArray> hmacSha256(const unsigned char* key, std::size_t keyLength, const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (HMAC(EVP_sha256(), key, static_cast<int>(keyLength), reinterpret_cast<const unsigned char*>(data.constData()),
             static_cast<std::size_t>(data.size()), digest, &digestLength)
        == nullptr)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(digestLength));
}

} // namespace

std::shared_ptr<const CInstallationSecret> CInstallationSecret::loadOrCreate(const CStringUtf8& folder)
{
    if (folder.empty() || !qal::base::directoryExists(folder))
        return nullptr;
    std::string folderPath = folder.toStdString();
    if (folderPath.back() != '/')
        folderPath += '/';
    const std::string path = folderPath + kFileName;

    TSecret secret{};
    // A second try reads the secret that another start put in place first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool exists = false;
        if (readSecretFile(path, secret, exists))
            return std::make_shared<const CInstallationSecret>(secret);
        if (RAND_bytes(secret.data(), static_cast<int>(secret.size())) != 1)
            return nullptr;
        if (writeSecretFile(folderPath, path, secret, exists))
            return std::make_shared<const CInstallationSecret>(secret);
        if (exists)
            return nullptr;
    }
    return nullptr;
}

void CInstallationSecret::install(std::shared_ptr<const CInstallationSecret> secret)
{
    std::lock_guard<std::mutex> lock(g_installedMutex);
    g_installed = std::move(secret);
}

std::shared_ptr<const CInstallationSecret> CInstallationSecret::installed()
{
    std::lock_guard<std::mutex> lock(g_installedMutex);
    return g_installed;
}

CInstallationSecret::CInstallationSecret(const TSecret& secret) : m_secret(secret) {}

CInstallationSecret::~CInstallationSecret()
{
    OPENSSL_cleanse(m_secret.data(), m_secret.size());
}

CStringUtf8 CInstallationSecret::passText(const CStringUtf8& key, const QByteArray& nonce) const
{
    QByteArray data("pass");
    appendField(data, key.c_str(), key.size());
    appendField(data, nonce.constData(), static_cast<std::size_t>(nonce.size()));
    const std::optional<QByteArray> digest = hmacSha256(m_secret.data(), m_secret.size(), data);
    if (!digest)
        return CStringUtf8();
    const QByteArray hex = digest->toHex();
    return CStringUtf8(hex.constData(), static_cast<std::size_t>(hex.size()));
}

std::optional<QByteArray> CInstallationSecret::tag(const CStringUtf8& key, const CStringUtf8& binding,
                                                   const QByteArray& sealedPart) const
{
    const std::optional<QByteArray> macKey = hmacSha256(m_secret.data(), m_secret.size(), QByteArray("mac"));
    if (!macKey)
        return std::nullopt;
    QByteArray data;
    appendField(data, key.c_str(), key.size());
    appendField(data, binding.c_str(), binding.size());
    appendField(data, sealedPart.constData(), static_cast<std::size_t>(sealedPart.size()));
    return hmacSha256(reinterpret_cast<const unsigned char*>(macKey->constData()),
                      static_cast<std::size_t>(macKey->size()), data);
}

std::optional<QByteArray> CInstallationSecret::seal(const CStringUtf8& key, const CStringUtf8& binding,
                                                    const CStringUtf8& plainText, const char* saltText) const
{
    QByteArray sealed(kNonceSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sealed.data()), kNonceSize) != 1)
        return std::nullopt;
    const CStringUtf8 pass = passText(key, sealed);
    CSavedValueCipher cipher;
    if (pass.empty() || !cipher.init(pass.c_str(), saltText))
        return std::nullopt;
    const std::optional<std::string> bytes = cipher.encrypt(plainText.c_str());
    if (!bytes)
        return std::nullopt;
    sealed.append(bytes->data(), static_cast<int>(bytes->size()));
    const std::optional<QByteArray> mac = tag(key, binding, sealed);
    if (!mac)
        return std::nullopt;
    return sealed + *mac;
}

std::optional<CStringUtf8> CInstallationSecret::open(const CStringUtf8& key, const CStringUtf8& binding,
                                                     const QByteArray& sealed, const char* saltText) const
{
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const QByteArray sealedPart = sealed.left(sealed.size() - kTagSize);
    const std::optional<QByteArray> mac = tag(key, binding, sealedPart);
    if (!mac || CRYPTO_memcmp(mac->constData(), sealed.constData() + sealedPart.size(), kTagSize) != 0)
        return std::nullopt;
    const CStringUtf8 pass = passText(key, sealed.left(kNonceSize));
    CSavedValueCipher cipher;
    if (pass.empty() || !cipher.init(pass.c_str(), saltText))
        return std::nullopt;
    const std::optional<std::string> plain =
        cipher.decrypt(sealedPart.constData() + kNonceSize, static_cast<std::size_t>(sealedPart.size() - kNonceSize));
    if (!plain || !CStringUtf8::isValidUtf8(plain->data(), plain->data() + plain->size()))
        return std::nullopt;
    return CStringUtf8(plain->data(), plain->size());
}

} // namespace Vivor::cc
