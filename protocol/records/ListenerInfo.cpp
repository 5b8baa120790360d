#include "protocol/records/ListenerInfo.h"

#include "base/files/File.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

#include <initializer_list>

namespace Vivor {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

namespace {

constexpr std::uint32_t kWsUriSinceVersion = 246;

template <typename TRecord, typename TTransfer>
void transferListener(TRecord& r, TTransfer& t)
{
    t.text(r.channel);
    t.text(r.address);
    t.u32(r.port);
    t.text(r.listenAddress);
    t.u32(r.listenPort);
    if (t.version() >= kWsUriSinceVersion)
        t.text(r.wsUri);
    else
        t.absent(r.wsUri, CStringUtf8());
    t.text(r.socketType);
    t.text(r.protocolType);
    t.text(r.sslVersion);
    t.text(r.frameType);
    t.text(r.certData);
    t.text(r.caData);
}

// The value when it is one of the allowed ones (compared exactly), else the
// first allowed one.
void keepAllowed(CStringUtf8& value, std::initializer_list<const char*> allowed)
{
    for (const char* candidate : allowed) {
        if (value == candidate)
            return;
    }
    value = *allowed.begin();
}

CStringUtf8 optionalAttribute(const CXmlElem& element, const char* name, const char* fallback)
{
    return element.hasAttribute(name) ? element.attribute(name).asString() : CStringUtf8(fallback);
}

// The file named by the attribute, and its content; both empty without it.
bool loadNamedFile(const CXmlElem& element, const char* attributeName, CStringUtf8& path, CStringUtf8& content)
{
    if (!element.hasAttribute(attributeName))
        return false;
    path = element.attribute(attributeName).asString();
    content = qal::base::loadFileToString(path);
    return true;
}

const char* yesNo(const CStringUtf8& data)
{
    return data.empty() ? "No " : "Yes";
}

} // namespace

CListenerInfo::CListenerInfo()
{
    reset();
}

void CListenerInfo::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferListener(*this, writer);
}

void CListenerInfo::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferListener(*this, reader);
    normalise();
}

std::uint64_t CListenerInfo::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferListener(*this, sizer);
    return sizer.size();
}

CStringUtf8 CListenerInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CListenerInfo( ")
        .text("channel=", channel)
        .text(", socket=", socketType)
        .text(", protocol=", protocolType)
        .text(", ssl-version=", sslVersion)
        .text(", frame-type=", frameType)
        .text(", address=", address)
        .number(", port=", port)
        .text(", listen-address=", listenAddress)
        .number(", listen-port=", listenPort)
        .text(", ws-uri=", wsUri)
        .raw(", cert-data=")
        .raw(yesNo(certData))
        .raw(", ca-data=")
        .raw(yesNo(caData))
        .take();
}

void CListenerInfo::configure(const CXmlElem& element)
{
    channel = optionalAttribute(element, "channel", "");
    address = optionalAttribute(element, "address", "");
    port = element.attribute("port").asUInt();
    listenAddress = optionalAttribute(element, "listen-address", kAnyAddress);
    listenPort = element.hasAttribute("listen-port") ? element.attribute("listen-port").asUInt() : port;
    wsUri = optionalAttribute(element, "ws-uri", "");
    socketType = element.attribute("socket-type").asString();
    protocolType = element.attribute("protocol-type").asString();
    sslVersion = optionalAttribute(element, "ssl-version", kSslTls1);
    frameType = optionalAttribute(element, "frame-type", "");
    if (!loadNamedFile(element, "pem-file", certFile, certData) &&
        !loadNamedFile(element, "cert-file", certFile, certData)) {
        certFile.clear();
        certData.clear();
    }
    if (!loadNamedFile(element, "ca-file", caFile, caData)) {
        caFile.clear();
        caData.clear();
    }
    normalise();
}

void CListenerInfo::reset()
{
    channel.clear();
    address.clear();
    port = 0;
    listenAddress.clear();
    listenPort = 0;
    socketType = kSocketSimple;
    protocolType = kProtocolBinary;
    sslVersion = kSslTls1;
    frameType.clear();
    certData.clear();
    caData.clear();
    certFile.clear();
    caFile.clear();
    wsUri.clear();
}

void CListenerInfo::save(CXmlWriter& writer)
{
    if (!channel.empty())
        writer.writeAttribute("channel", channel);
    if (!address.empty())
        writer.writeAttribute("address", address);
    writer.writeAttribute("port", CStringUtf8::fromUInt32(port));
    if (!(listenAddress == kAnyAddress))
        writer.writeAttribute("listen-address", listenAddress);
    if (listenPort != port)
        writer.writeAttribute("listen-port", CStringUtf8::fromUInt32(listenPort));
    if (!wsUri.empty())
        writer.writeAttribute("ws-uri", wsUri);
    writer.writeAttribute("socket-type", socketType);
    writer.writeAttribute("protocol-type", protocolType);
    if (!frameType.empty())
        writer.writeAttribute("frame-type", frameType);
    if (!(sslVersion == kSslTls1))
        writer.writeAttribute("ssl-version", sslVersion);
    // A certificate configured as "pem-file" is saved under the newer name.
    if (!certFile.empty())
        writer.writeAttribute("cert-file", certFile);
    if (!caFile.empty())
        writer.writeAttribute("ca-file", caFile);
}

void CListenerInfo::normalise()
{
    keepAllowed(socketType, {kSocketSimple, kSocketSsl});
    keepAllowed(protocolType, {kProtocolBinary, kProtocolJson});
    keepAllowed(sslVersion, {kSslTls1, kSslTls12, kSslAny});
    keepAllowed(frameType, {"", kFrameWebSocket});
}

} // namespace Vivor
