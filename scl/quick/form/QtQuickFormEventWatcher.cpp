#include "scl/quick/form/QtQuickFormEventWatcher.h"

#include "scl/quick/form/QtTapAndHoldGestureRecognizer.h"
#include "scl/widgets/QtGestureRecognizer.h"
#include "scl/widgets/QtSwipeGesture.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QCoreApplication>
#include <QGestureEvent>
#include <QGestureRecognizer>

namespace Vivor::scl {

namespace {

const char* const targetObjectProperty = "SclTargetObj";

QObject* formObject(IForm* form)
{
    IWindow* window = WIN(form);
    return window->isWindow() ? window->qObject() : nullptr;
}

} // namespace

QtQuickFormEventWatcher::QtQuickFormEventWatcher(IForm* form) : QtFormEventWatcherBase(form)
{
    if (WIN(m_sclForm)->windowingSubsystem() != wsQuick)
        qt_assert_x("QtQuickFormEventWatcher", "WIN( m_sclForm ).windowingSubsystem() == WindowingSubsystem::wsQuick",
                    __FILE__, __LINE__);
    m_swipeGestureType = static_cast<Qt::GestureType>(swipeGestureType);
}

QtQuickFormEventWatcher::~QtQuickFormEventWatcher()
{
    for (auto& [type, gesture] : m_gestures) {
        Q_UNUSED(type)
        delete gesture.data();
    }
    m_gestures.clear();
    m_recognizers.clear();
}

QGesture* QtQuickFormEventWatcher::currentGesture(int gestureType) const
{
    const auto found = m_gestures.find(gestureType);
    return found != m_gestures.end() ? found->second.data() : nullptr;
}

void QtQuickFormEventWatcher::setSwipeGestureGrabbed(bool grabbed)
{
    setRecognizerEnabled(swipeGestureType, grabbed);
}

void QtQuickFormEventWatcher::setTapAndHoldGestureGrabbed(bool grabbed)
{
    setRecognizerEnabled(tapAndHoldGestureType, grabbed);
}

void QtQuickFormEventWatcher::setRecognizerEnabled(int gestureType, bool enabled)
{
    if (enabled) {
        if (m_recognizers.count(gestureType) != 0)
            return;
        if (gestureType == swipeGestureType)
            m_recognizers.emplace(gestureType, std::make_unique<QtGestureRecognizer>());
        else
            m_recognizers.emplace(gestureType, std::make_unique<QtTapAndHoldGestureRecognizer>());
        return;
    }
    forget(gestureType);
    m_recognizers.erase(gestureType);
}

void QtQuickFormEventWatcher::forget(int gestureType)
{
    const auto found = m_gestures.find(gestureType);
    if (found == m_gestures.end())
        return;
    QPointer<QGesture> gesture = found->second;
    m_gestures.erase(found);
    if (!gesture.isNull())
        gesture->deleteLater();
}

bool QtQuickFormEventWatcher::eventFilter(QObject* object, QEvent* event)
{
    QPointer<QtQuickFormEventWatcher> self(this);
    // Gesture events are this watcher's own deliveries; recognisers see
    // only the input they stem from.
    if (event->type() != QEvent::Gesture) {
        // Copied: a form may switch its gestures on or off when told of one.
        std::vector<std::pair<int, QGestureRecognizer*>> recognizers;
        for (const auto& [type, recognizer] : m_recognizers)
            recognizers.emplace_back(type, recognizer.get());
        for (const auto& [type, recognizer] : recognizers) {
            const auto found = m_recognizers.find(type);
            if (found == m_recognizers.end() || found->second.get() != recognizer)
                continue;
            if (!processGesture(type, *recognizer, object, event))
                return false;
        }
    }
    if (self.isNull())
        return false;

    // A quick dialog's window closes through the form's endModal or its
    // close button; either way the run ends with the form's result.
    if (event->type() == QEvent::Close && m_sclForm->isDialog() && !areEventsBlocked()
        && object == formObject(m_sclForm)) {
        IForm* form = m_sclForm;
        const int result = form->modalResult();
        if (!form->canClose(result)) {
            event->ignore();
            return true;
        }
        // The form deletes this watcher here.
        form->formClosed(result);
        form->onModalDialogFinished(object, result);
        return false;
    }
    return QtFormEventWatcherBase::eventFilter(object, event);
}

namespace {

// The watcher went with its form while a gesture was delivered: a gesture
// it had not yet put into its table would be left to nobody.
bool abandon(const QPointer<QGesture>& gesture, bool isNew)
{
    if (isNew)
        delete gesture.data();
    return false;
}

} // namespace

bool QtQuickFormEventWatcher::processGesture(int gestureType, QGestureRecognizer& recognizer, QObject* watched,
                                             QEvent* event)
{
    QPointer<QtQuickFormEventWatcher> self(this);
    QGesture* gesture = nullptr;
    bool isNew = false;
    if (const auto found = m_gestures.find(gestureType); found != m_gestures.end()) {
        if (found->second.isNull()) {
            m_gestures.erase(found);
            return true;
        }
        gesture = found->second.data();
    } else {
        gesture = recognizer.create(watched);
        if (gesture == nullptr)
            return true;
        isNew = true;
        gesture->setProperty(targetObjectProperty, QVariant::fromValue(formObject(m_sclForm)));
        setGestureState(gesture, Qt::NoGesture);
        // The hold's timer events come back here with the gesture watched.
        if (gestureType == tapAndHoldGestureType)
            gesture->installEventFilter(this);
    }

    const Qt::GestureState state = gestureStateOf(gesture);
    auto* swipe = qobject_cast<QtSwipeGesture*>(gesture);
    const QGestureRecognizer::Result result =
        swipe != nullptr ? static_cast<QtGestureRecognizer&>(recognizer).recognizeInState(swipe, state, event)
                         : recognizer.recognize(gesture, watched, event);

    QPointer<QGesture> guard(gesture);
    const auto dispose = [this, &guard, &recognizer, isNew, gestureType] {
        if (!isNew)
            m_gestures.erase(gestureType);
        if (guard.isNull())
            return;
        // The form may have switched the gesture off (or off and on) while
        // told of it, which deleted this recogniser.
        const auto found = m_recognizers.find(gestureType);
        if (found != m_recognizers.end() && found->second.get() == &recognizer)
            recognizer.reset(guard.data());
        if (isNew)
            delete guard.data();
        else
            guard->deleteLater();
    };

    if (result & QGestureRecognizer::MayBeGesture) {
        if (!isNew) {
            if (swipe != nullptr)
                setGestureState(gesture, Qt::GestureUpdated);
            return true;
        }
        if (swipe != nullptr)
            setGestureState(gesture, Qt::GestureStarted);
        m_gestures[gestureType] = gesture;
        deliver(gesture);
    } else if (result & QGestureRecognizer::TriggerGesture) {
        setGestureState(gesture, state == Qt::NoGesture ? Qt::GestureStarted : Qt::GestureUpdated);
        if (isNew)
            m_gestures[gestureType] = gesture;
        deliver(gesture);
    } else if (result & QGestureRecognizer::FinishGesture) {
        setGestureState(gesture, state != Qt::NoGesture ? Qt::GestureFinished : Qt::GestureStarted);
        deliver(gesture);
        if (self.isNull())
            return abandon(guard, isNew);
        dispose();
    } else if (result & QGestureRecognizer::CancelGesture) {
        setGestureState(gesture, Qt::GestureCanceled);
        deliver(gesture);
        if (self.isNull())
            return abandon(guard, isNew);
        dispose();
    } else if (isNew) {
        delete gesture;
    }
    return !self.isNull();
}

void QtQuickFormEventWatcher::deliver(QGesture* gesture)
{
    QObject* target = formObject(m_sclForm);
    if (target == nullptr)
        return;
    QGestureEvent event(QList<QGesture*>{gesture});
    QCoreApplication::sendEvent(target, &event);
}

} // namespace Vivor::scl
