#include "scl/window/IForm.h"

#include "config/common/QtText.h"
#include "game/text/StringBundle.h"
#include "scl/widgets/NativeWindowBridge.h"
#include "scl/widgets/QtCustomMessageBox.h"
#include "scl/widgets/QtMessageBoxWatcher.h"
#include "scl/window/IWindow.h"
#include "scl/window/ModalParent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

// The modal runs of forms and their message boxes.

namespace Vivor::scl {

namespace {

const char* const modalEventLoopProperty = "modalEventLoop";
const char* const incorrectValueTextKey = "error-message.dialog-data.incorrect-value-entered";

// The form a new dialog is created under when the window chosen to show it
// over is no form (a message box, a foreign dialog): the nearest form that
// holds that window, else the parent the caller gave.
IForm* dialogParentFor(IWindow* chosen, IForm* parent)
{
    for (IWindow* window = chosen; window != nullptr; window = window->parentWindow(true))
        if (auto* form = dynamic_cast<IForm*>(window))
            return form;
    return parent;
}

// True when `ancestor` is `widget` or one of its parents, across windows.
bool isParentOf(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* up = widget; up != nullptr; up = up->parentWidget())
        if (up == ancestor)
            return true;
    return false;
}

QWindow* quickWindowOf(const IWindow* window)
{
    if (auto* item = qobject_cast<QQuickItem*>(window->qObject()))
        return item->window();
    return qobject_cast<QQuickWindow*>(window->qObject());
}

QEventLoop* runningLoopOf(QObject* object)
{
    return object != nullptr ? qobject_cast<QEventLoop*>(object->property(modalEventLoopProperty).value<QObject*>())
                             : nullptr;
}

void quitRunningLoop(QObject* object)
{
    if (QEventLoop* loop = runningLoopOf(object)) {
        object->setProperty(modalEventLoopProperty, QVariant());
        loop->quit();
    }
}

bool checkBoxState(const QObject* dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(dialog);
    const QCheckBox* checkBox = box != nullptr ? box->checkBox() : nullptr;
    return checkBox != nullptr && checkBox->isChecked();
}

} // namespace

int IForm::doModal(IForm* parent, bool showWithoutActivating)
{
    IWindow* window = WIN(this);
    const WindowingSubsystem subsystem = window->windowingSubsystem();
    if (subsystem == wsWidgets) {
        IWindow* owner = ownerFor(parent);
        std::unique_ptr<IWindow> keep;
        IWindow* over = chooseModalParent(owner, window->isWindow() ? window->qObject() : nullptr, subsystem, keep);
        if (!window->isWindow())
            createDialog(dialogParentFor(over, parent));
        if (!window->isWindow())
            return 0;
        if (showWithoutActivating)
            Vivor::scl::showWithoutActivating(owner, window->qObject(), subsystem);
        keep.reset();
        QPointer<QObject> guard(window->qObject());
        auto* dialog = qobject_cast<QDialog*>(guard.data());
        if (dialog == nullptr)
            return 0;
        const int result = dialog->exec();
        // The form may be gone with its window: only a live window tells
        // that it is still there.
        if (!guard.isNull())
            window->destroyWindow();
        return result;
    }
    if (subsystem != wsQuick)
        return 0;

    QEventLoop loop;
    bool done = false;
    int result = 0;
    const bool autoDelete = m_autoDelete;
    m_autoDelete = false;
    doModalAsync(
        parent,
        [this, &done, &result](int value, bool) {
            done = true;
            result = value;
            if (IWindow* live = liveWindow())
                quitRunningLoop(live->qObject());
        },
        showWithoutActivating);
    if (!done) {
        if (IWindow* live = liveWindow()) {
            live->qObject()->setProperty(modalEventLoopProperty, QVariant::fromValue(static_cast<QObject*>(&loop)));
            loop.exec(QEventLoop::DialogExec);
        }
    }
    m_autoDelete = autoDelete;
    return result;
}

void IForm::doModalAsync(IForm* parent, ModalCallback callback, bool showWithoutActivating)
{
    IWindow* window = WIN(this);
    const WindowingSubsystem subsystem = window->windowingSubsystem();
    IWindow* owner = ownerFor(parent);
    std::unique_ptr<IWindow> keep;
    IWindow* over = chooseModalParent(owner, window->isWindow() ? window->qObject() : nullptr, subsystem, keep);
    if (!window->isWindow())
        createDialog(dialogParentFor(over, parent));
    if (!window->isWindow()) {
        if (callback)
            callback(0, false);
        if (m_autoDelete)
            delete this;
        return;
    }
    if (subsystem == wsWidgets)
        if (auto* widget = qobject_cast<QWidget*>(window->qObject()))
            widget->setAttribute(Qt::WA_ShowModal);
    if (showWithoutActivating)
        Vivor::scl::showWithoutActivating(owner, window->qObject(), subsystem);
    m_modalCallback = std::move(callback);
    window->setVisible(true);
}

void IForm::endModal(int result)
{
    IWindow* window = WIN(this);
    if (!(window->isWindow() && m_isDialog))
        qt_assert("WIN( *this ).isWindow() && m_isDialog", __FILE__, __LINE__);
    if (window->windowingSubsystem() == wsWidgets) {
        if (auto* dialog = qobject_cast<QDialog*>(window->qObject()))
            dialog->done(result);
        return;
    }
    if (window->windowingSubsystem() != wsQuick)
        return;
    setModalResult(result);
    QPointer<QObject> guard(window->qObject());
    window->close();
    if (guard.isNull())
        return;
    if (auto* quick = qobject_cast<QWindow*>(guard.data()); quick != nullptr && quick->isVisible())
        return;
    quitRunningLoop(guard.data());
    window->destroyWindow();
}

void IForm::showForm()
{
    IWindow* window = liveWindow();
    if (window == nullptr) {
        if (m_autoDelete)
            delete this;
        return;
    }
    {
        // Put over a modal window of the same family that is already up;
        // the re-parenting this may do takes the window kind away, which
        // the flags below give back.
        std::unique_ptr<IWindow> keep;
        chooseModalParent(window->parentWindow(true), window->qObject(), window->windowingSubsystem(), keep);
    }
    window->setModality(Qt::WindowModal, false);
    setWindowFlags(Qt::Dialog);
    window->setVisible(true);
}

void IForm::onModalDialogFinished(QObject* dialog, int result)
{
    IWindow* window = liveWindow();
    if (window == nullptr || dialog != window->qObject()) {
        onMessageBoxFinished(dialog, result);
        return;
    }
    if (!m_isDialog)
        qt_assert("m_isDialog == true", __FILE__, __LINE__);
    if (m_modalCallback) {
        bool checked = false;
        for (IWindow* child : window->childWindows()) {
            auto* box = qobject_cast<QAbstractButton*>(child->qObject());
            if (box != nullptr && box->isCheckable() && !child->isHidden()) {
                checked = box->isChecked();
                break;
            }
        }
        ModalCallback callback = std::move(m_modalCallback);
        m_modalCallback = nullptr;
        callback(result, checked);
    }
    QPointer<QObject> guard(dialog);
    QTimer::singleShot(0, [this, guard]() {
        if (guard.isNull())
            return;
        WIN(this)->destroyWindow();
        if (m_autoDelete)
            delete this;
    });
}


void IForm::onMessageBoxFinished(QObject* dialog, int result)
{
    // Only the boxes' watcher reports other objects than the form's own;
    // anything else set no cursor.
    if (dialog != nullptr && qobject_cast<QMessageBox*>(dialog) == nullptr)
        return;
    QGuiApplication::restoreOverrideCursor();
    ModalCallback callback;
    if (removePendingModal(qobject_cast<QWidget*>(dialog), &callback))
        deliverMessageBoxResult(callback, result, checkBoxState(dialog));
}

void IForm::deliverMessageBoxResult(const ModalCallback& callback, int result, bool checked)
{
    if (callback)
        callback(result, checked);
}

QWidget* IForm::createMessageBox(int icon, const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                 bool question, const qal::base::CStringUtf8& checkBoxText, bool checked,
                                 const qal::base::CStringUtf8& positiveText,
                                 const qal::base::CStringUtf8& negativeText, IWindow*& ownerWindow)
{
    ownerWindow = nullptr;
    QWidget* parentWidget = nullptr;
    QWindow* parentWindow = nullptr;
    if (IWindow* window = liveWindow()) {
        ownerWindow = window->isTopLevel() ? window : window->topLevelParent(false);
        if (ownerWindow != nullptr && ownerWindow->isWindow() && ownerWindow->isVisible()) {
            if (ownerWindow->windowingSubsystem() == wsWidgets) {
                parentWidget = qobject_cast<QWidget*>(ownerWindow->qObject());
                parentWindow = parentWidget != nullptr ? parentWidget->windowHandle() : nullptr;
            } else if (ownerWindow->windowingSubsystem() == wsQuick) {
                parentWindow = quickWindowOf(ownerWindow);
            }
        }
    }
    // A modal window over the form's window takes the box, so that the box
    // is not hidden behind it.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal != nullptr && parentWidget != nullptr && isParentOf(parentWidget, modal)) {
        parentWidget = modal;
        parentWindow = modal->windowHandle();
    }

    auto* box = new QtCustomMessageBox(parentWidget, parentWindow);
    box->setText(toQString(text));
    box->setWindowTitle(toQString(caption));
    box->setIcon(static_cast<QMessageBox::Icon>(icon));
    box->setWindowModality(parentWidget != nullptr || parentWindow != nullptr ? Qt::WindowModal
                                                                              : Qt::ApplicationModal);
    box->setWindowFlags(box->windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QPushButton* positive = box->addButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    if (!positiveText.empty())
        positive->setText(toQString(positiveText));
    box->setDefaultButton(positive);
    if (question) {
        QPushButton* negative = box->addButton(QMessageBox::No);
        if (!negativeText.empty())
            negative->setText(toQString(negativeText));
    }
    if (!checkBoxText.empty()) {
        auto* checkBox = new QCheckBox(toQString(checkBoxText));
        checkBox->setChecked(checked);
        box->setCheckBox(checkBox);
    }
    return box;
}

int IForm::messageBox(int icon, const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                      bool question, bool showWithoutActivating, const qal::base::CStringUtf8& checkBoxText,
                      bool* checkState, const qal::base::CStringUtf8& positiveText,
                      const qal::base::CStringUtf8& negativeText)
{
    IWindow* ownerWindow = nullptr;
    auto* box = static_cast<QMessageBox*>(createMessageBox(icon, text, caption, question, checkBoxText,
                                                           checkState != nullptr && *checkState, positiveText,
                                                           negativeText, ownerWindow));
    QAbstractButton* positive = box->button(question ? QMessageBox::Yes : QMessageBox::Ok);
    m_pendingModals.push_back({box, box, question, {}});
    QPointer<QMessageBox> boxGuard(box);
    const bool formWasLive = isLiveForm();
    QPointer<QObject> formGuard(formWasLive ? WIN(this)->qObject() : nullptr);

    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    {
        std::unique_ptr<IWindow> keep;
        chooseModalParent(ownerWindow, box, wsWidgets, keep);
        if (showWithoutActivating)
            Vivor::scl::showWithoutActivating(ownerWindow, box, wsWidgets);
    }
    const int run = box->exec();
    QGuiApplication::restoreOverrideCursor();

    int result = question ? QMessageBox::No : QMessageBox::Cancel;
    if (run != -1 && !boxGuard.isNull()) {
        QAbstractButton* clicked = boxGuard->clickedButton();
        result = boxGuard->standardButton(clicked);
        if (!checkBoxText.empty() && clicked != nullptr && clicked == positive && checkState != nullptr
            && boxGuard->checkBox() != nullptr)
            *checkState = boxGuard->checkBox()->isChecked();
    }
    // A form whose window went during the run may be gone as well.
    if (!(formWasLive && formGuard.isNull()))
        removePendingModal(box);
    delete boxGuard.data();
    return result;
}

void IForm::messageBoxAsync(int icon, const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                            bool question, bool showWithoutActivating, const qal::base::CStringUtf8& checkBoxText,
                            bool checkState, ModalCallback callback, const qal::base::CStringUtf8& positiveText,
                            const qal::base::CStringUtf8& negativeText)
{
    IWindow* ownerWindow = nullptr;
    QWidget* box = createMessageBox(icon, text, caption, question, checkBoxText, checkState, positiveText,
                                    negativeText, ownerWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowModal);
    // The watcher is the box's child and goes with it.
    auto* watcher = new QtMessageBoxWatcher(this, question, callback, box);
    m_pendingModals.push_back({box, box, question, std::move(callback)});
    QObject::connect(static_cast<QDialog*>(box), &QDialog::finished, watcher,
                     &QtMessageBoxWatcher::onModalDialogFinished);

    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    {
        std::unique_ptr<IWindow> keep;
        chooseModalParent(ownerWindow, box, wsWidgets, keep);
        if (showWithoutActivating)
            Vivor::scl::showWithoutActivating(ownerWindow, box, wsWidgets);
    }
    box->show();
}

void IForm::reportIncorrectValue(int controlId)
{
    if (IWindow* window = liveWindow())
        if (IWindow* control = window->childWindowByDlgCtrlID(controlId))
            control->setFocus();
    messageBoxAsync(mbiWarning, defaultStringBundle().getText(incorrectValueTextKey), WIN(this)->text(), false,
                    false, {}, false, [](int, bool) {}, {}, {});
}

int IForm::informationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                          const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    return messageBox(mbiInformation, text, caption, false, showWithoutActivating, {}, nullptr, okText, {});
}

int IForm::informationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                          const qal::base::CStringUtf8& checkBoxText, bool* checkState,
                          const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    return messageBox(mbiInformation, text, caption, false, showWithoutActivating, checkBoxText, checkState, okText,
                      {});
}

int IForm::warningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                      const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    return messageBox(mbiWarning, text, caption, false, showWithoutActivating, {}, nullptr, okText, {});
}

int IForm::warningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                      const qal::base::CStringUtf8& checkBoxText, bool* checkState,
                      const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    return messageBox(mbiWarning, text, caption, false, showWithoutActivating, checkBoxText, checkState, okText, {});
}

int IForm::errorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                    const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    return messageBox(mbiError, text, caption, false, showWithoutActivating, {}, nullptr, okText, {});
}

int IForm::errorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                    const qal::base::CStringUtf8& checkBoxText, bool* checkState, const qal::base::CStringUtf8& okText,
                    bool showWithoutActivating)
{
    return messageBox(mbiError, text, caption, false, showWithoutActivating, checkBoxText, checkState, okText, {});
}

bool IForm::askQuestion(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                        const qal::base::CStringUtf8& yesText, const qal::base::CStringUtf8& noText,
                        bool showWithoutActivating)
{
    return messageBox(mbiQuestion, text, caption, true, showWithoutActivating, {}, nullptr, yesText, noText)
           == QMessageBox::Yes;
}

bool IForm::askQuestion(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                        const qal::base::CStringUtf8& checkBoxText, bool* checkState,
                        const qal::base::CStringUtf8& yesText, const qal::base::CStringUtf8& noText,
                        bool showWithoutActivating)
{
    return messageBox(mbiQuestion, text, caption, true, showWithoutActivating, checkBoxText, checkState, yesText,
                      noText)
           == QMessageBox::Yes;
}

void IForm::showInformationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                               ModalCallback callback, const qal::base::CStringUtf8& okText,
                               bool showWithoutActivating)
{
    messageBoxAsync(mbiInformation, text, caption, false, showWithoutActivating, {}, false, std::move(callback),
                    okText, {});
}

void IForm::showInformationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                               const qal::base::CStringUtf8& checkBoxText, bool checkState, ModalCallback callback,
                               const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    messageBoxAsync(mbiInformation, text, caption, false, showWithoutActivating, checkBoxText, checkState,
                    std::move(callback), okText, {});
}

void IForm::showWarningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                           ModalCallback callback, const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    messageBoxAsync(mbiWarning, text, caption, false, showWithoutActivating, {}, false, std::move(callback), okText,
                    {});
}

void IForm::showWarningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                           const qal::base::CStringUtf8& checkBoxText, bool checkState, ModalCallback callback,
                           const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    messageBoxAsync(mbiWarning, text, caption, false, showWithoutActivating, checkBoxText, checkState,
                    std::move(callback), okText, {});
}

void IForm::showErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                         ModalCallback callback, const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    messageBoxAsync(mbiError, text, caption, false, showWithoutActivating, {}, false, std::move(callback), okText,
                    {});
}

void IForm::showErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                         const qal::base::CStringUtf8& checkBoxText, bool checkState, ModalCallback callback,
                         const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    messageBoxAsync(mbiError, text, caption, false, showWithoutActivating, checkBoxText, checkState,
                    std::move(callback), okText, {});
}

void IForm::showQuestionBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                            ModalCallback callback, const qal::base::CStringUtf8& yesText,
                            const qal::base::CStringUtf8& noText, bool showWithoutActivating)
{
    messageBoxAsync(mbiQuestion, text, caption, true, showWithoutActivating, {}, false, std::move(callback), yesText,
                    noText);
}

void IForm::showQuestionBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                            const qal::base::CStringUtf8& checkBoxText, bool checkState, ModalCallback callback,
                            const qal::base::CStringUtf8& yesText, const qal::base::CStringUtf8& noText,
                            bool showWithoutActivating)
{
    messageBoxAsync(mbiQuestion, text, caption, true, showWithoutActivating, checkBoxText, checkState,
                    std::move(callback), yesText, noText);
}

void IForm::showDetachedBox(int icon, bool question, const qal::base::CStringUtf8& text,
                            const qal::base::CStringUtf8& caption, const qal::base::CStringUtf8& checkBoxText,
                            bool checkState, ModalCallback callback, const qal::base::CStringUtf8& positiveText,
                            const qal::base::CStringUtf8& negativeText, bool showWithoutActivating)
{
    IForm* form = createInstance(wsWidgets);
    if (form == nullptr) {
        deliverMessageBoxResult(callback, 0, false);
        return;
    }
    // Never given a window: the box has no parent, and the box's watcher
    // deletes the form when the box finished.
    form->m_messageBoxForm = true;
    form->messageBoxAsync(icon, text, caption, question, showWithoutActivating, checkBoxText, checkState,
                          std::move(callback), positiveText, negativeText);
}

void IForm::showDetachedInformationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                       ModalCallback callback, const qal::base::CStringUtf8& okText,
                                       bool showWithoutActivating)
{
    showDetachedBox(mbiInformation, false, text, caption, {}, false, std::move(callback), okText, {},
                    showWithoutActivating);
}

void IForm::showDetachedInformationBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                       const qal::base::CStringUtf8& checkBoxText, bool checkState,
                                       ModalCallback callback, const qal::base::CStringUtf8& okText,
                                       bool showWithoutActivating)
{
    showDetachedBox(mbiInformation, false, text, caption, checkBoxText, checkState, std::move(callback), okText, {},
                    showWithoutActivating);
}

void IForm::showDetachedWarningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                   ModalCallback callback, const qal::base::CStringUtf8& okText,
                                   bool showWithoutActivating)
{
    showDetachedBox(mbiWarning, false, text, caption, {}, false, std::move(callback), okText, {},
                    showWithoutActivating);
}

void IForm::showDetachedWarningBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                   const qal::base::CStringUtf8& checkBoxText, bool checkState,
                                   ModalCallback callback, const qal::base::CStringUtf8& okText,
                                   bool showWithoutActivating)
{
    showDetachedBox(mbiWarning, false, text, caption, checkBoxText, checkState, std::move(callback), okText, {},
                    showWithoutActivating);
}

void IForm::showDetachedErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                 ModalCallback callback, const qal::base::CStringUtf8& okText,
                                 bool showWithoutActivating)
{
    showDetachedBox(mbiError, false, text, caption, {}, false, std::move(callback), okText, {},
                    showWithoutActivating);
}

void IForm::showDetachedErrorBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                 const qal::base::CStringUtf8& checkBoxText, bool checkState, ModalCallback callback,
                                 const qal::base::CStringUtf8& okText, bool showWithoutActivating)
{
    showDetachedBox(mbiError, false, text, caption, checkBoxText, checkState, std::move(callback), okText, {},
                    showWithoutActivating);
}

void IForm::showDetachedQuestionBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                    ModalCallback callback, const qal::base::CStringUtf8& yesText,
                                    const qal::base::CStringUtf8& noText, bool showWithoutActivating)
{
    showDetachedBox(mbiQuestion, true, text, caption, {}, false, std::move(callback), yesText, noText,
                    showWithoutActivating);
}

void IForm::showDetachedQuestionBox(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                    const qal::base::CStringUtf8& checkBoxText, bool checkState,
                                    ModalCallback callback, const qal::base::CStringUtf8& yesText,
                                    const qal::base::CStringUtf8& noText, bool showWithoutActivating)
{
    showDetachedBox(mbiQuestion, true, text, caption, checkBoxText, checkState, std::move(callback), yesText, noText,
                    showWithoutActivating);
}

bool IForm::removePendingModal(const QWidget* dialog, ModalCallback* callback)
{
    for (auto it = m_pendingModals.begin(); it != m_pendingModals.end(); ++it) {
        if (it->dialog != dialog)
            continue;
        if (callback != nullptr)
            *callback = std::move(it->callback);
        m_pendingModals.erase(it);
        return true;
    }
    return false;
}

void IForm::registerModalDialog(QWidget* dialog)
{
    removePendingModal(dialog);
    m_pendingModals.push_back({dialog, dialog, false, {}});
}

void IForm::unregisterModalDialog(QWidget* dialog)
{
    removePendingModal(dialog);
}

void IForm::closeModalDialog(QWidget* dialog)
{
    if (dialog == nullptr)
        return;
    auto* modal = qobject_cast<QDialog*>(dialog);
    if (modal != nullptr && modal->windowModality() != Qt::NonModal)
        modal->done(0);
    else
        dialog->close();
}

void IForm::closeFirstModalDialog()
{
    if (m_pendingModals.empty())
        return;
    const QWidget* dialog = m_pendingModals.front().dialog;
    const QPointer<QWidget> guard = m_pendingModals.front().guard;
    const ModalCallback callback = m_pendingModals.front().callback;
    closeModalDialog(guard.data());
    // The close may have reported through the box's own completion.
    if (!m_pendingModals.empty() && m_pendingModals.front().dialog == dialog) {
        m_pendingModals.pop_front();
        deliverMessageBoxResult(callback, 0, false);
    }
}

void IForm::closeAllModalDialogs()
{
    std::list<CPendingModal> pending = std::move(m_pendingModals);
    m_pendingModals.clear();
    for (const CPendingModal& entry : pending) {
        closeModalDialog(entry.guard.data());
        deliverMessageBoxResult(entry.callback, 0, false);
    }
}

} // namespace Vivor::scl
