#include "gui/resources/ResDataProvider.h"
#include "gui/resources/ResLoader.h"
#include "scl/buttons/IButton.h"
#include "scl/edit/IEdit.h"
#include "scl/quick/QuickBackEnd.h"
#include "scl/quick/form/QuickForm.h"
#include "scl/static/IStatic.h"
#include "support/PrivateXvfb.h"
#include "support/QtEventWait.h"
#include "support/ShippedFonts.h"

#include "../SkinTestFolders.h"

#include <QApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// The small dialog of the default client skins, loaded through the control
// loaders into a Qt Quick dialog that runs modally: a click on its button of
// id 1 ends the run with 1.

namespace quicksmalldialogtest {

using qal::base::CStringUtf8;
using namespace Vivor::scl;

void ensureQuickApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        testsupport::ensureXDisplay();
        qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "gui_quickdialog_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    testsupport::ensureShippedFonts("gui_quickdialog_tests");
    registerQuickBackEnd();
}

class CEvents : public IButtonEvents, public IEditEvents
{
public:
    void buttonClicked(IButton* /*button*/) override { ++clicks; }
    int clicks = 0;
};

// A dialog whose controls come from the skin's "small-dialog" element.
class CSmallDialog : public CQuickForm
{
public:
    explicit CSmallDialog(Vivor::gui::CResLoader& loader) : m_loader(loader) {}
    ~CSmallDialog() override
    {
        m_ok.reset();
        m_edit.reset();
        m_label.reset();
    }

    bool createDialog(IForm* parent) override
    {
        if (!CQuickForm::createDialog(parent))
            return false;
        setClientSize(360, 180);
        m_label.reset(IStatic::createInstance(wsQuick));
        m_edit.reset(IEdit::createInstance(wsQuick, &events, false, false));
        m_ok.reset(IButton::createInstance(wsQuick, &events, false, false));
        m_loader.loadStatic(this, 10, "/small-dialog/label", 0, "Your name", m_label.get());
        m_loader.loadEdit(this, 11, "/small-dialog/edit", 0, "Ann", m_edit.get());
        m_loader.loadButton(this, 1, "/small-dialog/ok", 0, "", m_ok.get(), "OK", true);
        return true;
    }

    IButton* ok() const { return m_ok.get(); }

    CEvents events;

private:
    Vivor::gui::CResLoader& m_loader;
    std::unique_ptr<IStatic> m_label;
    std::unique_ptr<IEdit> m_edit;
    std::unique_ptr<IButton> m_ok;
};

void click(QQuickWindow* window, const QPoint& at)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
}

class QuickSmallDialogTest : public testing::TestWithParam<const char*>
{
protected:
    static void SetUpTestSuite() { ensureQuickApplication(); }
};

TEST_P(QuickSmallDialogTest, ClickingTheSkinsOkButtonEndsTheModalRunWithOne)
{
    Vivor::gui::CResFSDataProviderWithNLS provider;
    CStringUtf8 root = skintest::shippedContentFolder();
    root.append("skins_mobile/client/");
    root.append(GetParam());
    provider.setRootPath(root);
    Vivor::gui::CResLoader loader(&provider, nullptr);
    CStringUtf8 layout = root;
    layout.append("/res.xml");
    loader.loadXml(skintest::fileText(layout));

    CQuickForm owner;
    ASSERT_TRUE(owner.createTopLevelForm(nullptr));
    owner.setClientSize(400, 300);
    owner.setVisible(true);

    CSmallDialog dialog(loader);
    bool clicked = false;
    CPosition buttonRect;
    // Clicks the button where the skin put it, once the dialog is on screen.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (clicked || dialog.ok() == nullptr || !WIN(dialog.ok())->isWindow() || !dialog.qWindow()->isExposed())
            return;
        clicked = true;
        buttonRect = WIN(dialog.ok())->windowRect();
        click(dialog.qWindow(), QPoint(buttonRect.x + buttonRect.width / 2, buttonRect.y + buttonRect.height / 2));
    });
    poll.start(20);
    // A run that no click ends stops after a while with a result the test rejects.
    QTimer::singleShot(10000, [&dialog] {
        if (dialog.isWindow())
            dialog.endModal(-7);
    });

    EXPECT_EQ(dialog.doModal(&owner), 1);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(buttonRect, CPosition(180, 112, 160, 48));
    // The closing button ends the run and does not also report the click.
    EXPECT_EQ(dialog.events.clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Skins, QuickSmallDialogTest, testing::Values("base", "dark"));

} // namespace quicksmalldialogtest
