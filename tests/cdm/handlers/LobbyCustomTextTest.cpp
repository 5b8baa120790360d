#include "cdm/lobby/LobbyCustomText.h"

#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "cdm/core/Notification.h"
#include "support/LogCapture.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using qal::base::CStringUtf8;
using qal::test::CLogCapture;
using namespace Vivor::cdm;

constexpr const char* kLoggerName = "Test.LobbyCustomText";

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// What a label that guesses the format shows: rich text when Qt takes it for
// rich text, the text itself otherwise.
std::string shownText(const CStringUtf8& text)
{
    const QString qtext = QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
    if (!Qt::mightBeRichText(qtext))
        return qtext.toStdString();
    QTextDocument document;
    document.setHtml(qtext);
    return document.toPlainText().toStdString();
}

// ---------------------------------------------------------------------------
// The display word.

struct CDisplayWordCase
{
    const char* name;
    std::int32_t kind;
    const char* attributes; // of the "text" element
    std::uint32_t word;
};

void PrintTo(const CDisplayWordCase& c, std::ostream* out)
{
    *out << c.name;
}

class LobbyCustomTextDisplayWordTest : public ::testing::TestWithParam<CDisplayWordCase>
{
};

TEST_P(LobbyCustomTextDisplayWordTest, BuildsTheWordFromKindAndAttributes)
{
    const CDisplayWordCase& c = GetParam();
    const std::string message = std::string("<text ") + c.attributes + ">x</text>";
    const CLobbyCustomText parsed = parseLobbyCustomText(c.kind, message.c_str());
    EXPECT_EQ(parsed.displayWord, c.word) << std::hex << parsed.displayWord;
}

INSTANTIATE_TEST_SUITE_P(
    Words, LobbyCustomTextDisplayWordTest,
    ::testing::Values(
        CDisplayWordCase{"LobbyOnly", 1911, "timeout=\"20\" lobby=\"true\"", 65556},
        CDisplayWordCase{"TableOnly", 1911, "timeout=\"3\" table=\"true\"", 0x20003},
        CDisplayWordCase{"BothFlags", 1911, "lobby=\"true\" table=\"true\"", 0x30000},
        CDisplayWordCase{"NeitherFlag", 1911, "timeout=\"5\"", 0x30005},
        // Only the exact text "true" counts: "yes" adds nothing, so both bits.
        CDisplayWordCase{"LobbyNotTrue", 1911, "lobby=\"yes\"", 0x30000},
        CDisplayWordCase{"LobbyFalseTableTrue", 1911, "lobby=\"false\" table=\"true\"", 0x20000},
        CDisplayWordCase{"TablesKindIgnoresFlags", 1912, "timeout=\"7\" lobby=\"true\"", 0x60007},
        // Only the low 16 bits of the timeout: 70000 mod 65536.
        CDisplayWordCase{"TimeoutTruncated", 1912, "timeout=\"70000\"", 4464 | 0x60000},
        CDisplayWordCase{"NegativeTimeout", 1911, "timeout=\"-1\" lobby=\"true\"", 0x1FFFF},
        CDisplayWordCase{"NoTimeout", 1912, "", 0x60000}),
    [](const ::testing::TestParamInfo<CDisplayWordCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The display text.

struct CTextCase
{
    const char* name;
    const char* message;
    const char* text;  // the built display text
    const char* shown; // what a label that guesses the format reads
};

void PrintTo(const CTextCase& c, std::ostream* out)
{
    *out << c.name;
}

class LobbyCustomTextBuildTest : public ::testing::TestWithParam<CTextCase>
{
};

TEST_P(LobbyCustomTextBuildTest, BuildsTheDisplayText)
{
    const CTextCase& c = GetParam();
    const CLobbyCustomText parsed = parseLobbyCustomText(1911, c.message);
    EXPECT_EQ(str(parsed.text), c.text);
    EXPECT_EQ(shownText(parsed.text), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LobbyCustomTextBuildTest,
    ::testing::Values(
        CTextCase{"LinkBetweenTexts",
                  "<text>Play <link type=\"tournament\" id=\"42\">now</link> !</text>",
                  "Play <a href=\"vivor://tournament/42/0/0\">now</a> !", "Play now !"},
        // Absent link parts are "0"; the address uses the client's own scheme.
        CTextCase{"LinkWithoutParts", "<text><link type=\"table\">Go</link></text>",
                  "<a href=\"vivor://table/0/0/0\">Go</a>", "Go"},
        CTextCase{"LinkWithAllParts",
                  "<text><link type=\"table\" id=\"900\" parentId=\"55\" gt=\"72\">Sit</link></text>",
                  "<a href=\"vivor://table/900/55/72\">Sit</a>", "Sit"},
        // Parts are copied as text, not read as numbers.
        CTextCase{"LinkPartsAsText", "<text><link type=\"cashier\" id=\"x1\"/></text>",
                  "<a href=\"vivor://cashier/x1/0/0\"></a>", ""},
        // A line feed ends the text before the comment: no space anywhere.
        CTextCase{"LineFeedCommentText", "<text>one&#10;<!-- note -->two</text>", "one\ntwo", "one\ntwo"},
        // A comment still gets its space; the text after it needs none.
        CTextCase{"TextCommentText", "<text>one<!-- note -->two</text>", "one two", "one two"},
        // An element without text adds exactly one space between the texts.
        CTextCase{"EmptyElementBetweenTexts", "<text>one<b/>two</text>", "one two", "one two"},
        CTextCase{"OtherElementAsItsText", "<text>a<b>bold</b>c</text>", "a bold c", "a bold c"},
        // Deeper markup is not rendered: the first child is no text node.
        CTextCase{"NestedMarkupDropped", "<text><b><i>deep</i>tail</b></text>", "", ""},
        CTextCase{"TextAfterLinkSpaced", "<text><link type=\"t\">a</link><link type=\"t\">b</link></text>",
                  "<a href=\"vivor://t/0/0/0\">a</a> <a href=\"vivor://t/0/0/0\">b</a>", "a b"},
        CTextCase{"WrappedTextElement", "<message><text>Hi</text></message>", "Hi", "Hi"},
        // Server text is escaped; a link-less text that needed it still reads "&".
        CTextCase{"AmpersandEntity", "<text>Tom &amp; Jerry</text>",
                  "<span style=\"white-space:pre-wrap\">Tom &amp; Jerry</span>", "Tom & Jerry"},
        CTextCase{"AmpersandWithLineFeed", "<text>A &amp; B&#10;<!---->C</text>",
                  "<span style=\"white-space:pre-wrap\">A &amp; B\nC</span>", "A & B\nC"},
        // Markup in a text node stays text: no anchor of the server's making.
        CTextCase{"MarkupInTextNode", "<text>&lt;a href=&quot;http://x.example/&quot;&gt;win&lt;/a&gt;</text>",
                  "<span style=\"white-space:pre-wrap\">&lt;a href=&quot;http://x.example/&quot;&gt;"
                  "win&lt;/a&gt;</span>",
                  "<a href=\"http://x.example/\">win</a>"},
        CTextCase{"MarkupInCData", "<text><![CDATA[<b>x</b>]]></text>",
                  "<span style=\"white-space:pre-wrap\">&lt;b&gt;x&lt;/b&gt;</span>", "<b>x</b>"},
        CTextCase{"MarkupInLinkText", "<text><link type=\"t\">&lt;i&gt;</link></text>",
                  "<span style=\"white-space:pre-wrap\"><a href=\"vivor://t/0/0/0\">&lt;i&gt;</a></span>", "<i>"},
        // A quote in a link part cannot leave the href attribute.
        CTextCase{"QuoteInLinkType", "<text><link type=\"t&quot; onclick=&quot;x\" id=\"1&amp;2\">go</link></text>",
                  "<span style=\"white-space:pre-wrap\"><a href=\"vivor://t&quot; onclick=&quot;x/1&amp;2/0/0\">go</a>"
                  "</span>",
                  "go"}),
    [](const ::testing::TestParamInfo<CTextCase>& info) { return std::string(info.param.name); });

TEST(LobbyCustomTextBuild, EscapedLinkKeepsItsAddress)
{
    const CLobbyCustomText parsed =
        parseLobbyCustomText(1911, "<text>R&amp;D <link type=\"tournament\" id=\"7\">lobby</link></text>");
    QTextDocument document;
    document.setHtml(QString::fromUtf8(parsed.text.c_str()));
    EXPECT_EQ(document.toPlainText().toStdString(), "R&D lobby");
    // The anchor survives the wrapping with its address intact.
    EXPECT_NE(document.toHtml().toStdString().find("href=\"vivor://tournament/7/0/0\""), std::string::npos);
}

TEST(LobbyCustomTextBuild, ReadsTheTextElementAttributes)
{
    const CLobbyCustomText parsed =
        parseLobbyCustomText(1912, "<text objectId=\"4294967295\" tournamentId=\"12\">x</text>");
    EXPECT_EQ(parsed.objectId, 4294967295u);
    EXPECT_EQ(parsed.tournamentId, 12u);
}

TEST(LobbyCustomTextBuild, BadNumberIsAConversionError)
{
    for (const char* message : {"<text objectId=\"abc\">x</text>", "<text tournamentId=\"-1\">x</text>",
                                "<text timeout=\"5s\">x</text>"}) {
        EXPECT_THROW(parseLobbyCustomText(1911, message), qal::base::EConversionException) << message;
    }
}

// ---------------------------------------------------------------------------
// The whole handling: what is posted, what is logged.

class LobbyCustomTextProcessTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogCapture::configureAll(); }

    void process(std::int32_t kind, const char* message, std::uint32_t confirmationId = 0)
    {
        processLobbyCustomTextMessage(kind, message, confirmationId, m_logger,
                                      [this](std::unique_ptr<CNotification> n) { m_posted.push_back(std::move(n)); });
    }

    std::vector<std::string> errors() const
    {
        std::vector<std::string> result;
        for (const auto& record : CLogCapture::records(kLoggerName)) {
            if (record.level == "ERROR")
                result.push_back(record.message);
        }
        return result;
    }

    qal::base::logging::CLogger m_logger{kLoggerName};
    std::vector<std::unique_ptr<CNotification>> m_posted;
};

TEST_F(LobbyCustomTextProcessTest, PostsTheNotificationOfAShownMessage)
{
    process(1911,
            "<text objectId=\"7\" timeout=\"20\" lobby=\"true\">Play <link type=\"tournament\" id=\"42\">now</link>"
            " !</text>",
            5);
    ASSERT_EQ(m_posted.size(), 1u);
    const CNotification& n = *m_posted[0];
    EXPECT_EQ(n.type(), 71);
    EXPECT_EQ(str(n.getParam("objectId")), "7");
    EXPECT_EQ(str(n.getParam("tournamentId")), "0");
    EXPECT_EQ(str(n.getParam("confirmationId")), "5");
    EXPECT_EQ(str(n.getParam("intParam")), "65556");
    EXPECT_EQ(str(n.getTag()), "Play <a href=\"vivor://tournament/42/0/0\">now</a> !");
    EXPECT_TRUE(errors().empty());
}

TEST_F(LobbyCustomTextProcessTest, ConfirmationIdKeepsAllItsBits)
{
    process(1912, "<text>x</text>", 4294967295u);
    ASSERT_EQ(m_posted.size(), 1u);
    EXPECT_EQ(str(m_posted[0]->getParam("confirmationId")), "4294967295");
    EXPECT_EQ(m_posted[0]->getIntParamValue(), 0x60000);
}

struct CRejectCase
{
    const char* name;
    std::int32_t kind;
    const char* message;
    const char* logged; // the start of the one error record
};

void PrintTo(const CRejectCase& c, std::ostream* out)
{
    *out << c.name;
}

class LobbyCustomTextRejectTest : public LobbyCustomTextProcessTest,
                                  public ::testing::WithParamInterface<CRejectCase>
{
};

TEST_P(LobbyCustomTextRejectTest, LogsOneErrorAndPostsNothing)
{
    const CRejectCase& c = GetParam();
    process(c.kind, c.message, 3);
    EXPECT_TRUE(m_posted.empty());
    const std::vector<std::string> logged = errors();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind(c.logged, 0), 0u) << logged[0];
}

INSTANTIATE_TEST_SUITE_P(
    Rejected, LobbyCustomTextRejectTest,
    ::testing::Values(
        CRejectCase{"Kind1913", 1913, "<text>x</text>", "LobbyCustomText message of unsupported type received: 1913"},
        CRejectCase{"NegativeKind", -1911, "<text>x</text>",
                    "LobbyCustomText message of unsupported type received: -1911"},
        // Plain text: the root has no child element to look into.
        CRejectCase{"PlainText", 1911, "just words",
                    "Error parsing XML of LobbyCustomText message: Access to Null Xml Node"},
        CRejectCase{"NoTextElement", 1911, "<msg><other/></msg>",
                    "Error parsing XML of LobbyCustomText message: CXmlElem: Child node text not found in "},
        CRejectCase{"LinkWithoutType", 1912, "<text><link id=\"1\">x</link></text>",
                    "Error parsing XML of LobbyCustomText message: CXmlElem: Attribute type not found in "},
        CRejectCase{"Malformed", 1911, "<text>unclosed", "Error parsing XML of LobbyCustomText message: "}),
    [](const ::testing::TestParamInfo<CRejectCase>& info) { return std::string(info.param.name); });

TEST_F(LobbyCustomTextProcessTest, MalformedXmlReportsRowAndColumn)
{
    process(1911, "<text>unclosed");
    const std::vector<std::string> logged = errors();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(" at row 1 col "), std::string::npos) << logged[0];
}

TEST_F(LobbyCustomTextProcessTest, UnsupportedKindNotLoggedBelowThreshold)
{
    CLogCapture::configure("<logging level=\"none\" appenders=\"cap\"><appender name=\"cap\" type=\"capture\"/>"
                           "</logging>");
    process(1913, "<text>x</text>");
    process(1911, "not xml");
    EXPECT_TRUE(m_posted.empty());
    EXPECT_TRUE(CLogCapture::records(kLoggerName).empty());
}

TEST_F(LobbyCustomTextProcessTest, ConversionErrorLeavesTheHandling)
{
    EXPECT_THROW(process(1911, "<text objectId=\"seven\">x</text>"), qal::base::EConversionException);
    EXPECT_TRUE(m_posted.empty());
    EXPECT_TRUE(errors().empty());
}

} // namespace
