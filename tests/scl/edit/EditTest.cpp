// Line edits: making them per toolkit, creation, reports of the player's
// edits and of the focus, the value-as-placeholder mode, re-creation with a
// new style, sizing to a background image and the background colour.

#include "scl/edit/EditDoubles.h"

#include "scl/control/ControlFactory.h"
#include "scl/images/Image.h"
#include "support/ShippedFonts.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace editdoubles;

namespace edittest {

using Factory = CControlFactory<IEdit, IEditEvents*, bool, bool>;

class EditTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        testsupport::ensureShippedFonts("scl_edit_tests");
    }

    void SetUp() override { listener.expectedEdit = &edit; }

    void createEdit(const char* text)
    {
        edit.create(nullptr, CPosition(0, 0, 160, 24), text, CFont(), 0, 3);
        ASSERT_NE(edit.lineEdit(), nullptr);
    }

    // The edit gains or loses the keyboard focus as the toolkit reports it.
    void moveFocus(bool in)
    {
        QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit.lineEdit(), &event);
    }

    CEditListener listener;
    CTestEdit edit{&listener, false, false};
};

} // namespace edittest

using namespace edittest;

TEST_F(EditTest, CreateInstanceMakesTheRegisteredEditsPerToolkit)
{
    Factory::setMaker(wsWidgets, [](IEditEvents* l, bool password, bool) { return new CTestEdit(l, password, false); });
    Factory::setMaker(wsQuick,
                      [](IEditEvents* l, bool password, bool second) { return new CTestEdit(l, password, second); });
    struct Case
    {
        int windowType;
        bool made;
        bool secondFlag;
    };
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, false}, Case{-1, false, false}}) {
        SCOPED_TRACE(c.windowType);
        std::unique_ptr<IEdit> made(IEdit::createInstance(c.windowType, &listener, true, true));
        EXPECT_EQ(made != nullptr, c.made);
        if (made) {
            EXPECT_TRUE(made->isPasswordMode());
            EXPECT_EQ(made->secondCreationFlag(), c.secondFlag);
            EXPECT_EQ(made->maskKind(), emkNone);
            EXPECT_FALSE(made->isHotKeyMode());
            EXPECT_EQ(made->hotKeyKeys(), 1);
            EXPECT_EQ(made->bottom(), INT_MIN);
            EXPECT_EQ(made->top(), INT_MAX);
            EXPECT_FALSE(made->valueAsPlaceholder);
        }
    }
    Factory::setMaker(wsWidgets, {});
    Factory::setMaker(wsQuick, {});
}

TEST_F(EditTest, CreateGivesALiveEditItsFontAndPosition)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(13.0);
    edit.create(nullptr, CPosition(200, 10, 120, 26, haRight, vaTop), "start", font, 0, 9);
    EXPECT_TRUE(edit.isDefaultDrawing());
    EXPECT_EQ(edit.font().size(), 13.0);
    EXPECT_EQ(edit.position(), CPosition(200, 10, 120, 26, haRight, vaTop));
    EXPECT_EQ(edit.lineEdit()->geometry(), QRect(80, 10, 120, 26));
    EXPECT_EQ(edit.lineEdit()->font().family(), QStringLiteral("Roboto"));
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("start"));
    EXPECT_EQ(edit.dlgCtrlID(), 9);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(EditTest, OnlyThePlayersEditsAreReported)
{
    createEdit("");
    edit.setText("set by the form");
    edit.appendText(" and more");
    edit.clear();
    EXPECT_TRUE(listener.events.empty());
    typeInto(edit.lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"text", "text"}));
}

TEST_F(EditTest, ValueAsPlaceholder)
{
    CTestCurrencyFormatter formatter(",", ".");
    struct Case
    {
        const char* name;
        bool moneyMask;
        const char* text;
        const char* hint;
        const char* typedText; // typed while focused
        const char* whileFocusedText;
        const char* whileFocusedPlaceholder;
        const char* afterText;
        const char* afterPlaceholder;
    };
    const Case cases[] = {
        {"an amount left untouched comes back", false, "100", "", "", "", "100", "100", ""},
        {"an amount steps aside for the hint's place and gives it back", false, "100", "amount", "", "", "100", "100",
         "amount"},
        {"a typed amount stays as typed without the money mask", false, "100", "", "2500", "", "100", "2500", ""},
        {"the money mask formats a typed amount", true, "100", "", "2500", "", "100", "2,500", ""},
        {"the money mask keeps the old amount for a text that is none", true, "100", "", "1.5", "", "100", "100", ""},
        // Nothing was put aside, and the empty text is filled from the
        // placeholder.
        {"an empty edit shows its hint as its text", false, "", "hint", "", "", "hint", "hint", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEditListener caseListener;
        CTestEdit caseEdit(&caseListener, false, false);
        caseListener.expectedEdit = &caseEdit;
        caseEdit.create(nullptr, CPosition(0, 0, 100, 24), c.text, CFont(), 0, 1);
        caseEdit.valueAsPlaceholder = true;
        if (c.moneyMask)
            caseEdit.setNumberMaskAsCurrency(true, "en", &formatter, 2);
        caseEdit.setPlaceholderText(c.hint);

        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(caseEdit.lineEdit(), &in);
        EXPECT_EQ(caseEdit.lineEdit()->text(), QString::fromUtf8(c.whileFocusedText));
        EXPECT_EQ(caseEdit.lineEdit()->placeholderText(), QString::fromUtf8(c.whileFocusedPlaceholder));
        typeInto(caseEdit.lineEdit(), QString::fromUtf8(c.typedText));

        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(caseEdit.lineEdit(), &out);
        EXPECT_EQ(caseEdit.lineEdit()->text(), QString::fromUtf8(c.afterText));
        EXPECT_EQ(caseEdit.lineEdit()->placeholderText(), QString::fromUtf8(c.afterPlaceholder));
        EXPECT_STREQ(caseEdit.savedPlaceholder().c_str(), "");
        ASSERT_GE(caseListener.events.size(), 2u);
        EXPECT_EQ(caseListener.events.front(), "in");
        EXPECT_EQ(caseListener.events.back(), "out");
    }
}

TEST_F(EditTest, FocusIsReportedOutsideTheModeAndNothingHappensWithoutAQtObject)
{
    createEdit("100");
    moveFocus(true);
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("100"));
    moveFocus(false);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"in", "out"}));

    CEditListener idle;
    CTestEdit unbuilt(&idle, false, false);
    unbuilt.valueAsPlaceholder = true;
    unbuilt.focusGained();
    unbuilt.focusLost();
    EXPECT_TRUE(idle.events.empty());
}

TEST_F(EditTest, RealFocusMovesThroughTheSameSteps)
{
    QWidget window;
    windowdoubles::CTestWindow parent(&window, false);
    auto* other = new QLineEdit(&window);
    other->setGeometry(0, 40, 100, 24);
    edit.create(&parent, CPosition(0, 0, 100, 24), "250", CFont(), 0, 1);
    edit.valueAsPlaceholder = true;
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    QCoreApplication::processEvents();
    if (!other->hasFocus())
        GTEST_SKIP() << "the platform gives no keyboard focus";

    edit.lineEdit()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(edit.lineEdit()->text(), QString());
    EXPECT_EQ(edit.lineEdit()->placeholderText(), QStringLiteral("250"));
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(edit.lineEdit()->text(), QStringLiteral("250"));
    EXPECT_EQ(edit.lineEdit()->placeholderText(), QString());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"in", "out"}));
}

TEST_F(EditTest, ANewStyleKeepsMaskLengthAndSelection)
{
    QWidget window;
    windowdoubles::CTestWindow parent(&window, false);
    edit.create(&parent, CPosition(0, 0, 160, 24), "12345", CFont(), 0, 4);
    edit.setIntegerNumberMask(true, "en", 0, 99999);
    edit.setMaxLength(8);
    edit.setSelection(1, 3);
    edit.lineEdit()->setDisabled(true);
    const QPointer<QLineEdit> first = edit.lineEdit();

    const int installsBefore = edit.validatorInstalls;
    edit.recreate(&parent, 0x40);
    ASSERT_TRUE(first.isNull());
    QLineEdit* second = edit.lineEdit();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(edit.style(), 0x40u);
    EXPECT_EQ(second->text(), QStringLiteral("12345"));
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(second->validator(), edit.validator());
    EXPECT_EQ(edit.validatorInstalls, installsBefore + 1);
    EXPECT_EQ(second->maxLength(), 8);
    EXPECT_EQ(second->selectionStart(), 1);
    EXPECT_EQ(second->selectedText(), QStringLiteral("23"));
    EXPECT_EQ(edit.dlgCtrlID(), 4);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(EditTest, ANewStyleWithoutAMaskOrSelectionChangesNothingElse)
{
    createEdit("abc");
    edit.deselect();
    edit.recreate(nullptr, 0);
    EXPECT_EQ(edit.validator(), nullptr);
    EXPECT_EQ(edit.validatorInstalls, 0);
    EXPECT_EQ(edit.lineEdit()->maxLength(), 32767);
    EXPECT_FALSE(edit.lineEdit()->hasSelectedText());

    // A control that never had its Qt object saves nothing and restores the
    // defaults.
    CEditListener idle;
    CTestEdit unbuilt(&idle, false, false);
    SavedParams saved = unbuilt.destroyAndSaveParams(0x800);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(unbuilt.style(), 0x800u);
}

TEST_F(EditTest, SizeFollowsTheSkinOrTheBackgroundImage)
{
    createEdit("");
    CSize size;
    EXPECT_TRUE(edit.getControlSize(size));
    EXPECT_EQ(size, CSize(160, 24));

    CEditListener other;
    CTestEdit imaged(&other, false, false);
    imaged.createWithImage(nullptr, CPosition(10, 10, 0, 0), "", CFont(), 0, 2, CImage(140, 30, 0xFF808080u));
    EXPECT_FALSE(imaged.isDefaultDrawing());
    EXPECT_EQ(imaged.m_images.rows(), 1);
    EXPECT_EQ(imaged.m_images.cols(), 1);
    EXPECT_EQ(IEdit::backgroundImageCount(), 1);
    EXPECT_TRUE(imaged.getControlSize(size));
    EXPECT_EQ(size, CSize(140, 30));
    EXPECT_EQ(imaged.position(), CPosition(10, 10, 140, 30));

    CTestEdit plain(&other, false, false);
    plain.createWithImage(nullptr, CPosition(0, 0, 90, 20), "", CFont(), 0, 2, CImage());
    EXPECT_TRUE(plain.isDefaultDrawing());
    EXPECT_TRUE(plain.m_images.isEmpty());
}

TEST_F(EditTest, AVectorBackgroundIsRenderedAtTheSkinsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("field.svg"));
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='20'>"
              "<rect width='100' height='20' fill='#2040c0'/></svg>");
    svg.close();
    CImage background;
    ASSERT_TRUE(background.load(Vivor::fromQString(file)));

    CPosition skin(0, 0, 180, 30);
    skin.widthGiven = true;
    skin.heightGiven = true;
    edit.createWithImage(nullptr, skin, "", CFont(), 0, 5, background);
    EXPECT_EQ(edit.m_images.cellWidth(), 180);
    EXPECT_EQ(edit.m_images.cellHeight(), 30);
    const QImage cell = edit.m_images.imageAt(0, 0).pixmap().toImage();
    EXPECT_EQ(cell.size(), QSize(180, 30));
    // Rendered at that size: filled to its last pixel, not a stretched copy.
    EXPECT_EQ(QColor(cell.pixel(179, 29)), QColor(0x20, 0x40, 0xc0));
    EXPECT_EQ(QColor(cell.pixel(0, 0)), QColor(0x20, 0x40, 0xc0));
    if (!qEnvironmentVariableIsEmpty("SCL_GRABS_DIR"))
        cell.save(QDir(qEnvironmentVariable("SCL_GRABS_DIR")).filePath(QStringLiteral("edit-svg-background.png")));

    // A bitmap stays as it is.
    CEditListener other;
    CTestEdit bitmap(&other, false, false);
    bitmap.createWithImage(nullptr, skin, "", CFont(), 0, 5, CImage(100, 20, 0xFF0000FFu));
    EXPECT_EQ(bitmap.m_images.cellWidth(), 100);
}

TEST_F(EditTest, BackgroundColourReappliesTheTextStyle)
{
    createEdit("");
    const int before = edit.textStyleApplied;
    edit.setBackgroundColor(0x00FFFFFFu);
    EXPECT_EQ(edit.backgroundColor(), 0x00FFFFFFu);
    EXPECT_FALSE(edit.hasBackgroundColor());
    edit.setBackgroundColor(0x01000000u);
    EXPECT_TRUE(edit.hasBackgroundColor());
    EXPECT_EQ(edit.textStyleApplied, before + 2);
}

using EditDeathTest = EditTest;

TEST_F(EditDeathTest, ANullListenerStopsTheProgram)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(CTestEdit(nullptr, false, false), "m_eventProcessor != nullptr");
}
