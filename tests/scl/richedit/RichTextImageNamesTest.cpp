// Rich texts as plain text with image names and back: what a copy puts on
// the clipboard for real documents, and where image names are found in a
// typed text.

#include "scl/richedit/RichTextImageNames.h"

#include "config/common/QtText.h"
#include "scl/window/WindowDoubles.h"

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace richtextimagenamestest {
namespace {

class RichTextImageNamesTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }
};

void insertImage(QTextCursor& cursor, const QString& name)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(16);
    cursor.insertImage(format);
}

TEST_F(RichTextImageNamesTest, AnImageInASelectionBecomesItsName)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("a "));
    insertImage(cursor, QStringLiteral("smile"));
    cursor.insertText(QStringLiteral(" b"));

    cursor.select(QTextCursor::Document);
    const QString html = cursor.selection().toHtml();
    ASSERT_TRUE(html.contains(QStringLiteral("width=")));
    EXPECT_EQ(plainTextFromRichHtml(html), QStringLiteral("a smile b"));
    // The whole document's HTML, head and all, gives the same.
    EXPECT_EQ(plainTextFromRichHtml(document.toHtml()), QStringLiteral("a smile b"));
}

TEST_F(RichTextImageNamesTest, EscapedCharactersComeBack)
{
    const QString texts[] = {
        QStringLiteral("x < y && z"),
        QStringLiteral("say \"hi\" it's <b>bold</b> &amp;"),
        QStringLiteral("tab\tand \u00e9\u4e2d \U0001F600"),
    };
    for (const QString& text : texts) {
        QTextDocument document;
        document.setPlainText(text);
        EXPECT_EQ(plainTextFromRichHtml(document.toHtml()), text) << text.toStdString();
    }
}

TEST_F(RichTextImageNamesTest, OuterLineFeedsGoInnerOnesStay)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("\n\none\ntwo\n\n"));
    EXPECT_EQ(plainTextFromRichHtml(document.toHtml()), QStringLiteral("one\ntwo"));
}

TEST_F(RichTextImageNamesTest, TwoImagesAndLinksInsideParagraphs)
{
    QTextDocument document;
    document.setHtml(QStringLiteral("<p>go <a href=\"http://example.com/?a=1&amp;b=2\">here</a></p>"
                                    "<p><img src=\"one\" width=\"5\"><img src=\"two\"/>!</p>"));
    EXPECT_EQ(plainTextFromRichHtml(document.toHtml()), QStringLiteral("go here\nonetwo!"));
}

TEST_F(RichTextImageNamesTest, RemoveTagRunsEndsAtAnUnclosedRun)
{
    struct Row
    {
        const char* text;
        const char* opening;
        const char* closing;
        bool keepImages;
        const char* result;
    };
    const Row rows[] = {
        {"<b>bold</b> <i", "<", ">", false, "bold <i"},
        {"a<img src=\"x\">b<br/>c", "<", ">", true, "a<img src=\"x\">bc"},
        {"a<img src=\"x\">b<br/>c", "<", ">", false, "abc"},
        {"<img src=\"x\" />", "<", "src=\"", false, "x\" />"},
        {"no tags at all", "<", ">", true, "no tags at all"},
        {"<IMG SRC=\"x\">", "<", ">", true, ""},
    };
    for (const Row& row : rows) {
        QString text = QString::fromUtf8(row.text);
        removeTagRuns(text, QString::fromUtf8(row.opening), QString::fromUtf8(row.closing), row.keepImages);
        EXPECT_EQ(text, QString::fromUtf8(row.result)) << row.text;
    }
}

TEST_F(RichTextImageNamesTest, AShorterNameClaimsItsPlaceFirst)
{
    // Byte order puts ":)" before ":))".
    const std::vector<CStringUtf8> names = {":)", ":))"};
    const std::vector<CImageRef> refs = findImageNames(":))", names);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].position, 0);
    EXPECT_EQ(refs[0].length, 2);
    EXPECT_EQ(refs[0].name, CStringUtf8(":)"));
}

TEST_F(RichTextImageNamesTest, ReferencesCountCharactersAndComeInTextOrder)
{
    const std::vector<CStringUtf8> names = {"cat", "\xc3\xa9t\xc3\xa9"};
    // "été cat, été." : the accented name is found after the first, though it
    // is tried second.
    const std::vector<CImageRef> refs = findImageNames("\xc3\xa9t\xc3\xa9 cat, \xc3\xa9t\xc3\xa9. cat", names);
    ASSERT_EQ(refs.size(), 4u);
    const std::int64_t positions[] = {0, 4, 9, 14};
    const char* const found[] = {"\xc3\xa9t\xc3\xa9", "cat", "\xc3\xa9t\xc3\xa9", "cat"};
    for (std::size_t i = 0; i < refs.size(); ++i) {
        EXPECT_EQ(refs[i].position, positions[i]) << i;
        EXPECT_EQ(refs[i].length, 3) << i;
        EXPECT_EQ(refs[i].name, CStringUtf8(found[i])) << i;
    }
    EXPECT_TRUE(findImageNames("cat", {}).empty());
    EXPECT_TRUE(findImageNames("", names).empty());
    // A name of blanks still comes to an end.
    EXPECT_EQ(findImageNames("    ", {"  "}).size(), 2u);
}

} // namespace
} // namespace richtextimagenamestest
