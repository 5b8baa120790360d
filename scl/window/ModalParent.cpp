#include "scl/window/ModalParent.h"

#include "scl/widgets/WidgetWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QWidget>
#include <QWindow>

namespace Vivor::scl {

namespace {

// The outermost ancestor of a toolkit window without a window object: its
// transient parents followed to the first one that has a window object, and
// that one's outermost ancestor.
IWindow* outermostOfForeignWindow(const QWindow* window)
{
    for (const QWindow* up = window->transientParent(); up != nullptr; up = up->transientParent()) {
        if (IWindow* known = IWindow::fromQObject(up)) {
            IWindow* top = known->topLevelParent(true);
            return top != nullptr ? top : known;
        }
    }
    return nullptr;
}

class CCandidateTest
{
public:
    CCandidateTest(IWindow* candidate, QObject* shown) : m_candidate(candidate), m_shown(shown)
    {
        m_candidateTop = candidate->topLevelParent(true);
    }

    // The window object of a qualifying object, made in `made` when the
    // object has none; null when it does not qualify.
    IWindow* qualify(QObject* object, std::unique_ptr<IWindow>& made) const
    {
        if (object == nullptr || object == m_shown)
            return nullptr;
        IWindow* window = IWindow::fromQObject(object);
        std::unique_ptr<IWindow> wrapper;
        IWindow* top = nullptr;
        if (window != nullptr) {
            if (!window->isVisible())
                return nullptr;
            top = window->topLevelParent(true);
        } else if (qobject_cast<QWidget*>(object) != nullptr) {
            wrapper = std::make_unique<CWidgetWindow>(object, false);
            if (!wrapper->isVisible())
                return nullptr;
            top = wrapper->topLevelParent(true);
            window = wrapper.get();
        } else if (auto* quick = qobject_cast<QWindow*>(object)) {
            // No quick window object can be made here for a foreign quick
            // window: it is taken for what it shows, and serves only as the
            // answer, not as a parent of widgets.
            if (!quick->isVisible())
                return nullptr;
            top = outermostOfForeignWindow(quick);
            if (top == m_candidate || top == m_candidateTop)
                return m_candidate;
            return nullptr;
        } else {
            return nullptr;
        }
        if (top != m_candidate && top != m_candidateTop)
            return nullptr;
        made = std::move(wrapper);
        return window;
    }

private:
    IWindow* m_candidate;
    IWindow* m_candidateTop = nullptr;
    QObject* m_shown;
};

bool isExposedModal(const QWindow* window)
{
    return window != nullptr && window->isModal() && window->isExposed();
}

} // namespace

IWindow* chooseModalParent(IWindow* candidate, QObject* shown, int windowingSubsystem, std::unique_ptr<IWindow>& keep)
{
    if (candidate == nullptr)
        return nullptr;
    const CCandidateTest test(candidate, shown);
    const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;

    IWindow* chosen = nullptr;
    std::unique_ptr<IWindow> made;
    if (widgets)
        chosen = test.qualify(QApplication::activeModalWidget(), made);
    if (chosen == nullptr) {
        QWindow* modal = QGuiApplication::modalWindow();
        if (qobject_cast<QQuickWindow*>(modal) != nullptr)
            chosen = test.qualify(modal, made);
    }
    if (chosen == nullptr && widgets) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const QWindow* handle = top->windowHandle();
            if (top->windowModality() == Qt::NonModal || handle == nullptr || !handle->isExposed())
                continue;
            chosen = test.qualify(top, made);
            break;
        }
    }
    if (chosen == nullptr) {
        for (QWindow* top : QGuiApplication::topLevelWindows()) {
            if (!isExposedModal(top) || qobject_cast<QQuickWindow*>(top) == nullptr)
                continue;
            chosen = test.qualify(top, made);
            break;
        }
    }
    if (chosen == nullptr)
        return candidate;

    if (shown != nullptr) {
        // A widget can only be the Qt child of a widget window.
        auto* parent = dynamic_cast<CWidgetWindow*>(chosen);
        IWindow* shownWindow = IWindow::fromQObject(shown);
        std::unique_ptr<IWindow> shownWrapper;
        if (shownWindow == nullptr && windowingSubsystem == wsWidgets && qobject_cast<QWidget*>(shown) != nullptr) {
            shownWrapper = std::make_unique<CWidgetWindow>(shown, false);
            shownWindow = shownWrapper.get();
        }
        auto* shownWidget = qobject_cast<QWidget*>(shown);
        if (parent != nullptr && shownWindow != nullptr && shownWindow->windowingSubsystem() == wsWidgets
            && shownWidget != nullptr && shownWidget->parentWidget() != parent->widget())
            shownWindow->setParent(parent);
    }
    keep = std::move(made);
    return chosen;
}

} // namespace Vivor::scl
