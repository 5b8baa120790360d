#pragma once

// A certificate authority made at test time with OpenSSL's API: a CA, server
// certificates signed by it (with or without faults), revocation lists, and
// their PEM texts.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qal::base::net::test {

struct CKeyDeleter
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CCertDeleter
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using CKey = std::unique_ptr<EVP_PKEY, CKeyDeleter>;
using CCert = std::unique_ptr<X509, CCertDeleter>;

inline void checkPki(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test PKI: ") + what);
}

inline CKey makeKey()
{
    CKey key(EVP_EC_gen("P-256"));
    checkPki(key != nullptr, "EVP_EC_gen");
    return key;
}

template <typename Writer>
std::string pemOf(Writer write)
{
    BIO* bio = BIO_new(BIO_s_mem());
    checkPki(bio != nullptr && write(bio) == 1, "PEM write");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

inline std::string certificatePem(X509* certificate)
{
    return pemOf([certificate](BIO* bio) { return PEM_write_bio_X509(bio, certificate); });
}

inline std::string keyPem(EVP_PKEY* key)
{
    return pemOf([key](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    });
}

inline std::string encryptedKeyPem(EVP_PKEY* key, const char* passphrase)
{
    return pemOf([key, passphrase](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key, EVP_aes_128_cbc(), nullptr, 0, nullptr,
                                        const_cast<char*>(passphrase));
    });
}

// What a server certificate says and how it is broken, if at all.
struct CCertificateOptions
{
    std::string commonName = "qal-test-server";
    bool commonNameWithNul = false; // the common name "evil\0.example"
    std::vector<std::string> alternativeNames = {"IP:127.0.0.1"};
    bool expired = false;
};

struct CCredentials
{
    std::string certificatePem;
    std::string keyPem;
    std::string combinedPem() const { return certificatePem + keyPem; }
};

class CTestPki
{
public:
    explicit CTestPki(const std::string& caName = "QAL Test Root CA")
        : m_caKey(makeKey()), m_caCertificate(X509_new())
    {
        X509* ca = m_caCertificate.get();
        fillCommon(ca, m_caKey.get(), 0, 1);
        addName(X509_get_subject_name(ca), caName);
        checkPki(X509_set_issuer_name(ca, X509_get_subject_name(ca)) == 1, "issuer");
        addExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(ca, ca, NID_subject_key_identifier, "hash");
        checkPki(X509_sign(ca, m_caKey.get(), EVP_sha256()) > 0, "sign CA");
    }

    std::string caPem() const { return certificatePem(m_caCertificate.get()); }

    CCredentials issue(const CCertificateOptions& options = CCertificateOptions()) const
    {
        CKey key = makeKey();
        CCert certificate(X509_new());
        X509* cert = certificate.get();
        if (options.expired)
            fillCommon(cert, key.get(), -2, -1);
        else
            fillCommon(cert, key.get(), 0, 1);

        X509_NAME* subject = X509_get_subject_name(cert);
        if (options.commonNameWithNul) {
            static const unsigned char name[] = {'e', 'v', 'i', 'l', '\0', '.', 'e', 'x', 'a', 'm', 'p', 'l', 'e'};
            checkPki(X509_NAME_add_entry_by_NID(subject, NID_commonName, V_ASN1_UTF8STRING, name, sizeof name, -1,
                                                0) == 1,
                     "CN with NUL");
        } else {
            addName(subject, options.commonName);
        }
        checkPki(X509_set_issuer_name(cert, X509_get_subject_name(m_caCertificate.get())) == 1, "issuer");
        addExtension(cert, m_caCertificate.get(), NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert, m_caCertificate.get(), NID_ext_key_usage, "serverAuth,clientAuth");
        addExtension(cert, m_caCertificate.get(), NID_authority_key_identifier, "keyid");
        if (!options.alternativeNames.empty()) {
            std::string names;
            for (const auto& name : options.alternativeNames)
                names += (names.empty() ? "" : ",") + name;
            addExtension(cert, m_caCertificate.get(), NID_subject_alt_name, names);
        }
        checkPki(X509_sign(cert, m_caKey.get(), EVP_sha256()) > 0, "sign server");
        return CCredentials{certificatePem(cert), keyPem(key.get())};
    }

    // An empty revocation list signed by the CA.
    std::string crlPem() const
    {
        X509_CRL* crl = X509_CRL_new();
        checkPki(crl != nullptr, "X509_CRL_new");
        X509_CRL_set_version(crl, 1);
        X509_CRL_set_issuer_name(crl, X509_get_subject_name(m_caCertificate.get()));
        ASN1_TIME* now = X509_gmtime_adj(nullptr, 0);
        ASN1_TIME* next = X509_gmtime_adj(nullptr, 86400);
        X509_CRL_set1_lastUpdate(crl, now);
        X509_CRL_set1_nextUpdate(crl, next);
        ASN1_TIME_free(now);
        ASN1_TIME_free(next);
        checkPki(X509_CRL_sign(crl, m_caKey.get(), EVP_sha256()) > 0, "sign CRL");
        std::string pem = pemOf([crl](BIO* bio) { return PEM_write_bio_X509_CRL(bio, crl); });
        X509_CRL_free(crl);
        return pem;
    }

    EVP_PKEY* caKey() const { return m_caKey.get(); }

private:
    static void fillCommon(X509* cert, EVP_PKEY* key, long notBeforeDays, long notAfterDays)
    {
        static long serial = 1;
        checkPki(X509_set_version(cert, 2) == 1, "version");
        ASN1_INTEGER_set(X509_get_serialNumber(cert), ++serial);
        X509_gmtime_adj(X509_getm_notBefore(cert), notBeforeDays * 86400 - 60);
        X509_gmtime_adj(X509_getm_notAfter(cert), notAfterDays * 86400);
        checkPki(X509_set_pubkey(cert, key) == 1, "pubkey");
    }

    static void addName(X509_NAME* name, const std::string& commonName)
    {
        checkPki(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_UTF8,
                                            reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                                            0) == 1,
                 "CN");
    }

    static void addExtension(X509* cert, X509* issuer, int nid, const std::string& value)
    {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        checkPki(extension != nullptr, "extension");
        checkPki(X509_add_ext(cert, extension, -1) == 1, "add extension");
        X509_EXTENSION_free(extension);
    }

    CKey m_caKey;
    CCert m_caCertificate;
};

} // namespace qal::base::net::test
