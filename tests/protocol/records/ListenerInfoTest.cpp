#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "base/xml/XmlWriter.h"
#include "protocol/records/ListenerInfo.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace testsupport;
using Vivor::CListenerInfo;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

namespace {

// A parsed listener element of real XML text.
class CListenerXml
{
public:
    explicit CListenerXml(const std::string& text)
    {
        m_document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        qal::base::xml::checkXmlDocument(m_document);
    }

    CXmlElem root() { return CXmlElem(m_document.RootElement()); }

private:
    TiXmlDocument m_document;
};

std::string savedAttributes(CListenerInfo& listener)
{
    CXmlWriter writer;
    writer.setIndentation(false);
    writer.writeStartElement("listener");
    listener.save(writer);
    writer.writeEndElement();
    return writer.text().c_str();
}

// A temporary folder with files, removed at the end of the test.
class CListenerFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/listener-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }

    void TearDown() override
    {
        for (const std::string& path : m_files)
            std::remove(path.c_str());
        rmdir(m_folder.c_str());
    }

    std::string file(const std::string& name, const std::string& content)
    {
        const std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        m_files.push_back(path);
        return path;
    }

    std::string m_folder;
    std::vector<std::string> m_files;
};

TEST(ListenerConfiguration, MinimalElementTakesDefaultsAndSavesBackOnlyItsAttributes)
{
    CListenerXml xml(R"(<listener port="7000" socket-type="SSL" protocol-type="Binary"/>)");
    CListenerInfo listener;
    listener.configure(xml.root());
    EXPECT_EQ(listener.port, 7000u);
    EXPECT_EQ(listener.listenAddress, "::");
    EXPECT_EQ(listener.listenPort, 7000u);
    EXPECT_EQ(listener.sslVersion, "TLSv1");
    EXPECT_TRUE(listener.frameType.empty());
    EXPECT_TRUE(listener.certFile.empty());
    EXPECT_EQ(savedAttributes(listener), R"(<listener port="7000" socket-type="SSL" protocol-type="Binary"/>)");
}

TEST(ListenerConfiguration, KindFieldsAreNormalised)
{
    struct SRow
    {
        const char* xml;
        const char* socket;
        const char* protocol;
        const char* ssl;
        const char* frame;
    };
    const SRow rows[] = {
        {R"(<l port="1" socket-type="ssl" protocol-type="json"/>)", "Simple", "Binary", "TLSv1", ""},
        {R"(<l port="1" socket-type="SSL" protocol-type="JSON" ssl-version="SSLv23" frame-type="ws"/>)", "SSL",
         "JSON", "SSLv23", "ws"},
        {R"(<l port="1" socket-type="" protocol-type="Binary" ssl-version="TLSv1_3" frame-type="WS"/>)", "Simple",
         "Binary", "TLSv1", ""},
        {R"(<l port="1" socket-type="Simple" protocol-type="Binary" ssl-version="TLSv1_2"/>)", "Simple", "Binary",
         "TLSv1_2", ""},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.xml);
        CListenerXml xml(row.xml);
        CListenerInfo listener;
        listener.configure(xml.root());
        EXPECT_EQ(listener.socketType, row.socket);
        EXPECT_EQ(listener.protocolType, row.protocol);
        EXPECT_EQ(listener.sslVersion, row.ssl);
        EXPECT_EQ(listener.frameType, row.frame);
    }
}

TEST(ListenerConfiguration, FullElementSavesEveryNonDefaultAttributeInOrder)
{
    CListenerXml xml(R"(<listener channel="lobby" address="play.example" port="443" listen-address="0.0.0.0"
        listen-port="8443" ws-uri="/ws" socket-type="SSL" protocol-type="JSON" frame-type="ws"
        ssl-version="TLSv1_2"/>)");
    CListenerInfo listener;
    listener.configure(xml.root());
    EXPECT_EQ(savedAttributes(listener),
              R"(<listener channel="lobby" address="play.example" port="443" listen-address="0.0.0.0" )"
              R"(listen-port="8443" ws-uri="/ws" socket-type="SSL" protocol-type="JSON" frame-type="ws" )"
              R"(ssl-version="TLSv1_2"/>)");
}

TEST(ListenerConfiguration, MissingOrBadRequiredAttributesThrow)
{
    struct SRow
    {
        const char* xml;
        const char* message;
    };
    const SRow rows[] = {
        {R"(<listener socket-type="SSL" protocol-type="Binary"/>)",
         "CXmlElem: Attribute port not found in /listener"},
        {R"(<listener port="1" protocol-type="Binary"/>)", "CXmlElem: Attribute socket-type not found in /listener"},
        {R"(<listener port="1" socket-type="SSL"/>)", "CXmlElem: Attribute protocol-type not found in /listener"},
    };
    for (const SRow& row : rows) {
        CListenerXml xml(row.xml);
        CListenerInfo listener;
        try {
            listener.configure(xml.root());
            ADD_FAILURE() << row.xml;
        } catch (const qal::base::xml::EAttributeNotFound& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
    CListenerXml badPort(R"(<listener channel="c" port="-1" socket-type="SSL" protocol-type="Binary"/>)");
    CListenerInfo listener;
    EXPECT_THROW(listener.configure(badPort.root()), qal::base::EConversionException);
    EXPECT_EQ(listener.channel, "c"); // set before the failure
    EXPECT_THROW(listener.configure(CXmlElem()), qal::base::xml::EXmlNullNode);
}

TEST(ListenerConfiguration, ResetThenSaveWritesAnEmptyListenAddress)
{
    CListenerInfo listener;
    listener.port = 5;
    listener.reset();
    EXPECT_EQ(savedAttributes(listener),
              R"(<listener port="0" listen-address="" socket-type="Simple" protocol-type="Binary"/>)");

    CXmlWriter closed;
    EXPECT_THROW(listener.save(closed), qal::base::xml::EXmlException);
}

TEST_F(CListenerFiles, CertificateFilesAreLoadedAndSavedUnderTheNewerName)
{
    const std::string pem = file("server.pem", "PEM DATA");
    const std::string cert = file("server.crt", "CRT DATA");
    const std::string ca = file("ca.pem", "CA DATA");
    CListenerXml xml("<listener port=\"1\" socket-type=\"SSL\" protocol-type=\"Binary\" pem-file=\"" + pem +
                     "\" cert-file=\"" + cert + "\" ca-file=\"" + ca + "\"/>");
    CListenerInfo listener;
    listener.configure(xml.root());
    EXPECT_EQ(listener.certFile, pem.c_str());
    EXPECT_EQ(listener.certData, "PEM DATA");
    EXPECT_EQ(listener.caData, "CA DATA");
    EXPECT_EQ(savedAttributes(listener), "<listener port=\"1\" socket-type=\"SSL\" protocol-type=\"Binary\" "
                                         "cert-file=\"" + pem + "\" ca-file=\"" + ca + "\"/>");
    EXPECT_EQ(std::string(listener.dump(412).c_str()).substr(listener.dump(412).size() - 28),
              ", cert-data=Yes, ca-data=Yes");

    // Configuring again without files empties both paths and contents.
    CListenerXml plain(R"(<listener port="2" socket-type="SSL" protocol-type="Binary"/>)");
    listener.configure(plain.root());
    EXPECT_TRUE(listener.certFile.empty());
    EXPECT_TRUE(listener.certData.empty());
    EXPECT_TRUE(listener.caData.empty());

    CListenerXml missing("<listener port=\"3\" socket-type=\"SSL\" protocol-type=\"Binary\" cert-file=\"" +
                         m_folder + "/absent.pem\"/>");
    EXPECT_THROW(listener.configure(missing.root()), qal::base::EException);
    EXPECT_EQ(listener.port, 3u);
}

TEST(ListenerRecord, DumpWireAndTheWebSocketAddressGate)
{
    CListenerInfo listener;
    listener.channel = "lobby";
    listener.port = 443;
    listener.wsUri = "/ws";
    listener.certData = "X";
    EXPECT_EQ(listener.dump(412),
              "CListenerInfo( channel=lobby, socket=Simple, protocol=Binary, ssl-version=TLSv1, frame-type=, "
              "address=, port=443, listen-address=, listen-port=0, ws-uri=/ws, cert-data=Yes, ca-data=No ");

    const TBytes at245 = recordBytes(listener, 245);
    const TBytes at246 = recordBytes(listener, 246);
    EXPECT_EQ(at246.size() - at245.size(), 5u);
    EXPECT_EQ(listener.serializedSize(245), at245.size());
    CListenerInfo back;
    back.wsUri = "old";
    ASSERT_TRUE(readsCompletely(back, at245, 245));
    EXPECT_TRUE(back.wsUri.empty());
    EXPECT_EQ(back.certData, "X");
}

TEST(ListenerRecord, ReadNormalisesTheKindFields)
{
    CListenerInfo odd;
    odd.socketType = "TLS";
    odd.protocolType = "XML";
    odd.sslVersion = "SSLv3";
    odd.frameType = "raw";
    CListenerInfo back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(odd, 412), 412));
    EXPECT_EQ(back.socketType, "Simple");
    EXPECT_EQ(back.protocolType, "Binary");
    EXPECT_EQ(back.sslVersion, "TLSv1");
    EXPECT_TRUE(back.frameType.empty());
}

} // namespace
