#include "scl/widgets/QtMessageBoxWatcher.h"

#include "scl/window/IWindow.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QMessageBox>

namespace Vivor::scl {

QtMessageBoxWatcher::QtMessageBoxWatcher(IForm* form, bool question, IForm::ModalCallback callback, QObject* parent)
    : QObject(parent), m_sclForm(form), m_question(question), m_postModalFunc(std::move(callback))
{
    if (m_sclForm == nullptr)
        qt_assert_x("QtMessageBoxWatcher", "m_sclForm != nullptr", __FILE__, __LINE__);
    if (m_postModalFunc == nullptr)
        qt_assert_x("QtMessageBoxWatcher", "m_postModalFunc != nullptr", __FILE__, __LINE__);
    IWindow* window = WIN(m_sclForm);
    if (window->isWindow()) {
        m_formWasLive = true;
        m_formObject = window->qObject();
    }
    m_ownsForm = !m_formWasLive && m_sclForm->isMessageBoxForm();
}

QtMessageBoxWatcher::~QtMessageBoxWatcher()
{
    // A box deleted before it finished, with its form's window or at the
    // end of the program: nothing is reported, but the cursor comes back
    // and a throw-away form goes.
    restoreCursor();
    deleteBoxForm();
    if (IForm* form = m_sclMessageBoxFormToDelete) {
        m_sclMessageBoxFormToDelete = nullptr;
        IWindow* window = WIN(form);
        if (window->isWindow())
            window->destroyWindow();
        delete form;
    }
}

void QtMessageBoxWatcher::setMessageBoxFormToDelete(IForm* form)
{
    if (!(m_sclMessageBoxFormToDelete == nullptr && form != nullptr && WIN(form)->isWindow()))
        qt_assert_x("setMessageBoxFormToDelete",
                    "m_sclMessageBoxFormToDelete == nullptr && form != nullptr && WIN( form )->isWindow()", __FILE__,
                    __LINE__);
    m_sclMessageBoxFormToDelete = form;
}

void QtMessageBoxWatcher::forgetForm(const IForm* form)
{
    if (m_sclForm == form && !m_ownsForm)
        m_sclForm = nullptr;
}

void QtMessageBoxWatcher::restoreCursor()
{
    if (m_cursorRestored)
        return;
    m_cursorRestored = true;
    QGuiApplication::restoreOverrideCursor();
}

void QtMessageBoxWatcher::deleteBoxForm()
{
    IForm* form = m_sclForm;
    m_sclForm = nullptr;
    if (m_ownsForm)
        delete form;
}

void QtMessageBoxWatcher::onModalDialogFinished(int result)
{
    // Reported once, whatever the box does after it finished.
    if (m_cursorRestored)
        return;
    QObject* source = sender();
    bool checked = false;
    if (auto* box = qobject_cast<QMessageBox*>(source)) {
        result = (result & (QMessageBox::Ok | QMessageBox::Yes)) != 0 ? 1 : 0;
        if (const QCheckBox* checkBox = box->checkBox())
            checked = checkBox->isChecked();
    }
    QPointer<QtMessageBoxWatcher> self(this);
    IForm* form = m_sclForm;
    if (!m_ownsForm)
        m_sclForm = nullptr;
    if (m_formWasLive) {
        if (!m_formObject.isNull()) {
            // The form takes the cursor back.
            m_cursorRestored = true;
            form->onModalDialogFinished(qobject_cast<QWidget*>(source), result);
        } else {
            restoreCursor();
        }
    } else {
        restoreCursor();
        // A form the caller owns keeps no entry for a box that is over.
        if (!m_ownsForm && form != nullptr)
            form->unregisterModalDialog(qobject_cast<QWidget*>(source));
        // A copy: the callback may delete the box and with it this watcher.
        const IForm::ModalCallback callback = m_postModalFunc;
        IForm::deliverMessageBoxResult(callback, result, checked);
        if (!self.isNull())
            deleteBoxForm();
    }
    if (!self.isNull())
        deleteLater();
}

} // namespace Vivor::scl
