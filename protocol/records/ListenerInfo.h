#pragma once

// One network listener of a server process: its channel, the address and
// port clients reach, the address and port it binds, socket kind, message
// protocol, TLS version, framing and the certificates it presents. It travels
// in the server-connection messages and is also a section of a server's XML
// configuration.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CListenerInfo : public ISerializable, public qal::base::config::IConfigurable
{
public:
    // The values the kind fields take; anything else read or configured
    // becomes the first of its list.
    static constexpr const char* kSocketSimple = "Simple";
    static constexpr const char* kSocketSsl = "SSL";
    static constexpr const char* kProtocolBinary = "Binary";
    static constexpr const char* kProtocolJson = "JSON";
    static constexpr const char* kSslTls1 = "TLSv1";
    static constexpr const char* kSslTls12 = "TLSv1_2";
    static constexpr const char* kSslAny = "SSLv23";
    static constexpr const char* kFrameWebSocket = "ws";
    // The bind address when the configuration names none: every address.
    static constexpr const char* kAnyAddress = "::";

    CListenerInfo();

    // The file paths are configuration only; the certificate contents travel.
    // wsUri is present from version 246.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CListenerInfo( channel=..., cert-data=Yes, ca-data=No " (no closing bracket).
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Requires "port", "socket-type" and "protocol-type"; loads the files named
    // by "pem-file" (else "cert-file") and "ca-file".
    void configure(const qal::base::xml::CXmlElem& element) override;
    void reset() override;
    // Writes the attributes onto the writer's open tag, leaving out those that
    // hold their configuration defaults; the file contents are never saved.
    void save(qal::base::xml::CXmlWriter& writer) override;

    qal::base::CStringUtf8 channel;
    // Where clients reach the listener.
    qal::base::CStringUtf8 address;
    std::uint32_t port = 0;
    // Where it binds.
    qal::base::CStringUtf8 listenAddress;
    std::uint32_t listenPort = 0;
    qal::base::CStringUtf8 socketType;
    qal::base::CStringUtf8 protocolType;
    qal::base::CStringUtf8 sslVersion;
    // Empty (raw framing) or "ws".
    qal::base::CStringUtf8 frameType;
    // Contents of the certificate and CA files.
    qal::base::CStringUtf8 certData;
    qal::base::CStringUtf8 caData;
    qal::base::CStringUtf8 certFile;
    qal::base::CStringUtf8 caFile;
    qal::base::CStringUtf8 wsUri;

private:
    void normalise();
};

} // namespace Vivor
