#pragma once

// Waits for an asynchronous message box to finish and hands its result on:
// to the form that opened it while that form's window lives, or straight to
// the box's callback for a box of no form. Either way the arrow cursor the
// box set is taken back exactly once, also when the box is deleted without
// finishing. The watcher is a child of its box and goes with it.

#include "scl/window/IForm.h"

#include <QObject>
#include <QPointer>

namespace Vivor::scl {

class QtMessageBoxWatcher : public QObject
{
    Q_OBJECT

public:
    // The form and the callback must be set.
    QtMessageBoxWatcher(IForm* form, bool question, IForm::ModalCallback callback, QObject* parent = nullptr);
    ~QtMessageBoxWatcher() override;

    // A form whose window is destroyed and which is deleted with the
    // watcher.
    void setMessageBoxFormToDelete(IForm* form);

    // The form is going: a box it does not own the watcher reports to no
    // form any more.
    void forgetForm(const IForm* form);

public slots:
    // Connected to the box's finished(int).
    void onModalDialogFinished(int result);

private:
    // Takes the box's cursor back unless done already.
    void restoreCursor();
    // Deletes the throw-away form of a box of no form.
    void deleteBoxForm();

    // Forgotten once the result is handed on: the box may outlive its form.
    IForm* m_sclForm;
    bool m_question;
    IForm::ModalCallback m_postModalFunc;
    bool m_formWasLive = false;
    // A throw-away form of a box of no form, deleted with the result.
    bool m_ownsForm = false;
    QPointer<QObject> m_formObject;
    IForm* m_sclMessageBoxFormToDelete = nullptr;
    bool m_cursorRestored = false;
};

} // namespace Vivor::scl
