#include "scl/window/IForm.h"

#include "base/errors/Exception.h"
#include "game/text/StringBundle.h"
#include "scl/window/FormDoubles.h"
#include "support/QtEventWait.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The form logic over real widgets: kinds and owners, closing, window flags
// and the number conversions of edit fields.

namespace formlogictest {
namespace {

using formdoubles::CTestLogicForm;
using namespace Vivor::scl;

QWidget* widgetOf(IForm& form)
{
    return qobject_cast<QWidget*>(WIN(&form)->qObject());
}

class FormLogicTest : public ::testing::Test
{
protected:
    void SetUp() override { windowdoubles::ensureApplication(); }
};

TEST_F(FormLogicTest, DialogsAndWindowsOfAPanelAreOwnedByTheNearestFormWithAWindowOfItsOwn)
{
    CTestLogicForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    CTestLogicForm outer;
    ASSERT_TRUE(outer.createPanel(&main));
    CTestLogicForm inner;
    ASSERT_TRUE(inner.createPanel(&outer));

    EXPECT_EQ(inner.parentForm(), &main);
    EXPECT_EQ(main.parentForm(), &main);

    CTestLogicForm dialog;
    ASSERT_TRUE(dialog.createDialog(&inner));
    ASSERT_EQ(dialog.owners.size(), 1u);
    EXPECT_EQ(dialog.owners.front(), static_cast<IWindow*>(&main));
    EXPECT_EQ(widgetOf(dialog)->parentWidget(), widgetOf(main));
    // A new dialog is window modal and gets its members into its controls.
    EXPECT_EQ(widgetOf(dialog)->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.dataExchanges, std::vector<bool>{false});

    // A panel whose parent window is not a form owns the window itself.
    QWidget plain;
    windowdoubles::CTestWindow plainWindow(&plain, false);
    CTestLogicForm loosePanel;
    ASSERT_TRUE(loosePanel.createPanel(&plainWindow));
    CTestLogicForm owned;
    ASSERT_TRUE(owned.createTopLevelForm(&loosePanel));
    EXPECT_EQ(owned.owners.front(), static_cast<IWindow*>(&loosePanel));
    EXPECT_EQ(loosePanel.parentForm(), nullptr);
}

TEST_F(FormLogicTest, BindingSetsTheKindsLooksAndCreatesOneWatcher)
{
    CTestLogicForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    EXPECT_TRUE(main.windowFlags() & Qt::MaximizeUsingFullscreenGeometryHint);
    EXPECT_EQ(main.watchersCreated, 1);
    EXPECT_NE(main.eventWatcher(), nullptr);
    EXPECT_TRUE(main.hasOwnWindow());

    CTestLogicForm panel;
    ASSERT_TRUE(panel.createPanel(&main));
    widgetOf(main)->show();
    EXPECT_TRUE(widgetOf(panel)->isHidden());
    EXPECT_FALSE(panel.hasOwnWindow());
    // A panel has no window flags and no window states of its own.
    EXPECT_EQ(panel.windowFlags(), Qt::WindowFlags());
    panel.setMinimized();
    EXPECT_FALSE(panel.isMinimized());

    CTestLogicForm dialog;
    ASSERT_TRUE(dialog.createDialog(&main));
    EXPECT_FALSE(dialog.windowFlags() & Qt::MaximizeUsingFullscreenGeometryHint);

    // No Qt object: nothing bound, no watcher.
    CTestLogicForm failed;
    failed.failCreation = true;
    EXPECT_FALSE(failed.createTopLevelForm(nullptr));
    EXPECT_EQ(failed.watchersCreated, 0);

    // Destroying the window deletes the watcher; the kind stays.
    dialog.destroyWindow();
    EXPECT_EQ(dialog.eventWatcher(), nullptr);
    EXPECT_TRUE(dialog.isDialog());
}

TEST_F(FormLogicTest, FormsCreatedTwiceOrInAnotherKindStopTheProgram)
{
    EXPECT_DEATH(
        {
            CTestLogicForm form;
            form.createTopLevelForm(nullptr);
            form.createTopLevelForm(nullptr);
        },
        "!WIN\\( \\*this \\).isWindow\\(\\) && !m_isDialog && !m_isPanel");
    EXPECT_DEATH(
        {
            CTestLogicForm main;
            main.createTopLevelForm(nullptr);
            CTestLogicForm form;
            form.createPanel(&main);
            form.destroyWindow();
            form.createDialog(nullptr);
        },
        "!WIN\\( \\*this \\).isWindow\\(\\) && !m_isPanel");
}

TEST_F(FormLogicTest, ClosingEndsAVisibleDialogAndDestroysAHiddenOne)
{
    CTestLogicForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));

    CTestLogicForm shown;
    ASSERT_TRUE(shown.createDialog(&main));
    auto* dialog = qobject_cast<QDialog*>(widgetOf(shown));
    dialog->show();
    shown.closeForm(4);
    // Only the run ends: the dialog is hidden with its result, the window
    // stays.
    EXPECT_TRUE(shown.isWindow());
    EXPECT_EQ(dialog->result(), 4);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(shown.modalResult(), 4);

    CTestLogicForm hidden;
    ASSERT_TRUE(hidden.createDialog(&main));
    QPointer<QWidget> hiddenWidget = widgetOf(hidden);
    hidden.closeForm(2);
    EXPECT_TRUE(hiddenWidget.isNull());
    EXPECT_FALSE(hidden.isWindow());
}

TEST_F(FormLogicTest, DeletingAFormClosesItsPanelsWithMinusOne)
{
    CTestLogicForm panel;
    {
        CTestLogicForm main;
        ASSERT_TRUE(main.createTopLevelForm(nullptr));
        ASSERT_TRUE(panel.createPanel(&main));
    }
    EXPECT_EQ(panel.canCloseAsked, std::vector<int>{-1});
    EXPECT_EQ(panel.closedResults, std::vector<int>{-1});
    EXPECT_FALSE(panel.isWindow());
}

TEST_F(FormLogicTest, APanelThatRefusesToCloseStaysWithItsResultSet)
{
    CTestLogicForm main;
    ASSERT_TRUE(main.createTopLevelForm(nullptr));
    CTestLogicForm panel;
    ASSERT_TRUE(panel.createPanel(&main));
    EXPECT_EQ(panel.modalResult(), 0);

    panel.allowClose = false;
    panel.closeForm(3);
    EXPECT_EQ(panel.canCloseAsked, std::vector<int>{3});
    EXPECT_TRUE(panel.isWindow());
    EXPECT_EQ(panel.modalResult(), 3);
    EXPECT_TRUE(panel.closedResults.empty());

    panel.allowClose = true;
    panel.closeForm(5);
    EXPECT_EQ(panel.closedResults, std::vector<int>{5});
    EXPECT_FALSE(panel.isWindow());
}

// A top-level window that refuses the close event stays open and bound.
class CRefusingWidget : public QWidget
{
public:
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

class CRefusingForm : public CTestLogicForm
{
public:
    QObject* createUnderlyingObject(IWindow*) override { return widget = new CRefusingWidget; }
    CRefusingWidget* widget = nullptr;
};

TEST_F(FormLogicTest, ATopLevelWindowIsDestroyedOnlyWhenItsCloseIsAccepted)
{
    CRefusingForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    form.widget->show();
    form.closeForm(1);
    EXPECT_TRUE(form.isWindow());

    form.widget->refuse = false;
    QPointer<QWidget> guard = form.widget;
    form.closeForm(1);
    EXPECT_FALSE(form.isWindow());
    EXPECT_TRUE(guard.isNull());
}

TEST_F(FormLogicTest, BorderlessFormsTakeExactlyTheFramelessDialogFlags)
{
    CTestLogicForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    EXPECT_FALSE(form.isBorderless());
    form.setBorderless();
    EXPECT_EQ(static_cast<int>(form.windowFlags()), 10243);
    EXPECT_TRUE(form.isBorderless());
    EXPECT_TRUE(widgetOf(form)->testAttribute(Qt::WA_TranslucentBackground));

    // Once borderless, the flags are no longer touched.
    form.setWindowFlags(Qt::Window);
    const Qt::WindowFlags plain = form.windowFlags();
    form.setBorderless();
    EXPECT_EQ(form.windowFlags(), plain);

    CTestLogicForm panel;
    ASSERT_TRUE(panel.createPanel(&form));
    panel.setBorderless();
    EXPECT_FALSE(panel.isBorderless());
}

TEST_F(FormLogicTest, FixedFlagsKeepTheMinimizeButtonOnlyForPlainWindows)
{
    const Qt::WindowFlags buttons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                    | Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint
                                    | Qt::WindowTitleHint;
    struct Row
    {
        const char* name;
        bool dialog;
        bool modal;
        bool borderless;
        unsigned mask;
        unsigned added;
    };
    const Row rows[] = {
        {"window", false, false, false, 0x7ffe7fffu, 0x100u},
        {"modal window", false, true, false, 0x7ffe3fffu, 0x100u},
        {"dialog", true, false, false, 0x7ffe3fffu, 0x100u},
        {"borderless window", false, false, true, 0x7ffe7fffu, 0u},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTestLogicForm form;
        ASSERT_TRUE(row.dialog ? form.createDialog(nullptr) : form.createTopLevelForm(nullptr));
        if (row.borderless)
            form.setBorderless();
        if (row.modal)
            widgetOf(form)->setWindowModality(Qt::ApplicationModal);
        const Qt::WindowFlags before = form.windowFlags() | buttons;
        form.setWindowFlags(before);
        form.applyFixedWindowFlags();
        EXPECT_EQ(static_cast<unsigned>(form.windowFlags()),
                  (static_cast<unsigned>(before) & row.mask) | row.added);
    }
}

TEST_F(FormLogicTest, ModalResultAndGestureFlagsGoThroughTheWindowAndTheWatcher)
{
    CTestLogicForm form;
    EXPECT_EQ(form.modalResult(), 0);
    form.setWatcherFlag(true);
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    form.setModalResult(9);
    EXPECT_EQ(WIN(&form)->qObject()->property("sclDlgModalResult").toInt(), 9);
    EXPECT_EQ(form.modalResult(), 9);

    // The watcher re-evaluates a grab only when a flag changes; a swipe
    // type never registered is not released.
    auto* watcher = form.watcher();
    form.setWatcherFlag(true);
    EXPECT_TRUE(watcher->swipeGrabs.empty());
    // Shown and hidden with the watcher blocked: its own grabs on show and
    // hide stay out of this count.
    form.blockEvents();
    widgetOf(form)->show();
    form.unblockEvents();
    form.setWatcherFlag(false);
    EXPECT_TRUE(watcher->swipeGrabs.empty());
    form.setWatcherFlag(true);
    form.setWatcherFlag(false);
    EXPECT_EQ(watcher->swipeGrabs, (std::vector<bool>{true, false}));
    form.setTapAndHoldEnabled(true);
    form.blockEvents();
    widgetOf(form)->hide();
    form.unblockEvents();
    form.setTapAndHoldEnabled(false);
    EXPECT_EQ(watcher->tapAndHoldGrabs, (std::vector<bool>{true, false}));

    EXPECT_FALSE(form.areEventsBlocked());
    form.blockEvents();
    form.blockEvents();
    form.unblockEvents();
    EXPECT_TRUE(form.areEventsBlocked());
    form.unblockEvents();
    EXPECT_FALSE(form.areEventsBlocked());
}

TEST_F(FormLogicTest, TheOwnDialogsCompletionRunsOnceAndItsWindowGoesOnTheNextTurn)
{
    CTestLogicForm form;
    ASSERT_TRUE(form.createDialog(nullptr));
    QPointer<QObject> object = WIN(&form)->qObject();
    std::vector<int> results;
    form.setModalCallback([&results](int result, bool) { results.push_back(result); });
    form.onModalDialogFinished(object.data(), 1);
    form.onModalDialogFinished(object.data(), 1);
    EXPECT_EQ(results, std::vector<int>{1});
    EXPECT_TRUE(testsupport::runEventsUntil([&object] { return object.isNull(); }));
    EXPECT_FALSE(form.isWindow());
}

class NumberTextTest : public ::testing::Test
{
protected:
    void SetUp() override { m_language = Vivor::defaultStringBundle().languageCode(); }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        Vivor::defaultStringBundle().setLanguageCode(m_language);
    }

private:
    qal::base::CStringUtf8 m_language;
};

TEST_F(NumberTextTest, TextsAreReadInTheUsersLocaleThenTheInterfaceLanguageThenEnglish)
{
    struct Row
    {
        const char* defaultLocale;
        const char* language;
        const char* text;
        double value;
    };
    const Row rows[] = {
        {"de_DE", "", "1,5", 1.5},
        {"de_DE", "", "", 0.0},
        // The user's locale rejects it; the English interface reads it.
        {"de_DE", "", "2.25", 2.25},
        // Another interface language rejects it too; English reads it.
        {"fr_FR", "de", "1.5e3", 1500.0},
        {"en_US", "de", "3,5", 3.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        QLocale::setDefault(QLocale(QString::fromLatin1(row.defaultLocale)));
        Vivor::defaultStringBundle().setLanguageCode(row.language);
        EXPECT_DOUBLE_EQ(IForm::stringToFloat(row.text), row.value);
    }
}

TEST_F(NumberTextTest, TextsNoLocaleReadsThrowTheConversionError)
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    Vivor::defaultStringBundle().setLanguageCode("de");
    try {
        IForm::stringToFloat("1.2.3");
        FAIL() << "no exception";
    } catch (const qal::base::EConversionException& error) {
        EXPECT_STREQ(error.what(), "Conversion to float: '1.2.3' has bad format.");
    }
    EXPECT_THROW(IForm::stringToFloat("abc"), qal::base::EConversionException);
}

TEST_F(NumberTextTest, NumbersAreWrittenInTheInterfaceLanguage)
{
    Vivor::defaultStringBundle().setLanguageCode("de");
    EXPECT_EQ(std::string(IForm::floatToString(1.5).c_str()), "1,5");
    EXPECT_EQ(std::string(IForm::floatToString(1234567.0).c_str()), "1,23457e+06");
    Vivor::defaultStringBundle().setLanguageCode("");
    EXPECT_EQ(std::string(IForm::floatToString(0.25).c_str()), "0.25");
}

} // namespace
} // namespace formlogictest
