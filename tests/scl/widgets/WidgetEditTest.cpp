#include "scl/widgets/QtCustomLineEdit.h"
#include "scl/widgets/WidgetEdit.h"

#include "game/text/StringBundle.h"
#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>
#include <vector>

// The widget edit over a real QLineEdit: creation, the setters that do not
// report, key capture, the style sheet and the masks' alignment.

namespace widgetedittest {
namespace {

using namespace Vivor::scl;
using qal::base::CStringUtf8;
using widgetfixture::CWidgetFixture;

class CRecordingEvents : public IEditEvents
{
public:
    void editTextChanged(IEdit* /*edit*/) override { ++changes; }
    int changes = 0;
};

class WidgetEditTest : public CWidgetFixture
{
protected:
    std::unique_ptr<CWidgetEdit> makeEdit(int horizontal = haLeft, bool password = false)
    {
        auto edit = std::make_unique<CWidgetEdit>(&m_events, password, false);
        edit->create(m_formWindow.get(), CPosition(10, 10, 120, 24, horizontal, vaMiddle), CStringUtf8("plain"),
                     widgetfixture::roboto(10, 0xFF102030u), 0, 31);
        return edit;
    }

    void press(QLineEdit* edit, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(edit, &event);
    }

    CRecordingEvents m_events;
};

TEST_F(WidgetEditTest, CreationShowsTheKeysTranslationAndAppliesTheEditsLooks)
{
    Vivor::defaultStringBundle().setText(CStringUtf8("edit-test.greeting"), CStringUtf8("Hello table"));
    CWidgetEdit edit(&m_events, true, false);
    edit.create(m_formWindow.get(), CPosition(10, 10, 120, 24, haRight, vaBottom), CStringUtf8("edit-test.greeting"),
                widgetfixture::roboto(10), 0, 31);
    QLineEdit* line = edit.lineEdit();
    ASSERT_NE(qobject_cast<QtCustomLineEdit*>(line), nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("Hello table"));
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(line->hasFrame());
    EXPECT_EQ(line->alignment(), Qt::AlignRight | Qt::AlignBottom);
    EXPECT_EQ(line->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_TRUE(edit.isDefaultDrawing());
    EXPECT_EQ(line->property("sclDlgCtrlID").toInt(), 31);
    edit.setPasswordMode(false);
    EXPECT_EQ(line->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(m_events.changes, 0);
}

TEST_F(WidgetEditTest, ProgramSettersAreNotReportedButClearAndTypingAre)
{
    auto edit = makeEdit();
    QLineEdit* line = edit->lineEdit();
    edit->setText(CStringUtf8("abcdefghij"));
    edit->appendText(CStringUtf8("kl"));
    edit->setPlaceholderText(CStringUtf8("hint"));
    edit->setReadOnly(true);
    edit->setReadOnly(false);
    edit->selectAll();
    edit->deselect();
    EXPECT_EQ(m_events.changes, 0);
    EXPECT_STREQ(edit->text().c_str(), "abcdefghijkl");
    EXPECT_STREQ(edit->placeholderText().c_str(), "hint");

    edit->setSelection(3, 5);
    EXPECT_EQ(edit->selectionStart(), 3);
    EXPECT_EQ(edit->selectionEnd(), 5);

    edit->clear();
    EXPECT_EQ(m_events.changes, 1);
    line->setFocus();
    press(line, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(line->text(), QStringLiteral("x"));
    EXPECT_EQ(m_events.changes, 2);
}

TEST_F(WidgetEditTest, KeyCaptureTurnsKeysIntoShortcutTexts)
{
    struct Case
    {
        int bits;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    };
    const Case cases[] = {
        {0x12, Qt::Key_S, Qt::ControlModifier, ""},
        {0x12, Qt::Key_S, Qt::NoModifier, "S"},
        {0x12, Qt::Key_Backspace, Qt::NoModifier, ""},
        {0x12, Qt::Key_Plus, Qt::NoModifier, "+"},
        {0x12, Qt::Key_5, Qt::NoModifier, ""},
        {0x12, Qt::Key_Left, Qt::NoModifier, ""},
        {0x1a, Qt::Key_Left, Qt::NoModifier, "Left"},
        {0x12, Qt::Key_Escape, Qt::NoModifier, ""},
        {0x12, Qt::Key_Control, Qt::ControlModifier, ""},
        {0x32, Qt::Key_Control, Qt::ControlModifier, "Ctrl"},
        {0x32, Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
        // The shortcut mask takes Control shortcuts only.
        {0x32, Qt::Key_S, Qt::AltModifier, ""},
        {0x1, Qt::Key_F5, Qt::NoModifier, ""},
    };
    auto edit = makeEdit();
    QLineEdit* line = edit->lineEdit();
    for (const Case& c : cases) {
        edit->setHotKeyMode(true, c.bits);
        edit->applyText(CStringUtf8("before"));
        press(line, c.key, c.modifiers);
        EXPECT_EQ(line->text().toStdString(), std::string(c.expected)) << std::hex << c.bits << " key " << c.key;
    }
    EXPECT_EQ(edit->maskKind(), emkHotKey);

    // Switched off, keys type again.
    edit->setHotKeyMode(false, 0x12);
    edit->applyText(CStringUtf8());
    press(line, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    EXPECT_EQ(line->text(), QStringLiteral("q"));
}

TEST_F(WidgetEditTest, StyleSheetTakesTheBackgroundThatApplies)
{
    auto edit = makeEdit();
    const QString name = edit->lineEdit()->objectName();
    const QString disabled = QStringLiteral(" #%1:disabled { color: rgba( 48, 32, 16, %2 ); }")
                                 .arg(name, QString::number(0x90 / 255.0, 'g', 13));
    EXPECT_EQ(edit->textColorStyleSheet(),
              QStringLiteral("*#%1 { color: rgba( 48, 32, 16, 1 );}").arg(name) + disabled);

    edit->setBackgroundColor(0x80FF0000u);
    EXPECT_EQ(edit->textColorStyleSheet(),
              QStringLiteral("*#%1 { color: rgba( 48, 32, 16, 1 );background-color: rgba( 0, 0, 255, %2 ); }")
                      .arg(name, QString::number(0x80 / 255.0, 'g', 13))
                  + disabled);
    EXPECT_TRUE(edit->lineEdit()->styleSheet().contains(QStringLiteral(":disabled")));

    // Inside a combo box the edit lets the box's background through.
    QComboBox combo(&m_form);
    CWidgetWindow comboWindow(&combo, false);
    CWidgetEdit inCombo(&m_events, false, false);
    inCombo.create(&comboWindow, CPosition(0, 0, 80, 20, haLeft, vaTop), CStringUtf8(),
                   widgetfixture::roboto(10, 0xFF102030u), 0, 2);
    EXPECT_TRUE(inCombo.textColorStyleSheet().contains(QStringLiteral("background-color: transparent; }")));
}

TEST_F(WidgetEditTest, AnAmountMaskRightAlignsACentredEditUntilRemoved)
{
    class CFormatter : public IEditCurrencyFormatter
    {
    public:
        CStringUtf8 groupSeparator() override { return CStringUtf8(","); }
        CStringUtf8 decimalSeparator() override { return CStringUtf8("."); }
        CStringUtf8 toNumberText(const CStringUtf8& text) override { return text; }
        CStringUtf8 formatAmount(const CStringUtf8& text) override { return text; }
    } formatter;
    auto edit = makeEdit(haCenter);
    QLineEdit* line = edit->lineEdit();
    EXPECT_EQ(line->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    edit->setNumberMaskAsCurrency(true, CStringUtf8("en"), &formatter, 2);
    EXPECT_EQ(line->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_NE(line->validator(), nullptr);
    edit->setNumberMaskAsCurrency(false, CStringUtf8("en"), &formatter, 2);
    EXPECT_EQ(line->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(line->validator(), nullptr);

    edit->setIntegerNumberMask(true, CStringUtf8("en"));
    EXPECT_EQ(line->inputMethodHints(), Qt::ImhPreferNumbers);
    edit->setFloatNumberMask(true, CStringUtf8("en"), 2);
    EXPECT_EQ(line->inputMethodHints(), Qt::ImhFormattedNumbersOnly);
    edit->setInputMask(CStringUtf8("999"));
    EXPECT_EQ(edit->maskKind(), emkInputMask);
    EXPECT_EQ(line->inputMask(), QStringLiteral("999"));
    EXPECT_EQ(line->inputMethodHints(), Qt::ImhNone);
}

TEST_F(WidgetEditTest, ASkinnedEditPaintsItsImageUnderTheText)
{
    CWidgetEdit edit(&m_events, false, false);
    edit.createWithImage(m_formWindow.get(), CPosition(0, 0, 100, 20, haLeft, vaMiddle), CStringUtf8("Skinned"),
                         widgetfixture::roboto(10), 0, 3, widgetfixture::stateStrip(1, 100, 20));
    EXPECT_FALSE(edit.isDefaultDrawing());
    QImage enabled = edit.lineEdit()->grab().toImage();
    widgetgrabs::keepGrab(enabled, "edit-skinned");
    EXPECT_EQ(widgetfixture::shownAt(enabled, 95, 2, 1).row, 0);
    EXPECT_EQ(widgetfixture::shownAt(enabled, 95, 2, 1).alpha, 255);
    edit.enableWindow(false);
    const QImage disabled = edit.lineEdit()->grab().toImage();
    EXPECT_LT(widgetfixture::shownAt(disabled, 95, 2, 1).alpha, 255);
}

TEST_F(WidgetEditTest, ReCreationKeepsTextAndSelection)
{
    auto edit = makeEdit();
    edit->setText(CStringUtf8("keep me"));
    edit->setMaxLength(20);
    edit->setSelection(2, 3);
    // Created again without a text of its own: the old text comes back.
    edit->create(m_formWindow.get(), CPosition(10, 10, 120, 24, haLeft, vaMiddle), CStringUtf8(),
                 widgetfixture::roboto(10), 0, 31);
    EXPECT_STREQ(edit->text().c_str(), "keep me");
    EXPECT_EQ(edit->maxLength(), 20);
    EXPECT_EQ(edit->selectionStart(), 2);
    EXPECT_EQ(edit->selectionEnd(), 3);
}

} // namespace
} // namespace widgetedittest
