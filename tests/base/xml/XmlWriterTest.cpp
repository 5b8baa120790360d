#include "base/errors/Exception.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "base/xml/XmlWriter.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <string>

namespace {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;
using qal::base::xml::EXmlException;

std::string textOf(const CXmlWriter& writer)
{
    return std::string(writer.text().c_str(), writer.text().size());
}

TEST(CXmlWriterTest, IndentedDocumentWithTwoSpaces)
{
    CXmlWriter w;
    w.writeHeader();
    w.writeStartElement("config");
    w.writeEmptyLine();
    w.writeComment("[ Logging subsystem ]");
    w.writeStartElement("logging");
    w.writeAttribute("level", "info");
    w.writeAttribute("appenders", "main");
    w.writeStartElement("appender");
    w.writeAttribute("name", "main");
    w.writeAttribute("type", "console");
    w.writeEndElement();
    w.writeStartElement("note");
    w.writeText("a < b & \"c\"");
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();

    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<config>\n"
              "  \n"
              "  <!-- [ Logging subsystem ] -->\n"
              "  <logging level=\"info\" appenders=\"main\">\n"
              "    <appender name=\"main\" type=\"console\"/>\n"
              "    <note>a &lt; b &amp; &quot;c&quot;</note>\n"
              "  </logging>\n"
              "</config>",
              textOf(w));
}

TEST(CXmlWriterTest, TabIndentation)
{
    CXmlWriter w;
    w.setIndentation(true, '\t', 1);
    w.writeStartElement("a");
    w.writeStartElement("b");
    w.writeStartElement("c");
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement("d");
    w.writeText("x");
    w.writeEndElement();
    w.writeEndElement();
    EXPECT_EQ("<a>\n\t<b>\n\t\t<c/>\n\t</b>\n\t<d>x</d>\n</a>", textOf(w));
}

TEST(CXmlWriterTest, WithoutIndentation)
{
    CXmlWriter w;
    w.setIndentation(false);
    w.writeHeader();
    w.writeStartElement("a");
    w.writeComment("c");
    w.writeStartElement("b");
    w.writeAttribute("k", "v");
    w.writeEndElement();
    w.writeEmptyLine();
    w.writeIndent(3);
    w.writeEndElement();
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><!-- c --><b k=\"v\"/>\n</a>", textOf(w));
}

TEST(CXmlWriterTest, SelfClosingTagWithTwoAttributes)
{
    CXmlWriter w;
    w.writeStartElement("img");
    w.writeAttribute("name", "btn");
    w.writeAttribute("text", "line\nnext\r\"q\" 'a' <&>");
    w.writeEndElement();
    EXPECT_EQ("<img name=\"btn\" text=\"line&#10;next&#13;&quot;q&quot; 'a' &lt;&amp;&gt;\"/>", textOf(w));
}

TEST(CXmlWriterTest, TextContentForms)
{
    CXmlWriter w;
    w.writeStartElement("p");
    w.writeText("hi");
    w.writeStartElement("q");
    w.writeEndElement();
    w.writeStartElement("raw");
    w.writeRaw("<b>&amp;</b>");
    w.writeEndElement();
    w.writeStartElement("data");
    w.writeCData("x<y]]z");
    w.writeEndElement();
    w.writeIndent(2);
    w.writeEndElement();
    EXPECT_EQ("<p>hi\n"
              "  <q/>\n"
              "  <raw><b>&amp;</b></raw>\n"
              "  <data><![CDATA[x<y]]z]]></data>\n"
              "    </p>",
              textOf(w));
}

struct CMisuseCase
{
    const char* label;
    std::function<void(CXmlWriter&)> setup;
    std::function<void(CXmlWriter&)> misuse;
    const char* message;
};

TEST(CXmlWriterTest, MisuseThrowsAndAppendsNothing)
{
    const CMisuseCase cases[] = {
        {"header after root", [](CXmlWriter& w) { w.writeStartElement("a"); },
         [](CXmlWriter& w) { w.writeHeader(); }, "CXmlWriter: header shold be written first"},
        {"header after header and root",
         [](CXmlWriter& w) {
             w.writeHeader();
             w.writeStartElement("a");
         },
         [](CXmlWriter& w) { w.writeHeader(); }, "CXmlWriter: header shold be written first"},
        {"header twice", [](CXmlWriter& w) { w.writeHeader(); }, [](CXmlWriter& w) { w.writeHeader(); },
         "CXmlWriter: header already written"},
        {"second root",
         [](CXmlWriter& w) {
             w.writeStartElement("a");
             w.writeAttribute("x", "1");
             w.writeAttribute("y", "2");
             w.writeEndElement();
         },
         [](CXmlWriter& w) { w.writeStartElement("b"); }, "CXmlWriter: only one root tag allowed"},
        {"attribute without element", [](CXmlWriter&) {},
         [](CXmlWriter& w) { w.writeAttribute("x", "1"); }, "CXmlWriter: current tag closed to write attributes"},
        {"attribute after text",
         [](CXmlWriter& w) {
             w.writeStartElement("a");
             w.writeText("t");
         },
         [](CXmlWriter& w) { w.writeAttribute("x", "1"); }, "CXmlWriter: current tag closed to write attributes"},
        {"attribute after child",
         [](CXmlWriter& w) {
             w.writeStartElement("a");
             w.writeStartElement("b");
             w.writeEndElement();
         },
         [](CXmlWriter& w) { w.writeAttribute("x", "1"); }, "CXmlWriter: current tag closed to write attributes"},
        {"end without start", [](CXmlWriter&) {}, [](CXmlWriter& w) { w.writeEndElement(); },
         "CXmlWriter: writeEndElement not match with wtiteStartElement"},
        {"end after root",
         [](CXmlWriter& w) {
             w.writeStartElement("a");
             w.writeEndElement();
         },
         [](CXmlWriter& w) { w.writeEndElement(); }, "CXmlWriter: writeEndElement not match with wtiteStartElement"},
        {"cdata end marker", [](CXmlWriter& w) { w.writeStartElement("a"); },
         [](CXmlWriter& w) { w.writeCData("a]]>b"); }, "CXmlWriter: ']]>' is not allowed within CData"},
    };
    for (const CMisuseCase& c : cases) {
        SCOPED_TRACE(c.label);
        CXmlWriter w;
        c.setup(w);
        const std::string before = textOf(w);
        try {
            c.misuse(w);
            ADD_FAILURE() << "no exception";
        } catch (const EXmlException& e) {
            EXPECT_STREQ(c.message, e.what());
        }
        EXPECT_EQ(before, textOf(w));
    }
}

TEST(CXmlWriterTest, CDataFailureLeavesTheStartTagOpen)
{
    CXmlWriter w;
    w.writeStartElement("a");
    EXPECT_THROW(w.writeCData("]]>"), EXmlException);
    w.writeAttribute("still", "open");
    w.writeEndElement();
    EXPECT_EQ("<a still=\"open\"/>", textOf(w));
}

TEST(CXmlWriterTest, ResetStartsANewDocument)
{
    CXmlWriter w;
    w.writeHeader();
    w.writeStartElement("old");
    w.writeStartElement("child");
    w.reset();
    EXPECT_EQ("", textOf(w));
    w.writeHeader();
    w.writeStartElement("new");
    w.writeEndElement();
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<new/>", textOf(w));
}

// What the writer produces, TinyXML reads back with the same values.
TEST(CXmlWriterTest, OutputParsesBack)
{
    const CStringUtf8 tricky("line\nnext \"q\" <&> 'ü'");
    CXmlWriter w;
    w.writeHeader();
    w.writeStartElement("root");
    w.writeStartElement("item");
    w.writeAttribute("value", tricky);
    w.writeEndElement();
    w.writeStartElement("text");
    w.writeText("a < b & c");
    w.writeEndElement();
    w.writeEndElement();

    TiXmlDocument document;
    document.Parse(w.text().c_str(), nullptr, TIXML_ENCODING_UTF8);
    qal::base::xml::checkXmlDocument(document);
    const CXmlElem root(document.RootElement());
    EXPECT_EQ(tricky, root.child("item").attribute("value").asString());
    EXPECT_EQ(CStringUtf8("a < b & c"), root.child("text").text());
}

} // namespace
