// The quick edit over a real TextField in a real QQuickWindow: what the
// interface's operations do to the field, key capture with real key presses,
// the copy and paste menu, the masks, the player's edits and the dimmed
// background of a disabled edit.

#include "QuickFixture.h"

#include "config/common/QtText.h"
#include "scl/edit/IEdit.h"
#include "scl/fonts/Font.h"
#include "scl/images/Image.h"
#include "scl/menus/IMenu.h"
#include "scl/menus/IMenuItem.h"
#include "scl/quick/edit/QtQuickEdit.h"
#include "scl/quick/edit/QuickEdit.h"
#include "scl/widgets/WidgetBackEnd.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quickedittest {
namespace {

using Vivor::fromQString;
using Vivor::toQString;
using Vivor::scl::CFont;
using Vivor::scl::CImage;
using Vivor::scl::CPosition;
using Vivor::scl::CQuickEdit;
using Vivor::scl::IEdit;
using qal::base::CStringUtf8;

class CRecordingEvents : public Vivor::scl::IEditEvents
{
public:
    void editTextChanged(IEdit* /*edit*/) override { ++changes; }
    void editFocusGained(IEdit* /*edit*/) override { ++gained; }
    void editFocusLost(IEdit* /*edit*/) override { ++lost; }

    int changes = 0;
    int gained = 0;
    int lost = 0;
};

CFont roboto(double size)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    return font;
}

class QuickEditTest : public quickfixture::CQuickFixture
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
        m_elsewhere = std::make_unique<QQuickItem>(contentItem());
        m_edit.reset(dynamic_cast<CQuickEdit*>(IEdit::createInstance(Vivor::scl::wsQuick, &m_events, false, false)));
        ASSERT_NE(m_edit, nullptr);
        m_edit->create(m_hostWindow.get(), CPosition(20, 20, 240, 40), "", roboto(14), 0, 5);
        ASSERT_TRUE(m_edit->isWindow());
    }

    void TearDown() override
    {
        m_edit.reset();
        m_elsewhere.reset();
        CQuickFixture::TearDown();
    }

    QQuickItem* field() const { return m_edit->textField(); }
    QString fieldText() const { return field()->property("text").toString(); }

    // A key pressed and released on the focused field, through the window.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        field()->forceActiveFocus();
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(m_host.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(m_host.get(), &up);
        quickfixture::processEvents();
    }

    CRecordingEvents m_events;
    std::unique_ptr<CQuickEdit> m_edit;
    // Takes the focus away from the edit.
    std::unique_ptr<QQuickItem> m_elsewhere;
};

TEST_F(QuickEditTest, IsATextFieldUnderItsParentShowingItsText)
{
    CRecordingEvents events;
    auto edit = std::make_unique<CQuickEdit>(&events, true, false);
    edit->create(m_hostWindow.get(), CPosition(200, 150, 180, 40, 1, 1), "Player 7", roboto(16), 0, 9);
    ASSERT_TRUE(edit->isWindow());
    QQuickItem* item = edit->textField();
    EXPECT_TRUE(item->inherits("QQuickTextField"));
    EXPECT_EQ(item->parentItem(), contentItem());
    EXPECT_EQ(edit->dlgCtrlID(), 9);
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("Player 7"));
    EXPECT_EQ(item->property("echoMode").toInt(), 2);
    EXPECT_TRUE(item->property("selectByMouse").toBool());
    EXPECT_EQ(item->property("horizontalAlignment").toInt(), static_cast<int>(Qt::AlignHCenter));
    EXPECT_EQ(item->property("verticalAlignment").toInt(), static_cast<int>(Qt::AlignVCenter));
    // Centred on (200, 150).
    EXPECT_EQ(QRectF(item->x(), item->y(), item->width(), item->height()), QRectF(110, 130, 180, 40));
    edit->setPasswordMode(false);
    EXPECT_EQ(item->property("echoMode").toInt(), 0);

    // The text drawn: dark pixels inside the field, none outside it.
    const QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-edit-text");
    EXPECT_GT(quickfixture::countNotNear(grab, QRect(112, 132, 176, 36), Qt::white, 120), 40);
    EXPECT_EQ(quickfixture::countNotNear(grab, QRect(300, 20, 90, 90), Qt::white), 0);
}

TEST_F(QuickEditTest, TextOperationsReachTheField)
{
    m_edit->setText("Ace");
    m_edit->appendText(" high");
    EXPECT_EQ(m_edit->text(), CStringUtf8("Ace high"));
    m_edit->setPlaceholderText("Nickname");
    EXPECT_EQ(m_edit->placeholderText(), CStringUtf8("Nickname"));
    m_edit->setReadOnly(true);
    EXPECT_TRUE(m_edit->isReadOnly());
    m_edit->setMaxLength(12);
    EXPECT_EQ(m_edit->maxLength(), 12);
    EXPECT_EQ(field()->property("maximumLength").toInt(), 12);
    m_edit->clear();
    EXPECT_EQ(m_edit->text(), CStringUtf8(""));
    // Set by the program: nothing reported.
    EXPECT_EQ(m_events.changes, 0);
    m_edit->setInputMask("999");
    EXPECT_EQ(field()->property("inputMask").toString().left(3), QStringLiteral("999"));
    EXPECT_EQ(m_edit->maskKind(), Vivor::scl::emkInputMask);
    m_edit->setInputMask("");
    EXPECT_EQ(m_edit->maskKind(), Vivor::scl::emkNone);
}

struct SSelectionRow
{
    const char* text;
    int start;
    int length;
    int wantStart;
    int wantLength;
};

TEST_F(QuickEditTest, SelectionsAreLimitedToTheText)
{
    const SSelectionRow rows[] = {
        {"abcdef", 1, 3, 1, 3},
        {"abcdef", 0, 6, 0, 6},
        // Start and end stop at the end of the text.
        {"ab", 3, 2, 2, 0},
        {"abcd", 1, 9, 1, 3},
        // A negative start leaves the selection that was there.
        {"abcdef", -1, 2, 0, 6},
    };
    for (const SSelectionRow& row : rows) {
        SCOPED_TRACE(row.text + std::string(" from ") + std::to_string(row.start));
        m_edit->setText(row.text);
        m_edit->selectAll();
        m_edit->setSelection(row.start, row.length);
        EXPECT_EQ(m_edit->selectionStart(), row.wantStart);
        EXPECT_EQ(m_edit->selectionEnd(), row.wantLength);
    }
    m_edit->deselect();
    EXPECT_EQ(m_edit->selectionEnd(), 0);
}

struct SCaptureRow
{
    int keys;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
    const char* want;
};

TEST_F(QuickEditTest, KeyCaptureTurnsKeysIntoShortcutTexts)
{
    const SCaptureRow rows[] = {
        // Letters, plus and minus.
        {0x12, Qt::Key_5, Qt::NoModifier, "5", ""},
        {0x12, Qt::Key_A, Qt::NoModifier, "a", "A"},
        {0x12, Qt::Key_Minus, Qt::NoModifier, "-", "-"},
        {0x12, Qt::Key_Shift, Qt::NoModifier, "", ""},
        {0x12, Qt::Key_A, Qt::ControlModifier, "", ""},
        {0x12, Qt::Key_Backspace, Qt::NoModifier, "", ""},
        {0x12, Qt::Key_Escape, Qt::NoModifier, "", ""},
        {0x12, Qt::Key_Left, Qt::NoModifier, "", ""},
        // Arrows as well.
        {0x1a, Qt::Key_Left, Qt::NoModifier, "", "Left"},
        // Modifiers: alone they are named, with a key they are kept.
        {0x32, Qt::Key_Shift, Qt::NoModifier, "", "Shift"},
        {0x32, Qt::Key_Control, Qt::NoModifier, "", "Ctrl"},
        {0x32, Qt::Key_A, Qt::ControlModifier, "", "Ctrl+A"},
        // Any key: the hot-key mask still has the last word, and it takes
        // no digit shortcuts.
        {0x01, Qt::Key_Z, Qt::NoModifier, "z", "Z"},
        {0x01, Qt::Key_5, Qt::NoModifier, "5", ""},
        // A key pad key counts as a key without modifiers.
        {0x12, Qt::Key_Plus, Qt::KeypadModifier, "+", "+"},
        {0x02, Qt::Key_Plus, Qt::KeypadModifier, "+", ""},
    };
    for (const SCaptureRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.keys) + " key " + std::to_string(row.key));
        m_edit->setHotKeyMode(true, row.keys);
        m_edit->setText("X");
        press(row.key, row.modifiers, QString::fromLatin1(row.typed));
        EXPECT_EQ(fieldText(), QString::fromLatin1(row.want));
    }
    // Captured texts are set, not typed.
    EXPECT_EQ(m_events.changes, 0);

    // Off again: keys are typed.
    m_edit->setHotKeyMode(false, 0x12);
    m_edit->setText("");
    press(Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    EXPECT_EQ(fieldText(), QStringLiteral("5"));
}

TEST_F(QuickEditTest, TypingIsReportedAndSettingIsNot)
{
    m_edit->appendText("ab");
    EXPECT_EQ(m_events.changes, 0);
    press(Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    EXPECT_EQ(fieldText(), QStringLiteral("abc"));
    EXPECT_EQ(m_events.changes, 1);
}

TEST_F(QuickEditTest, FocusComesAndGoesThroughTheEdit)
{
    field()->forceActiveFocus();
    quickfixture::processEvents();
    EXPECT_EQ(m_events.gained, 1);
    EXPECT_TRUE(m_edit->hasFocus());
    m_elsewhere->forceActiveFocus();
    quickfixture::processEvents();
    EXPECT_EQ(m_events.lost, 1);
}

TEST_F(QuickEditTest, FocusShowsTheAmountAsPlaceholderWhileThePlayerTypes)
{
    m_edit->valueAsPlaceholder = true;
    m_edit->setPlaceholderText("Amount");
    m_edit->setText("25");
    field()->forceActiveFocus();
    quickfixture::processEvents();
    EXPECT_EQ(fieldText(), QString());
    EXPECT_EQ(m_edit->placeholderText(), CStringUtf8("25"));
    // Nothing typed: the amount comes back.
    m_elsewhere->forceActiveFocus();
    quickfixture::processEvents();
    EXPECT_EQ(fieldText(), QStringLiteral("25"));
    EXPECT_EQ(m_edit->placeholderText(), CStringUtf8("Amount"));
}

struct SMaskRow
{
    const char* name;
    int designAlignment;
    std::function<void(IEdit&)> apply;
    int hints;
    Qt::Alignment alignment;
};

TEST_F(QuickEditTest, MasksGiveTheFieldItsValidatorHintsAndAlignment)
{
    const SMaskRow rows[] = {
        {"float", 0, [](IEdit& e) { e.setFloatNumberMask(true, "en", 2); }, Qt::ImhFormattedNumbersOnly, Qt::AlignLeft},
        {"integer", 2, [](IEdit& e) { e.setIntegerNumberMask(true, "en"); }, Qt::ImhPreferNumbers, Qt::AlignRight},
        {"e-mail", 1, [](IEdit& e) { e.setEmailMask(true, "en"); }, Qt::ImhNone, Qt::AlignHCenter},
        {"none", 1, [](IEdit& e) { e.setEmailMask(false, "en"); }, Qt::ImhNone, Qt::AlignHCenter},
    };
    for (const SMaskRow& row : rows) {
        SCOPED_TRACE(row.name);
        CRecordingEvents events;
        CQuickEdit edit(&events, false, false);
        edit.create(m_hostWindow.get(), CPosition(150, 100, 200, 40, row.designAlignment, 0), "", roboto(14), 0, 1);
        ASSERT_TRUE(edit.isWindow());
        // Out of line first, so that the mask has to put it back.
        edit.textField()->setProperty("horizontalAlignment", static_cast<int>(Qt::AlignJustify));
        row.apply(edit);
        QQuickItem* item = edit.textField();
        EXPECT_EQ(item->property("inputMethodHints").toInt(), row.hints);
        EXPECT_EQ(item->property("horizontalAlignment").toInt(), static_cast<int>(row.alignment));
        EXPECT_EQ(item->property("validator").value<QObject*>(), static_cast<QObject*>(edit.validator()));
    }
}

class CTwoDecimals : public Vivor::scl::IEditCurrencyFormatter
{
public:
    CStringUtf8 groupSeparator() override { return ","; }
    CStringUtf8 decimalSeparator() override { return "."; }
    CStringUtf8 toNumberText(const CStringUtf8& text) override { return text; }
    CStringUtf8 formatAmount(const CStringUtf8& text) override { return text; }
};

TEST_F(QuickEditTest, AnAmountInACentredEditLinesUpOnTheRight)
{
    CTwoDecimals formatter;
    CRecordingEvents events;
    CQuickEdit edit(&events, false, false);
    edit.create(m_hostWindow.get(), CPosition(150, 100, 200, 40, 1, 1), "", roboto(14), 0, 1);
    ASSERT_TRUE(edit.isWindow());
    edit.setNumberMaskAsCurrency(true, "en", &formatter, 2);
    EXPECT_EQ(edit.textField()->property("horizontalAlignment").toInt(), static_cast<int>(Qt::AlignRight));
    EXPECT_EQ(edit.textField()->property("inputMethodHints").toInt(), 0);
    // Only amounts get in.
    edit.setText("");
    edit.textField()->forceActiveFocus();
    for (const char* typed : {"1", "x", "2", ".", "5"}) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(typed));
        QCoreApplication::sendEvent(m_host.get(), &key);
    }
    EXPECT_EQ(edit.text(), CStringUtf8("12.5"));
}

struct SMenuRow
{
    const char* text;
    bool selectAll;
    bool copy;
    bool remove;
    bool all;
};

TEST_F(QuickEditTest, TheContextMenuOffersWhatMakesSense)
{
    const SMenuRow rows[] = {
        {"", false, false, false, false},
        {"river", false, false, true, true},
        {"river", true, true, true, false},
    };
    for (const SMenuRow& row : rows) {
        SCOPED_TRACE(std::string(row.text) + (row.selectAll ? " selected" : ""));
        m_edit->setText(row.text);
        if (row.selectAll)
            m_edit->selectAll();
        else
            m_edit->deselect();
        ASSERT_TRUE(m_edit->showContextMenu(Vivor::scl::CPoint(100, 100), Vivor::scl::CPoint(10, 10)));
        Vivor::scl::IMenu* menu = m_edit->contextMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->findMenuItem(mcCopy)->isEnabled(), row.copy);
        EXPECT_EQ(menu->findMenuItem(mcDelete)->isEnabled(), row.remove);
        EXPECT_EQ(menu->findMenuItem(mcSelectAll)->isEnabled(), row.all);
        EXPECT_EQ(menu->findMenuItem(mcPaste)->isEnabled(), field()->property("canPaste").toBool());
        static_cast<QMenu*>(menu->qObject())->hide();
    }
    // One menu, made once: copy, paste, delete, a separator, select all.
    Vivor::scl::IMenu* menu = m_edit->contextMenu();
    ASSERT_EQ(menu->itemCount(), 5u);
    EXPECT_EQ(menu->itemAt(0)->text(), CStringUtf8("Copy"));
    EXPECT_EQ(menu->itemAt(2)->text(), CStringUtf8("Delete"));
    EXPECT_TRUE(menu->itemAt(3)->isSeparator());
    EXPECT_EQ(menu->itemAt(4)->text(), CStringUtf8("Select All"));

    // The commands act on the field.
    m_edit->setText("river card");
    m_edit->deselect();
    menu->selectMenuItem(mcSelectAll);
    EXPECT_EQ(m_edit->selectionEnd(), 10);
    menu->selectMenuItem(mcCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("river card"));
    menu->selectMenuItem(mcDelete);
    EXPECT_EQ(m_edit->text(), CStringUtf8(""));
    menu->selectMenuItem(mcPaste);
    EXPECT_EQ(m_edit->text(), CStringUtf8("river card"));
}

TEST_F(QuickEditTest, AMenuAskedOutsideTheEditOpensAtItsCorner)
{
    ASSERT_TRUE(m_edit->showContextMenu(Vivor::scl::CPoint(5, 5), Vivor::scl::CPoint(-30, 500)));
    auto* menu = static_cast<QMenu*>(m_edit->contextMenu()->qObject());
    ASSERT_TRUE(quickfixture::waitUntil([menu] { return menu->isVisible(); }));
    const QPoint corner = m_host->mapToGlobal(QPoint(20, 20));
    EXPECT_EQ(menu->pos(), corner);
    menu->hide();
}

TEST_F(QuickEditTest, ADisabledEditShowsItsBackgroundDimmed)
{
    CRecordingEvents events;
    CQuickEdit edit(&events, false, false);
    edit.createWithImage(m_hostWindow.get(), CPosition(20, 100, 200, 40), "", roboto(14), 0, 1,
                         CImage(200, 40, 0xFF0000FFu));
    ASSERT_TRUE(edit.isWindow());
    EXPECT_FALSE(edit.isDefaultDrawing());
    QImage grab = grabHost();
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(30, 110), QColor(255, 0, 0)));
    edit.enableWindow(false);
    grab = grabHost();
    quickfixture::keepGrab(grab, "quick-edit-disabled");
    EXPECT_NEAR(edit.textField()->opacity(), 144.0 / 255.0, 1e-9);
    // Red at 144/255 over white.
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(30, 110), QColor(255, 111, 111), 8));
    edit.enableWindow(true);
    EXPECT_EQ(edit.textField()->opacity(), 1.0);

    // An edit without images keeps the field's own look.
    m_edit->enableWindow(false);
    EXPECT_EQ(field()->opacity(), 1.0);
}

TEST_F(QuickEditTest, PaddingsReachTheField)
{
    m_edit->setTextPaddings(4, 3, 2, 1);
    EXPECT_EQ(field()->property("leftPadding").toReal(), 4.0);
    EXPECT_EQ(field()->property("topPadding").toReal(), 3.0);
    EXPECT_EQ(field()->property("rightPadding").toReal(), 2.0);
    EXPECT_EQ(field()->property("bottomPadding").toReal(), 1.0);
}

TEST_F(QuickEditTest, ReCreatingKeepsLengthSelectionAndText)
{
    m_edit->setText("flop turn");
    m_edit->setMaxLength(20);
    m_edit->setSelection(5, 4);
    m_edit->create(m_hostWindow.get(), CPosition(20, 20, 240, 40), "", roboto(14), 0x800, 5);
    ASSERT_TRUE(m_edit->isWindow());
    EXPECT_EQ(m_edit->text(), CStringUtf8("flop turn"));
    EXPECT_EQ(m_edit->maxLength(), 20);
    EXPECT_EQ(m_edit->selectionStart(), 5);
    EXPECT_EQ(m_edit->selectionEnd(), 4);
}

} // namespace
} // namespace quickedittest
