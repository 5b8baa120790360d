// The quick rich edit over its real Flickable and TextArea in a real
// QQuickWindow: appending, inserting and the length limit with formatting
// and images kept, the selection and the view around appends, font sizes,
// readable colours, scrolling, tables, keys, links, the context menu and the
// drawn result.

#include "QuickFixture.h"

#include "config/common/QtText.h"
#include "scl/fonts/Font.h"
#include "scl/images/Image.h"
#include "scl/menus/IMenu.h"
#include "scl/menus/IMenuItem.h"
#include "scl/quick/richedit/QtQuickRichEdit.h"
#include "scl/quick/richedit/QuickRichEdit.h"
#include "scl/richedit/IRichEdit.h"
#include "scl/widgets/WidgetBackEnd.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QQuickItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quickrichedittest {

class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

namespace {

using Vivor::fromQString;
using Vivor::toQString;
using Vivor::scl::CFont;
using Vivor::scl::CImage;
using Vivor::scl::CImageRef;
using Vivor::scl::CPoint;
using Vivor::scl::CPosition;
using Vivor::scl::CQuickRichEdit;
using Vivor::scl::IRichEdit;
using qal::base::CStringUtf8;

const char* const kSchemes[] = {"http", "https", "mailto", "file", "vivor"};
const QChar kImage(QChar::ObjectReplacementCharacter);

class CRecordingEvents : public Vivor::scl::IRichEditEvents
{
public:
    bool richEditLinkClicked(IRichEdit* /*richEdit*/, const CStringUtf8& url) override
    {
        links.push_back(url);
        return std::string(url.c_str()).rfind("vivor:", 0) == 0;
    }
    void richEditTextChanged(IRichEdit* richEdit) override { texts.push_back(Vivor::scl::WIN(richEdit)->text()); }
    void richEditContextMenuRequested(IRichEdit* /*richEdit*/, const CPoint& global, const CPoint& local) override
    {
        menus.emplace_back(global, local);
    }

    std::vector<CStringUtf8> links;
    std::vector<CStringUtf8> texts;
    std::vector<std::pair<CPoint, CPoint>> menus;
};

CFont roboto(double size, std::uint32_t color)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    font.setColor(color);
    return font;
}

class QuickRichEditTest : public quickfixture::CQuickFixture
{
protected:
    // The quick forms' menus are the widget back end's.
    static void SetUpTestSuite()
    {
        CQuickFixture::SetUpTestSuite();
        Vivor::scl::registerWidgetBackEnd();
    }

    void SetUp() override
    {
        CQuickFixture::SetUp();
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
        m_edit.reset(dynamic_cast<CQuickRichEdit*>(IRichEdit::createInstance(Vivor::scl::wsQuick, &m_events)));
        ASSERT_NE(m_edit, nullptr);
        m_edit->create(m_hostWindow.get(), CPosition(10, 10, 300, 200), "", roboto(12, kFontColor), 0, 4);
        ASSERT_TRUE(m_edit->isWindow());
        m_edit->addImageResource(":)", CImage(16, 16, 0xFF00C000u));
    }

    void TearDown() override
    {
        m_edit.reset();
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        CQuickFixture::TearDown();
    }

    QTextDocument* document() const { return m_edit->document(); }
    QString plain() const { return document()->toPlainText(); }
    QQuickItem* area() const { return m_edit->textAreaItem(); }
    QQuickItem* root() const { return m_edit->item(); }
    // The format of the character at the position.
    QTextCharFormat formatAt(int position) const
    {
        QTextCursor cursor(document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
    bool isBoldAt(int position) const { return formatAt(position).fontWeight() >= QFont::Bold; }
    QString imageNameAt(int position) const
    {
        const QTextCharFormat format = formatAt(position);
        return format.isImageFormat() ? format.toImageFormat().name() : QString();
    }

    // A key pressed and released on the focused text area, through the window.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        m_edit->setFocus();
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(m_host.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(m_host.get(), &up);
        quickfixture::processEvents();
    }

    void fillLines(int count)
    {
        for (int i = 0; i < count; ++i)
            m_edit->appendText(CStringUtf8(i == 0 ? "line" : "\nline"));
    }

    static constexpr std::uint32_t kFontColor = 0xFF202020u;

    CRecordingEvents m_events;
    CUrlCatcher m_catcher;
    std::unique_ptr<CQuickRichEdit> m_edit;
};

struct SAppendRow
{
    const char* name;
    std::function<void(CQuickRichEdit&)> append;
    QString plain;
    // Checks on the document after the append.
    std::function<void(const QuickRichEditTest&)> check;
};

TEST_F(QuickRichEditTest, AppendedFragmentsKeepTheirTextAndLooks)
{
    constexpr std::uint32_t red = 0xFF0000FFu;
    const std::vector<SAppendRow> rows = {
        {"plain text with markup characters", [](CQuickRichEdit& e) { e.appendText("a<b & \"c\" 'd' </i>"); },
         QStringLiteral("a<b & \"c\" 'd' </i>"), nullptr},
        {"spaces and line feeds", [](CQuickRichEdit& e) { e.appendText("two  spaces\nnext"); },
         QStringLiteral("two  spaces\nnext"), nullptr},
        {"html", [](CQuickRichEdit& e) { e.appendHtml("<b>bold</b> <span style=\"color:#00ff00\">green</span>"); },
         QStringLiteral("bold green"), nullptr},
        {"plain after html", [](CQuickRichEdit& e) {
             e.appendHtml("<b>bold</b>");
             e.appendText(" <b>plain</b>");
         },
         QStringLiteral("bold <b>plain</b>"), nullptr},
        {"images in text", [](CQuickRichEdit& e) { e.appendTextWithImages("win :) now :)"); },
         QStringLiteral("win ") + kImage + QStringLiteral(" now ") + kImage, nullptr},
        {"empty", [](CQuickRichEdit& e) { e.appendText(""); }, QString(), nullptr},
    };
    for (const SAppendRow& row : rows) {
        SCOPED_TRACE(row.name);
        m_edit->clear();
        m_edit->setTextColor(red);
        row.append(*m_edit);
        EXPECT_EQ(plain(), row.plain);
        EXPECT_EQ(m_edit->cursorPosition(), m_edit->textLength());
    }
    // The checks of the looks, one fragment kind each.
    m_edit->clear();
    m_edit->setTextColor(red);
    m_edit->appendText("a<b");
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(isBoldAt(0));
    EXPECT_EQ(formatAt(0).font().family(), QStringLiteral("Roboto"));
    m_edit->appendHtml("<b>B</b><span style=\"color:#00ff00\">G</span>");
    EXPECT_TRUE(isBoldAt(3));
    EXPECT_NE(formatAt(3).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(4).foreground().color(), QColor(0, 255, 0));
    m_edit->appendTextWithImages(" x :) y");
    EXPECT_EQ(imageNameAt(8), QStringLiteral(":)"));
    EXPECT_EQ(formatAt(10).foreground().color(), QColor(255, 0, 0));
    // Appending is no edit of the player's.
    EXPECT_TRUE(m_events.texts.empty());
}

TEST_F(QuickRichEditTest, AnEmptyAppendDoesNotScroll)
{
    fillLines(40);
    m_edit->scrollToTop();
    m_edit->appendText("");
    EXPECT_EQ(root()->property("contentY").toReal(), 0.0);
    m_edit->appendText("last");
    EXPECT_TRUE(m_edit->isScrolledToBottom());
    EXPECT_GT(root()->property("contentY").toReal(), 0.0);
}

TEST_F(QuickRichEditTest, AppendingKeepsThePlayersSelectionAndTheView)
{
    fillLines(40);
    m_edit->select(2, 6);
    ASSERT_TRUE(m_edit->hasSelection());
    m_edit->appendText("\nmore");
    const qreal bottom = root()->property("contentY").toReal();
    EXPECT_GT(bottom, 0.0);
    quickfixture::processEvents();
    EXPECT_EQ(m_edit->selection(), std::make_pair(2, 4));
    EXPECT_EQ(root()->property("contentY").toReal(), bottom);
    EXPECT_TRUE(plain().endsWith(QStringLiteral("line\nmore")));

    // Gone before the turn: nothing happens.
    m_edit->select(0, 3);
    m_edit->appendText("x");
    m_edit->destroyWindow();
    quickfixture::processEvents();
    EXPECT_FALSE(m_edit->isWindow());
}

struct SInsertRow
{
    const char* text;
    int position;
    const char* image;
    QString want;
};

TEST_F(QuickRichEditTest, ImagesAreInsertedBetweenSpaces)
{
    const std::vector<SInsertRow> rows = {
        {"abcdef", 3, ":)", QStringLiteral("abc ") + kImage + QStringLiteral(" def")},
        {"", 0, ":)", QString(kImage)},
        {"ab cd", 2, ":)", QStringLiteral("ab ") + kImage + QStringLiteral(" cd")},
        {"abcdef", 6, ":)", QStringLiteral("abcdef ") + kImage},
        // Unknown: the spaces stay, no image.
        {"abcdef", 3, "frown", QStringLiteral("abc  def")},
    };
    for (const SInsertRow& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " at " + std::to_string(row.position));
        m_edit->clear();
        m_edit->appendHtml(fromQString(QStringLiteral("<b>%1</b>").arg(QString::fromLatin1(row.text))));
        m_edit->insertImage(row.position, row.image);
        EXPECT_EQ(plain(), row.want);
        // The text around keeps its formatting.
        if (row.text[0] != '\0') {
            EXPECT_TRUE(isBoldAt(0));
        }
    }
    EXPECT_TRUE(m_events.texts.empty());
}

TEST_F(QuickRichEditTest, InsertedAndReplacedTextTakesTheLookAround)
{
    m_edit->appendHtml("<b>abcd</b>");
    m_edit->setCursorPosition(4);
    m_edit->insertText(2, "XY");
    EXPECT_EQ(plain(), QStringLiteral("abXYcd"));
    EXPECT_TRUE(isBoldAt(2));
    // The view's cursor stays where it was.
    EXPECT_EQ(m_edit->cursorPosition(), 6);
    m_edit->select(1, 3);
    m_edit->replaceSelection("<i>");
    EXPECT_EQ(plain(), QStringLiteral("a<i>Ycd"));
    EXPECT_TRUE(isBoldAt(1));
}

struct SLimitRow
{
    int maxLength;
    QString want;
};

TEST_F(QuickRichEditTest, TheLengthLimitCutsTypedTextKeepingLooksAndImages)
{
    const QString full = QStringLiteral("0123") + kImage + QStringLiteral("56789ab");
    const std::vector<SLimitRow> rows = {
        {10, full.left(10)},
        {5, full.left(5)},
        {0, full},
        {-1, full},
    };
    for (const SLimitRow& row : rows) {
        SCOPED_TRACE(row.maxLength);
        m_events.texts.clear();
        m_edit->setMaxLength(-1);
        m_edit->clear();
        m_edit->appendHtml("<b>0123</b>");
        m_edit->appendTextWithImages(":)56789");
        m_edit->setMaxLength(row.maxLength);
        m_edit->setCursorPosition(m_edit->textLength());
        press(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        press(Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        EXPECT_EQ(plain(), row.want);
        EXPECT_EQ(m_edit->cursorPosition(), row.want.size());
        EXPECT_TRUE(isBoldAt(0));
        EXPECT_EQ(imageNameAt(4), QStringLiteral(":)"));
        // The listener hears every typed text, and the cut one.
        ASSERT_FALSE(m_events.texts.empty());
        EXPECT_EQ(toQString(m_events.texts.back()), row.want);
    }
}

TEST_F(QuickRichEditTest, FontSizesReachNewTextOrAllText)
{
    m_edit->appendText("seven");
    m_edit->select(1, 3);
    const qreal before = formatAt(0).font().pointSizeF();
    m_edit->setFontSize(false, 0);
    m_edit->setFontSize(true, -3);
    EXPECT_EQ(formatAt(0).font().pointSizeF(), before);
    m_edit->setFontSize(true, 18);
    EXPECT_EQ(formatAt(0).font().pointSizeF(), before);
    EXPECT_EQ(area()->property("font").value<QFont>().pointSizeF(), 18.0);
    // Typed or appended from now on: 18 points.
    m_edit->appendText("!");
    EXPECT_EQ(formatAt(5).font().pointSizeF(), 18.0);
    EXPECT_EQ(formatAt(0).font().pointSizeF(), before);
    m_edit->setFontSize(false, 20);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(formatAt(i).font().pointSizeF(), 20.0) << i;
    EXPECT_EQ(m_edit->selection(), std::make_pair(1, 2));
}

TEST_F(QuickRichEditTest, FontStylesAndModesReachTheTextArea)
{
    m_edit->setFontBold(true);
    EXPECT_TRUE(m_edit->isFontBold());
    m_edit->setFontItalic(true);
    EXPECT_TRUE(m_edit->isFontItalic());
    m_edit->setFontUnderline(true);
    EXPECT_TRUE(m_edit->isFontUnderline());
    m_edit->setFontBold(false);
    EXPECT_FALSE(m_edit->isFontBold());
    m_edit->setReadOnly(true);
    EXPECT_TRUE(m_edit->isReadOnly());
    EXPECT_FALSE(m_edit->openLinks());
    m_edit->setOpenLinks(true);
    EXPECT_TRUE(m_edit->openLinks());
    m_edit->setBusy(true);
    EXPECT_TRUE(root()->findChild<QQuickItem*>(QStringLiteral("overlappingRectangle"))->isVisible());
    EXPECT_TRUE(root()->findChild<QObject*>(QStringLiteral("busyIndicator"))->property("running").toBool());
    m_edit->setBusy(false);
    EXPECT_FALSE(root()->findChild<QQuickItem*>(QStringLiteral("overlappingRectangle"))->isVisible());
    EXPECT_TRUE(m_events.texts.empty());
}

TEST_F(QuickRichEditTest, NewTextStaysReadableOnItsBackground)
{
    // Opaque black on a format without background: the font's colour.
    m_edit->setTextColor(0xFF000000u);
    m_edit->ensureTextVisible();
    EXPECT_EQ(m_edit->textColor(), kFontColor);
    // Any other colour is left alone.
    m_edit->setTextColor(0xFF0000FFu);
    m_edit->ensureTextVisible();
    EXPECT_EQ(m_edit->textColor(), 0xFF0000FFu);
    // With a palette, its first colour.
    m_edit->addTextColor(0xFF00FF00u);
    m_edit->setTextColor(0xFF000000u);
    m_edit->ensureTextVisible();
    EXPECT_EQ(m_edit->textColor(), 0xFF00FF00u);
    m_edit->selectTextColor(5);
    EXPECT_EQ(m_edit->textColor(), 0xFF00FF00u);
}

TEST_F(QuickRichEditTest, ScrollingStopsAtTheContent)
{
    fillLines(60);
    const qreal bottom = root()->property("contentHeight").toReal() - root()->height();
    ASSERT_GT(bottom, 50.0);
    EXPECT_TRUE(m_edit->isScrolledToBottom());
    root()->setProperty("contentY", bottom - 5);
    EXPECT_TRUE(m_edit->isScrolledToBottom());
    root()->setProperty("contentY", bottom - 6);
    EXPECT_FALSE(m_edit->isScrolledToBottom());
    m_edit->scrollToTop();
    EXPECT_EQ(root()->property("contentY").toReal(), 0.0);

    root()->setProperty("contentY", bottom - 6);
    m_edit->saveScrollPosition();
    m_edit->clear();
    fillLines(3);
    root()->setProperty("contentY", 0.0);
    m_edit->restoreScrollPosition();
    EXPECT_EQ(root()->property("contentY").toReal(), 0.0);
    // The clamped position is what was kept.
    fillLines(60);
    m_edit->scrollToTop();
    m_edit->restoreScrollPosition();
    EXPECT_EQ(root()->property("contentY").toReal(), 0.0);
}

TEST_F(QuickRichEditTest, TableRowsAreFoundUnderAPoint)
{
    m_edit->appendText("before");
    m_edit->appendHtml("<table><tr><td>r0</td></tr><tr><td>r1</td></tr><tr><td>r2</td></tr></table>");
    const auto centreOf = [this](int position) {
        QRectF rect;
        QMetaObject::invokeMethod(area(), "positionToRectangle", Qt::DirectConnection, Q_RETURN_ARG(QRectF, rect),
                                  Q_ARG(int, position));
        return CPoint(static_cast<int>(rect.center().x()), static_cast<int>(rect.center().y()));
    };
    const int second = plain().indexOf(QStringLiteral("r1"));
    const int third = plain().indexOf(QStringLiteral("r2"));
    ASSERT_GT(second, 0);
    EXPECT_EQ(m_edit->tableRowAt(centreOf(second)), 1);
    EXPECT_EQ(m_edit->tableRowAt(centreOf(third)), 2);
    EXPECT_EQ(m_edit->tableRowAt(centreOf(1)), -1);
}

TEST_F(QuickRichEditTest, KeysThatWouldBreakTheViewAreRefused)
{
    m_edit->appendText("abc");
    m_edit->setCursorPosition(3);
    press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(plain(), QStringLiteral("abc"));
    m_edit->setAcceptReturn(true);
    press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(plain(), QStringLiteral("abc\n"));
    press(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_FALSE(plain().contains(QLatin1Char('\t')));

    m_edit->select(0, 2);
    press(Qt::Key_X, Qt::ControlModifier);
    press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(plain(), QStringLiteral("abc\n"));
    m_edit->select(0, 2);
    press(Qt::Key_Delete);
    EXPECT_EQ(plain(), QStringLiteral("c\n"));
}

TEST_F(QuickRichEditTest, LinksGoToTheListenerThenToTheBrowserForWebAndMailOnly)
{
    auto* itemWrapper = m_edit->quickControl<Vivor::scl::QtQuickRichEdit>();
    m_edit->setFocus();
    // Off after creation.
    itemWrapper->onLinkActivated(QUrl(QStringLiteral("https://example.org/a")));
    EXPECT_TRUE(m_events.links.empty());
    m_edit->setOpenLinks(true);
    for (const char* link : {"https://example.org/a", "mailto:x@example.org", "file:///etc/passwd", "vivor://table/3"})
        itemWrapper->onLinkActivated(QUrl(QString::fromLatin1(link)));
    ASSERT_EQ(m_events.links.size(), 4u);
    EXPECT_EQ(m_events.links[3], CStringUtf8("vivor://table/3"));
    ASSERT_EQ(m_catcher.urls.size(), 2);
    EXPECT_EQ(m_catcher.urls[0], QUrl(QStringLiteral("https://example.org/a")));
    EXPECT_EQ(m_catcher.urls[1], QUrl(QStringLiteral("mailto:x@example.org")));
}

TEST_F(QuickRichEditTest, TheContextMenuIsBuiltInOrTheFormsOwn)
{
    // Empty and read-only: nothing to do.
    m_edit->setReadOnly(true);
    ASSERT_TRUE(m_edit->showContextMenu(CPoint(50, 50), CPoint(20, 20)));
    Vivor::scl::IMenu* menu = m_edit->contextMenu();
    ASSERT_NE(menu, nullptr);
    for (int command : {Vivor::scl::mcCopy, Vivor::scl::mcPaste, Vivor::scl::mcDelete,
                        Vivor::scl::mcSelectAll})
        EXPECT_FALSE(menu->findMenuItem(command)->isEnabled()) << command;
    static_cast<QMenu*>(menu->qObject())->hide();
    m_edit->setReadOnly(false);
    m_edit->appendText("chips");
    ASSERT_TRUE(m_edit->showContextMenu(CPoint(50, 50), CPoint(20, 20)));
    EXPECT_TRUE(menu->findMenuItem(Vivor::scl::mcDelete)->isEnabled());
    EXPECT_TRUE(menu->findMenuItem(Vivor::scl::mcSelectAll)->isEnabled());
    static_cast<QMenu*>(menu->qObject())->hide();
    menu->selectMenuItem(Vivor::scl::mcSelectAll);
    EXPECT_EQ(m_edit->selection(), std::make_pair(0, 5));
    menu->selectMenuItem(Vivor::scl::mcDelete);
    EXPECT_EQ(plain(), QString());

    // The form's own menu: the listener hears it, at the corner when the
    // point is outside; no menu of the control's is made.
    CRecordingEvents events;
    CQuickRichEdit custom(&events);
    custom.create(m_hostWindow.get(), CPosition(50, 60, 100, 80), "", roboto(12, kFontColor), 0, 1);
    custom.setContextMenuEnabled(true);
    ASSERT_TRUE(custom.showContextMenu(CPoint(70, 80), CPoint(20, 20)));
    ASSERT_TRUE(custom.showContextMenu(CPoint(5, 5), CPoint(300, 20)));
    EXPECT_EQ(custom.contextMenu(), nullptr);
    ASSERT_EQ(events.menus.size(), 2u);
    EXPECT_EQ(events.menus[0].second, CPoint(20, 20));
    EXPECT_EQ(events.menus[1].second, CPoint(0, 0));
    const QPoint corner = m_host->mapToGlobal(QPoint(50, 60));
    EXPECT_EQ(events.menus[1].first, CPoint(corner.x(), corner.y()));
}

TEST_F(QuickRichEditTest, TheInitialTextIsShownAndTheTextAreaDoesNotTakeTheFocus)
{
    CRecordingEvents events;
    CQuickRichEdit shown(&events);
    shown.create(m_hostWindow.get(), CPosition(10, 220, 300, 60), "Table <b>7</b> is open", roboto(12, kFontColor),
                 0, 1);
    ASSERT_TRUE(shown.isWindow());
    EXPECT_EQ(shown.document()->toPlainText(), QStringLiteral("Table 7 is open"));
    EXPECT_FALSE(shown.hasFocus());
    CQuickRichEdit plainText(&events);
    plainText.create(m_hostWindow.get(), CPosition(10, 220, 300, 60), "a < b", roboto(12, kFontColor), 0, 1);
    EXPECT_EQ(plainText.document()->toPlainText(), QStringLiteral("a < b"));
}

TEST_F(QuickRichEditTest, TextAndImagesAreDrawnAndADisabledViewIsDimmed)
{
    m_edit->setTextColor(0xFF0000FFu);
    m_edit->appendText("Red text ");
    m_edit->appendHtml("<b>bold</b> ");
    m_edit->appendTextWithImages("and :) an image");
    QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-rich-edit");
    // Reddish text and the green image inside the view.
    const QRect view(10, 10, 300, 200);
    EXPECT_GT(quickfixture::countPixels(grab, view, [](const QColor& c) {
                  return c.red() > 150 && c.green() < 100 && c.blue() < 100;
              }),
              20);
    EXPECT_GE(quickfixture::countPixels(grab, view,
                                        [](const QColor& c) { return quickfixture::near(c, QColor(0, 192, 0)); }),
              16 * 16 - 16);

    // With a background image: dimmed while disabled.
    CRecordingEvents events;
    CQuickRichEdit dimmed(&events);
    dimmed.createWithImage(m_hostWindow.get(), CPosition(10, 220, 100, 60), "", roboto(12, kFontColor),
                           CImage(100, 60, 0xFFFF0000u), 0, 1);
    dimmed.enableWindow(false);
    grab = grabHost();
    quickfixture::keepGrab(grab, "quick-rich-edit-disabled");
    EXPECT_NEAR(dimmed.item()->opacity(), 144.0 / 255.0, 1e-9);
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(60, 270), QColor(111, 111, 255), 8));
}

} // namespace
} // namespace quickrichedittest

#include "QuickRichEditTest.moc"
