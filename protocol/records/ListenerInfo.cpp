#include "protocol/records/ListenerInfo.h"

#include "base/files/File.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

#include <initializer_list>

namespace Vivor {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

namespace {

constexpr std::uint32_t kWsUriSinceVersion = 246;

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

using namespace fields;

// Whether the data is there, not the data.
void appendPresence(CRecordText& text, const CStringUtf8& data)
{
    text.raw(data.empty() ? "No " : "Yes");
}

// The kind of the channel first.
constexpr const char* kDumpOrder[] = {"channel", "socket", "protocol", "ssl-version", "frame-type"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.text("channel", r.channel);
    t.text("address", r.address);
    t.u32("port", r.port);
    t.text("listen-address", r.listenAddress);
    t.u32("listen-port", r.listenPort);
    t.text("ws-uri", r.wsUri, since(kWsUriSinceVersion).dumpedAlways());
    t.text("socket", r.socketType);
    t.text("protocol", r.protocolType);
    t.text("ssl-version", r.sslVersion);
    t.text("frame-type", r.frameType);
    t.text("cert-data", r.certData, dumpedAs(appendPresence));
    t.text("ca-data", r.caData, dumpedAs(appendPresence));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CListenerInfo( ").closedBy("").ordered(kDumpOrder);

} // namespace

CListenerInfo::CListenerInfo()
{
    reset();
}

void CListenerInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CListenerInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
    normalise();
}

std::uint64_t CListenerInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CListenerInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
