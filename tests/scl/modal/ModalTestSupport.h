#pragma once

// What the modal tests share: a shown main form to open boxes and dialogs
// over, a watch that answers the box with a given text once it is up, and
// a marker cursor under the boxes' own so that a cursor taken back twice
// shows.

#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetForm.h"
#include "scl/window/WindowDoubles.h"
#include "support/QtEventWait.h"
#include "support/ShippedFonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace modaltest {

// The visible box showing the text, if any.
inline QMessageBox* findBox(const QString& text)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        if (box != nullptr && box->isVisible() && box->text() == text)
            return box;
    }
    return nullptr;
}

// Runs the action once on the box with the text as soon as it is shown;
// polls on the event loop, so that it also works inside a nested one.
class CBoxAnswer : public QObject
{
public:
    CBoxAnswer(QString text, std::function<void(QMessageBox*)> action)
        : m_text(std::move(text)), m_action(std::move(action))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            QMessageBox* box = findBox(m_text);
            if (box == nullptr)
                return;
            m_timer.stop();
            done = true;
            m_action(box);
        });
        m_timer.start();
    }

    bool done = false;

private:
    QString m_text;
    std::function<void(QMessageBox*)> m_action;
    QTimer m_timer;
};

// Runs a real event loop until the condition holds or the time is up;
// objects deleted later go inside it, as in the program's own loop.
inline bool runLoopUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!condition())
        loop.exec();
    return condition();
}

inline void clickButton(QMessageBox* box, QMessageBox::StandardButton which)
{
    box->button(which)->click();
}

class CModalFixture : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        testsupport::ensureShippedFonts("scl_modal_tests");
    }

    void SetUp() override
    {
        Vivor::scl::registerWidgetBackEnd();
        ASSERT_TRUE(m_main.createTopLevelForm(nullptr));
        m_main.setVisible(true);
        // The marker: a box that takes the cursor back twice pops it.
        QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    }

    void TearDown() override
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        EXPECT_TRUE(cursor != nullptr && cursor->shape() == Qt::CrossCursor)
            << "the boxes' cursors were not taken back exactly once";
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
        // Deferred deletions of boxes and watchers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        Vivor::scl::registerWidgetBackEnd();
    }

    static Qt::CursorShape cursorShape()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor != nullptr ? cursor->shape() : Qt::BitmapCursor;
    }

    Vivor::scl::CWidgetForm m_main;
};

} // namespace modaltest
