// The widgets back end's rich text view on a real text browser: image names
// in copied text, escaped characters, the length limit, Return, pasting,
// links, block colours, re-creation and the style sheet.

#include "config/common/QtText.h"
#include "scl/richedit/IRichEdit.h"
#include "scl/widgets/QtCustomRichEdit.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/WidgetRichEdit.h"

#include "GrabOutput.h"
#include "WidgetFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextBrowser>
#include <QUrl>

#include <memory>
#include <vector>

using namespace Vivor::scl;
using Vivor::fromQString;
using Vivor::toQString;
using qal::base::CStringUtf8;

namespace widgetrichedittest {

class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

namespace {

const char* const kSchemes[] = {"http", "https", "mailto", "file", "javascript", "vivor"};

class CRecordingEvents : public IRichEditEvents
{
public:
    bool richEditLinkClicked(IRichEdit*, const CStringUtf8& url) override
    {
        links.push_back(url);
        return handleLinks;
    }
    void richEditTextChanged(IRichEdit* edit) override
    {
        ++changes;
        texts.push_back(Vivor::scl::WIN(edit)->text());
    }
    void richEditContextMenuRequested(IRichEdit*, const CPoint& global, const CPoint& local) override
    {
        menus.emplace_back(global, local);
    }

    bool handleLinks = false;
    std::vector<CStringUtf8> links;
    int changes = 0;
    std::vector<CStringUtf8> texts;
    std::vector<std::pair<CPoint, CPoint>> menus;
};

// Records the keys that reach the form.
class CKeyForm : public QWidget
{
public:
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

void pressKey(QWidget* target, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

class WidgetRichEditTest : public widgetfixture::CWidgetFixture
{
protected:
    void SetUp() override
    {
        CWidgetFixture::SetUp();
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
        m_edit = std::make_unique<CWidgetRichEdit>(&m_events);
        m_edit->create(m_formWindow.get(), CPosition(10, 10, 200, 120), "", widgetfixture::roboto(12), 0, 7);
        ASSERT_TRUE(m_edit->isWindow());
    }

    void TearDown() override
    {
        m_edit.reset();
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QTextBrowser* view() const { return m_edit->view(); }
    QString plain() const { return view()->toPlainText(); }

    CRecordingEvents m_events;
    CUrlCatcher m_catcher;
    std::unique_ptr<CWidgetRichEdit> m_edit;
};

TEST_F(WidgetRichEditTest, ComesFromTheFactoryAsALinkPassingView)
{
    CRecordingEvents events;
    std::unique_ptr<IRichEdit> made(IRichEdit::createInstance(wsWidgets, &events));
    EXPECT_NE(dynamic_cast<CWidgetRichEdit*>(made.get()), nullptr);
    EXPECT_EQ(IRichEdit::createInstance(2, &events), nullptr);

    EXPECT_NE(qobject_cast<QtCustomRichEdit*>(view()), nullptr);
    EXPECT_EQ(view()->parentWidget(), &m_form);
    EXPECT_EQ(m_edit->dlgCtrlID(), 7);
    EXPECT_FALSE(view()->openLinks());
    EXPECT_FALSE(view()->openExternalLinks());
    EXPECT_TRUE(view()->tabChangesFocus());
    EXPECT_EQ(view()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_EQ(view()->geometry(), QRect(10, 10, 200, 120));
    EXPECT_EQ(m_edit->font().size(), 12.0);
}

TEST_F(WidgetRichEditTest, AnImageIsCopiedAsItsName)
{
    m_edit->appendText("a ");
    m_edit->addImageResource("smile", CImage(14, 14, colorValue(Qt::yellow)));
    m_edit->appendImage("smile");
    m_edit->appendText(" b");
    // An unknown name inserts nothing.
    m_edit->appendImage("frown");
    EXPECT_EQ(plain(), QStringLiteral("a \uFFFC b"));

    CStringUtf8 whole;
    m_edit->textWithImageNames(whole);
    EXPECT_EQ(whole, CStringUtf8("a smile b"));

    m_edit->select(2, 5);
    CStringUtf8 part;
    m_edit->textWithImageNames(part);
    EXPECT_EQ(part, CStringUtf8("smile b"));
    view()->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("smile b"));
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml());
}

TEST_F(WidgetRichEditTest, EscapedCharactersComeBackAndNeverTurnIntoMarkup)
{
    const CStringUtf8 text("x < y && z <b>not bold</b>");
    m_edit->appendText(text);
    EXPECT_EQ(m_edit->text(), text);
    CStringUtf8 named;
    m_edit->textWithImageNames(named);
    EXPECT_EQ(named, text);

    CStringUtf8 html;
    m_edit->formattedText(html);
    EXPECT_NE(std::string(html.c_str()).find("x &lt; y &amp;&amp; z"), std::string::npos);
    m_edit->setFormattedText(html);
    EXPECT_EQ(m_edit->text(), text);
    EXPECT_EQ(m_events.changes, 0);
}

TEST_F(WidgetRichEditTest, TheLengthLimitKeepsTheFirstCharactersAsPlainText)
{
    m_edit->setMaxLength(10);
    m_edit->setFormattedText("<b>0123456789</b>");
    m_edit->setCursorPosition(10);
    pressKey(view(), Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(plain(), QStringLiteral("0123456789"));
    EXPECT_EQ(m_edit->cursorPosition(), 10);
    EXPECT_EQ(std::string(m_edit->formattedText().c_str()).find("font-weight:600"), std::string::npos);
    // The over-long text, then the cut one.
    ASSERT_EQ(m_events.changes, 2);
    EXPECT_EQ(m_events.texts[0], CStringUtf8("0123456789a"));
    EXPECT_EQ(m_events.texts[1], CStringUtf8("0123456789"));

    // Pasting past the limit is cut the same way.
    m_edit->setFormattedText("");
    QMimeData* pasted = new QMimeData;
    pasted->setText(QStringLiteral("abcdefghijkl"));
    QApplication::clipboard()->setMimeData(pasted);
    view()->paste();
    EXPECT_EQ(plain(), QStringLiteral("abcdefghij"));
    EXPECT_EQ(m_edit->cursorPosition(), 10);
}

TEST_F(WidgetRichEditTest, NoLimitBelowOne)
{
    for (int limit : {0, -1}) {
        m_edit->setMaxLength(limit);
        m_edit->setFormattedText("0123456789");
        m_edit->setCursorPosition(10);
        pressKey(view(), Qt::Key_A, QStringLiteral("a"));
        EXPECT_EQ(plain(), QStringLiteral("0123456789a")) << limit;
    }
}

TEST_F(WidgetRichEditTest, ReturnGoesToTheFormUnlessNewLinesAreAccepted)
{
    CKeyForm form;
    CWidgetWindow formWindow(&form, false);
    CRecordingEvents events;
    CWidgetRichEdit edit(&events);
    edit.create(&formWindow, CPosition(0, 0, 100, 50), "", widgetfixture::roboto(10), 0, 1);
    edit.appendText("one");

    pressKey(edit.view(), Qt::Key_Return, QStringLiteral("\r"));
    pressKey(edit.view(), Qt::Key_Enter, QStringLiteral("\r"));
    EXPECT_EQ(edit.view()->document()->blockCount(), 1);
    EXPECT_EQ(form.keys, (std::vector<int>{Qt::Key_Return, Qt::Key_Enter}));

    edit.setAcceptReturn(true);
    pressKey(edit.view(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(edit.view()->document()->blockCount(), 2);
    EXPECT_EQ(form.keys.size(), 2u);
}

TEST_F(WidgetRichEditTest, PastingTakesPlainTextOnly)
{
    m_edit->appendText("x");
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<b>bold</b><img src=\"smile\">"));
    html->setText(QStringLiteral("bold"));
    QApplication::clipboard()->setMimeData(html);
    view()->paste();
    EXPECT_EQ(plain(), QStringLiteral("xbold"));
    EXPECT_EQ(std::string(m_edit->formattedText().c_str()).find("font-weight:600"), std::string::npos);

    auto* image = new QMimeData;
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    image->setImageData(picture);
    QApplication::clipboard()->setMimeData(image);
    view()->paste();
    EXPECT_EQ(plain(), QStringLiteral("xbold"));
}

TEST_F(WidgetRichEditTest, LinksGoToTheFormFirstThenToTheBrowserForWebLinksOnly)
{
    auto* custom = qobject_cast<QtCustomRichEdit*>(view());
    ASSERT_NE(custom, nullptr);

    m_events.handleLinks = true;
    emit custom->anchorClicked(QUrl(QStringLiteral("vivor://tournament/12")));
    ASSERT_EQ(m_events.links.size(), 1u);
    EXPECT_EQ(m_events.links[0], CStringUtf8("vivor://tournament/12"));
    EXPECT_TRUE(m_catcher.urls.isEmpty());

    m_events.handleLinks = false;
    emit custom->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    emit custom->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_TRUE(m_catcher.urls.isEmpty());
    emit custom->anchorClicked(QUrl(QStringLiteral("https://example.com/a?b=1")));
    ASSERT_EQ(m_catcher.urls.size(), 1);
    EXPECT_EQ(m_catcher.urls[0], QUrl(QStringLiteral("https://example.com/a?b=1")));
    EXPECT_EQ(m_events.links.size(), 4u);
}

TEST_F(WidgetRichEditTest, ContextMenusGoToTheFormWhenEnabled)
{
    m_edit->setContextMenuEnabled(true);
    EXPECT_EQ(view()->contextMenuPolicy(), Qt::CustomContextMenu);
    emit view()->customContextMenuRequested(QPoint(5, 6));
    ASSERT_EQ(m_events.menus.size(), 1u);
    EXPECT_EQ(m_events.menus[0].second, CPoint(5, 6));
    const QPoint global = view()->mapToGlobal(QPoint(5, 6));
    EXPECT_EQ(m_events.menus[0].first, CPoint(global.x(), global.y()));
    m_edit->setContextMenuEnabled(false);
    EXPECT_EQ(view()->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(WidgetRichEditTest, BlocksAlternateTheirColoursOnlyWhenColoursAreSet)
{
    m_edit->appendText("first");
    m_edit->toggleBlockHighlight();
    EXPECT_TRUE(m_edit->isNextBlockOdd());
    EXPECT_EQ(view()->document()->firstBlock().blockFormat().background().style(), Qt::NoBrush);

    m_edit->setOddBlockColor(0xFF0000FFu);
    m_edit->setEvenBlockColor(0xFF00FF00u);
    m_edit->setNextBlockOdd(true);
    m_edit->toggleBlockHighlight();
    m_edit->setAcceptReturn(true);
    pressKey(view(), Qt::Key_Return, QStringLiteral("\r"));
    m_edit->appendText("second");
    m_edit->toggleBlockHighlight();
    EXPECT_TRUE(m_edit->isNextBlockOdd());
    const QTextBlock first = view()->document()->firstBlock();
    EXPECT_EQ(first.blockFormat().background().color(), QColor(255, 0, 0));
    EXPECT_EQ(first.next().blockFormat().background().color(), QColor(0, 255, 0));
}

TEST_F(WidgetRichEditTest, TextWithImagesPutsTheFirstNamesImage)
{
    m_edit->addImageResource(":)", CImage(10, 10, colorValue(Qt::yellow)));
    m_edit->addImageResource(":))", CImage(10, 10, colorValue(Qt::blue)));
    m_edit->appendText("> ");
    m_edit->appendTextWithImages(":)) and :)");
    EXPECT_EQ(plain(), QStringLiteral("> \uFFFC) and \uFFFC"));
    EXPECT_EQ(m_edit->cursorPosition(), plain().size());
    CStringUtf8 named;
    m_edit->textWithImageNames(named);
    EXPECT_EQ(named, CStringUtf8("> :)) and :)"));

    CRecordingEvents events;
    CWidgetRichEdit bare(&events);
    bare.create(m_formWindow.get(), CPosition(0, 0, 100, 50), "", widgetfixture::roboto(10), 0, 2);
    bare.appendTextWithImages(":)) stays");
    EXPECT_EQ(bare.view()->toPlainText(), QStringLiteral(":)) stays"));
    EXPECT_EQ(bare.view()->document()->firstBlock().textFormats().size(), 1);
}

TEST_F(WidgetRichEditTest, ReCreationKeepsFormattedTextOfEditableViewsAndPlainTextOfReadOnlyOnes)
{
    m_edit->setFormattedText("<p>plain <b>bold</b></p>");
    m_edit->setCursorPosition(3);
    m_edit->setOpenLinks(true);
    m_edit->create(m_formWindow.get(), CPosition(10, 10, 200, 120), "", widgetfixture::roboto(12), 0, 7);
    EXPECT_EQ(plain(), QStringLiteral("plain bold"));
    EXPECT_NE(std::string(m_edit->formattedText().c_str()).find("font-weight:600"), std::string::npos);
    EXPECT_EQ(m_edit->cursorPosition(), 3);
    EXPECT_FALSE(m_edit->hasSelection());
    // Creation switches link following off again.
    EXPECT_FALSE(m_edit->openLinks());

    // At the end the whole text stays selected.
    m_edit->setCursorPosition(10);
    m_edit->create(m_formWindow.get(), CPosition(10, 10, 200, 120), "", widgetfixture::roboto(12), 0, 7);
    EXPECT_EQ(m_edit->selection(), std::make_pair(0, 10));

    m_edit->setReadOnly(true);
    m_edit->create(m_formWindow.get(), CPosition(10, 10, 200, 120), "", widgetfixture::roboto(12), 0, 7);
    EXPECT_EQ(plain(), QStringLiteral("plain bold"));
    EXPECT_EQ(std::string(m_edit->formattedText().c_str()).find("font-weight:600"), std::string::npos);
    EXPECT_TRUE(m_edit->isReadOnly());
    EXPECT_EQ(m_events.changes, 0);
}

TEST_F(WidgetRichEditTest, TheStyleSheetDropsTheTextColourForBackgroundBorderAndMargins)
{
    view()->setObjectName(QStringLiteral("QAL12"));
    EXPECT_EQ(m_edit->textColorStyleSheet(),
              QStringLiteral("*#QAL12 { background-color: transparent; border: none; margin-left: 0px; "
                             "margin-right: 0px; margin-top: 0px; margin-bottom: 0px; }"));

    // Alpha 0 is transparent whatever the other bytes.
    m_edit->setBackgroundColor(0x00FFFFFFu);
    EXPECT_EQ(m_edit->textColorStyleSheet(),
              QStringLiteral("*#QAL12 { background-color: transparent; border: none; margin-left: 0px; "
                             "margin-right: 0px; margin-top: 0px; margin-bottom: 0px; }"));

    m_edit->setTextPaddings(CTextEdges{1, 2, 3, 4});
    m_edit->setBackgroundColor(0xFF204080u);
    EXPECT_EQ(view()->styleSheet(),
              QStringLiteral("*#QAL12 { background-color: rgba( 128, 64, 32, 1 ); border: none; margin-left: 1px; "
                             "margin-right: 3px; margin-top: 2px; margin-bottom: 4px; }"));
}

TEST_F(WidgetRichEditTest, BusyEnablesTheTextAreaAndTouchScrollingUsesTheCursor)
{
    m_edit->setBusy(false);
    EXPECT_FALSE(view()->viewport()->isEnabled());
    m_edit->setBusy(true);
    EXPECT_TRUE(view()->viewport()->isEnabled());

    m_edit->enableTouchScrolling();
    EXPECT_EQ(view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (int line = 0; line < 30; ++line)
        m_edit->appendHtml(CStringUtf8("<p>line</p>"));
    m_edit->setCursorPosition(0);
    m_edit->scrollToBottom();
    EXPECT_EQ(m_edit->cursorPosition(), m_edit->textLength());
}

TEST_F(WidgetRichEditTest, EditingOperationsWorkAtPositionsAndLeaveTheViewCursor)
{
    m_edit->appendText("one\ntwo");
    EXPECT_EQ(plain(), QStringLiteral("one\ntwo"));
    CStringUtf8 range;
    m_edit->textRange(range, 1, 5);
    EXPECT_EQ(toQString(range), QStringLiteral("ne\u2029t"));
    EXPECT_EQ(m_edit->textInRange({4, 3}), CStringUtf8("two"));

    m_edit->setCursorPosition(1);
    m_edit->insertText(3, "!");
    m_edit->addImageResource("smile", CImage(8, 8, colorValue(Qt::yellow)));
    m_edit->insertImage(0, "smile");
    m_edit->insertImage(0, "unknown");
    EXPECT_EQ(plain(), QStringLiteral("\uFFFCone!\ntwo"));
    EXPECT_EQ(m_edit->cursorPosition(), 2);

    m_edit->select(1, 4);
    EXPECT_TRUE(m_edit->hasSelection());
    EXPECT_EQ(m_edit->selection(), std::make_pair(1, 3));
    m_edit->replaceSelection("ONE");
    EXPECT_EQ(plain(), QStringLiteral("\uFFFCONE!\ntwo"));
    m_edit->deselect();
    EXPECT_FALSE(m_edit->hasSelection());
    EXPECT_TRUE(m_edit->hasText());

    // The whole document back at the control font's size, selection kept.
    m_edit->select(0, 2);
    m_edit->setFontSize(false, 20);
    EXPECT_EQ(m_edit->selection(), std::make_pair(0, 2));
    for (QTextBlock block = view()->document()->firstBlock(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& formatRange : block.textFormats())
            EXPECT_EQ(formatRange.format.fontPointSize(), 12.0);
    m_edit->setFontSize(true, 20);
    EXPECT_EQ(view()->fontPointSize(), 20.0);
    m_edit->setFontSize(true, 0);
    EXPECT_EQ(view()->fontPointSize(), 20.0);

    m_edit->clearDocument();
    EXPECT_FALSE(m_edit->hasText());
    EXPECT_EQ(m_events.changes, 0);
}

TEST_F(WidgetRichEditTest, ANewFontKeepsTheSelection)
{
    m_edit->appendText("hello world");
    m_edit->select(2, 5);
    m_edit->setFont(widgetfixture::roboto(16));
    EXPECT_EQ(m_edit->selection(), std::make_pair(2, 3));
    EXPECT_EQ(view()->font().pixelSize(), 21);
    EXPECT_EQ(m_events.changes, 0);
}

TEST_F(WidgetRichEditTest, ThePaletteKeepsNewTextVisible)
{
    m_edit->addTextColor(0xFFC00000u);
    m_edit->addTextColor(0xFF00C000u);
    m_edit->setTextColorAt(1, 0xFF0000C0u);
    m_edit->setTextColorAt(5, 0xFFFFFFFFu);
    EXPECT_EQ(m_edit->textColorAt(1), 0xFF0000C0u);
    EXPECT_EQ(m_edit->textColorAt(5), 0u);
    m_edit->selectTextColor(1);
    EXPECT_EQ(m_edit->textColor(), 0xFF0000C0u);
    m_edit->selectTextColor(9);
    EXPECT_EQ(m_edit->textColor(), 0xFF0000C0u);

    // New text the colour of its background takes palette colour 0 once
    // the text changes.
    m_edit->setTextColor(colorValue(view()->textBackgroundColor()));
    pressKey(view(), Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(m_edit->textColor(), 0xFFC00000u);
}

TEST_F(WidgetRichEditTest, ScrollPositionsAreSavedAndRestored)
{
    for (int line = 0; line < 40; ++line)
        m_edit->appendHtml(CStringUtf8("<p>line</p>"));
    m_form.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = view()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    m_edit->scrollToBottom();
    EXPECT_TRUE(m_edit->isScrolledToBottom());
    const int bottom = bar->value();
    m_edit->saveScrollPosition();
    m_edit->scrollToTop();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(m_edit->isScrolledToBottom());
    m_edit->restoreScrollPosition();
    EXPECT_EQ(bar->value(), bottom);
    m_form.hide();
}

TEST_F(WidgetRichEditTest, TableRowsAreFoundUnderAPoint)
{
    m_edit->appendHtml("<p>before</p><table><tr><td>r0</td></tr><tr><td>r1</td></tr><tr><td>r2</td></tr></table>");
    m_form.show();
    QCoreApplication::processEvents();
    QTextCursor cursor(view()->document());
    cursor.setPosition(plain().indexOf(QStringLiteral("r1")) + 1);
    const QRect r1 = view()->cursorRect(cursor);
    EXPECT_EQ(m_edit->tableRowAt(CPoint(r1.center().x(), r1.center().y())), 1);
    cursor.setPosition(2);
    const QRect before = view()->cursorRect(cursor);
    EXPECT_EQ(m_edit->tableRowAt(CPoint(before.center().x(), before.center().y())), -1);
    m_form.hide();
}

TEST_F(WidgetRichEditTest, TheBitmapIsDrawnBehindTheText)
{
    m_form.resize(220, 140);
    m_edit->createWithImage(m_formWindow.get(), CPosition(10, 10, 200, 120), "", widgetfixture::roboto(14, 0xFF202020u),
                            widgetfixture::stateStrip(1, 200, 120), 0, 7);
    m_edit->addImageResource("smile", CImage(16, 16, colorValue(QColor(255, 200, 0))));
    m_edit->appendText("Hello ");
    m_edit->appendImage("smile");
    m_edit->appendText(" x < y && z");
    m_edit->appendHtml("<span style=\"color:#0000c0\"> blue</span>");
    m_edit->applyTextStyle();

    const QImage grab = view()->grab().toImage();
    widgetgrabs::keepGrab(grab, "rich-edit");
    // The background cell shows in a corner that no text covers.
    EXPECT_EQ(widgetfixture::shownAt(grab, 195, 115, 1).row, 0);

    m_edit->enableWindow(false);
    const QImage dimmed = view()->grab().toImage();
    widgetgrabs::keepGrab(dimmed, "rich-edit-disabled");
    const widgetfixture::CShown shown = widgetfixture::shownAt(dimmed, 195, 115, 1);
    EXPECT_EQ(shown.row, 0);
    EXPECT_NEAR(shown.alpha, 144, 2);
}

} // namespace
} // namespace widgetrichedittest

#include "WidgetRichEditTest.moc"
