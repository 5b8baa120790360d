#include "scl/widgets/QtViewStackAnimator.h"

#include "scl/control/IControl.h"
#include "scl/images/Image.h"
#include "scl/static/IStatic.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/widgets/FadeEffect.h"
#include "scl/widgets/FadingPixmapItem.h"
#include "scl/widgets/WidgetWindow.h"
#include "scl/window/IForm.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QParallelAnimationGroup>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QSignalBlocker>
#include <QWidget>

#include <vector>

namespace Vivor::scl {

namespace {

const char* const kFadeInOut = "fadeInOut";
const qreal kBackLayerZ = 1.0;
const qreal kFrontLayerZ = 100.0;

QPropertyAnimation* positionAnimation(QObject* target, const QPoint& start, const QPoint& end, int duration)
{
    auto* animation = new QPropertyAnimation(target, "pos");
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(start);
    animation->setEndValue(end);
    return animation;
}

// Where the widget's top-left corner lies in another widget's coordinates;
// the other widget need not be one of its ancestors.
QPoint cornerIn(const QWidget* widget, const QWidget* other)
{
    if (other->isAncestorOf(widget))
        return widget->mapTo(other, QPoint(0, 0));
    if (other == widget)
        return QPoint(0, 0);
    return other->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)));
}

// The widget and the parts of it that paint on their own and need effects
// of their own to fade along: a graphics view's viewport and a calendar's
// parts.
std::vector<QWidget*> fadeTargets(QWidget* widget)
{
    std::vector<QWidget*> targets{widget};
    if (auto* graphicsView = widget->findChild<QGraphicsView*>())
        targets.push_back(graphicsView->viewport());
    if (auto* calendar = widget->findChild<QCalendarWidget*>()) {
        for (QWidget* child : calendar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            targets.push_back(child);
            if (child->objectName() == QLatin1String("qt_calendar_calendarview")) {
                for (QWidget* inner : child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    targets.push_back(inner);
            }
        }
    }
    return targets;
}

} // namespace

QtViewStackAnimator::QtViewStackAnimator(CViewStackController* controller) : QtViewStackAnimatorBase(controller)
{
    m_duration = 200;
}

QtViewStackAnimator::~QtViewStackAnimator()
{
    disconnect();
    finishNow();
}

QParallelAnimationGroup* QtViewStackAnimator::group()
{
    auto* existing = qobject_cast<QParallelAnimationGroup*>(m_animation.data());
    if (existing != nullptr)
        return existing;
    auto* made = new QParallelAnimationGroup();
    m_animation = made;
    return made;
}

void QtViewStackAnimator::start()
{
    auto* prepared = qobject_cast<QParallelAnimationGroup*>(m_animation.data());
    if (m_isAnimation || prepared == nullptr)
        return;
    m_isAnimation = true;
    connect(prepared, &QAbstractAnimation::finished, this, &QtViewStackAnimator::onAnimationDone);
    prepared->start(QAbstractAnimation::KeepWhenStopped);
}

void QtViewStackAnimator::stop()
{
    auto* running = qobject_cast<QAbstractAnimation*>(m_animation.data());
    if (running == nullptr)
        return;
    // Ended early, the views still take their end positions and sizes;
    // the finished signal stays quiet, the caller finishes itself.
    const QSignalBlocker blocker(running);
    running->setCurrentTime(running->totalDuration());
    running->stop();
}

void QtViewStackAnimator::onAnimationDone()
{
    finish();
}

void QtViewStackAnimator::addStackAnimations(IWindow* toView, IWindow* fromView, const CPoint& toEnd,
                                             const CPoint& fromEnd)
{
    QParallelAnimationGroup* animations = group();
    const auto addMove = [&](IWindow* view, const CPoint& end) {
        if (view == nullptr || !view->isWindow())
            return;
        auto* target = qobject_cast<QWidget*>(animationTarget(view));
        if (target == nullptr)
            return;
        animations->addAnimation(positionAnimation(target, target->pos(), QPoint(end.x, end.y), m_duration));
    };
    addMove(fromView, fromEnd);
    addMove(toView, toEnd);
}

void QtViewStackAnimator::addSlideAnimation(IWindow* view, bool show, bool horizontal, bool /*vertical*/,
                                            const CPoint& start, const CPoint& end)
{
    QObject* target = animationTarget(view);
    int duration = 0;
    if (horizontal)
        duration = m_duration * 2;
    else
        duration = show ? m_duration : m_duration + m_duration / 2;
    // Controls travel less far than panels and slide slower.
    if (dynamic_cast<IControl*>(view) != nullptr)
        duration *= 3;
    group()->addAnimation(positionAnimation(target, QPoint(start.x, start.y), QPoint(end.x, end.y), duration));
}

void QtViewStackAnimator::addResizeAnimation(const CPosition& target)
{
    IWindow* view = viewOf(m_to);
    if (m_isAnimation || view == nullptr)
        return;
    QParallelAnimationGroup* animations = group();
    const CPosition rect = viewRect(view);
    const QPoint from(rect.left(), rect.top());
    const QPoint to(target.left(), target.top());
    if (from != to)
        animations->addAnimation(positionAnimation(m_to.data(), from, to, m_duration / 2));

    // The frame around the client area keeps its size.
    const CPosition client = view->clientRect();
    const CPosition window = view->windowRect();
    auto* resize = new QPropertyAnimation(m_to.data(), "size");
    resize->setDuration(m_duration / 2);
    resize->setEasingCurve(QEasingCurve::OutCubic);
    resize->setStartValue(QSize(client.width, client.height));
    resize->setEndValue(
        QSize(client.width - window.width + target.width, client.height - window.height + target.height));
    animations->addAnimation(resize);
}

void QtViewStackAnimator::addOpacityAnimation(bool show)
{
    auto* widget = qobject_cast<QWidget*>(m_single.data());
    if (widget == nullptr)
        return;
    QParallelAnimationGroup* animations = group();
    const double startOpacity = show ? 0.0 : 1.0;
    const double endOpacity = show ? 1.0 : 0.0;
    for (QWidget* target : fadeTargets(widget))
        target->setGraphicsEffect(createFadeEffect(animations, endOpacity, startOpacity));
}

void QtViewStackAnimator::showWithoutFade(IWindow* view, bool show, bool notify)
{
    view->setVisible(show);
    m_single.clear();
    if (!notify)
        return;
    if (show) {
        CViewStackController::checkForScrollable(view);
        m_controller->notifyDidShow(view, nullptr, true);
    } else {
        m_controller->notifyDidHide(view, true);
    }
}

void QtViewStackAnimator::addFadeAnimation(bool show, IWindow* otherView)
{
    auto* single = qobject_cast<QWidget*>(m_single.data());
    IWindow* view = viewOf(m_single);
    if (single == nullptr || view == nullptr)
        return;
    const CPosition client = view->clientRect();
    const QSize size(client.width, client.height);
    const bool mainWindow = qobject_cast<QMainWindow*>(single) != nullptr;

    QPixmap back(size);
    if (mainWindow) {
        const auto* viewForm = dynamic_cast<const IForm*>(view);
        const auto* otherForm = dynamic_cast<const IForm*>(otherView);
        // A turned screen has nothing to cross-fade from.
        if (otherView == nullptr
            || (viewForm != nullptr && otherForm != nullptr && viewForm->userValue() != otherForm->userValue())) {
            showWithoutFade(view, show, true);
            return;
        }
        QWidget* other = widgetOf(otherView);
        if (other == nullptr)
            other = QApplication::activeWindow();
        if (other == nullptr) {
            showWithoutFade(view, show, false);
            return;
        }
        if (show)
            view->setVisible(true);
        // The other window, centred on black.
        back.fill(Qt::black);
        const CPosition rect = viewRect(view);
        const QRect otherFrame = other->frameGeometry();
        other->render(&back, QPoint((rect.width - otherFrame.width()) / 2, (rect.height - otherFrame.height()) / 2),
                      QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    } else {
        // What the view covers: each window of the chain paints its own
        // background without children, from the outermost one in.
        back.fill(Qt::transparent);
        std::vector<IWindow*> chain;
        for (IWindow* window = otherView != nullptr ? otherView : view->parentWindow(true); window != nullptr;
             window = window->parentWindow(true))
            chain.push_back(window);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            QWidget* windowWidget = widgetOf(*it);
            if (windowWidget == nullptr)
                continue;
            const QPoint corner = cornerIn(single, windowWidget);
            windowWidget->render(&back, QPoint(0, 0), QRegion(QRect(corner, size)), QWidget::DrawWindowBackground);
            auto* form = dynamic_cast<IForm*>(*it);
            if (form == nullptr || form->backgroundImage().isNull())
                continue;
            QWidget* backgroundWidget = widgetOf(WIN(form->backgroundStatic()));
            if (backgroundWidget == nullptr)
                continue;
            const QPoint inBackground = backgroundWidget->mapFrom(windowWidget, corner);
            backgroundWidget->render(&back, QPoint(0, 0), QRegion(QRect(inBackground, size)), QWidget::DrawChildren);
        }
    }

    QPixmap front(size);
    front.fill(Qt::transparent);
    single->render(&front, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    auto* overlay = new QGraphicsView(mainWindow ? single : single->parentWidget());
    overlay->setBackgroundBrush(Qt::NoBrush);
    overlay->resize(size);
    overlay->move(mainWindow ? QPoint(0, 0) : single->pos());
    overlay->setSizePolicy(QSizePolicy());
    overlay->setFrameStyle(0);
    overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!mainWindow)
        overlay->setWindowFlags(single->windowFlags());

    // The overlay owns the scene, so a parent that takes the overlay along
    // takes the scene too.
    auto* scene = new QGraphicsScene(0, 0, size.width(), size.height(), overlay);
    scene->setBackgroundBrush(Qt::NoBrush);
    auto* backItem = new CFadingPixmapItem(back);
    backItem->setPos(0, 0);
    backItem->setZValue(kBackLayerZ);
    auto* frontItem = new CFadingPixmapItem(front);
    frontItem->setPos(0, 0);
    frontItem->setZValue(kFrontLayerZ);
    if (show)
        frontItem->setOpacity(0);
    scene->addItem(backItem);
    scene->addItem(frontItem);
    overlay->setScene(scene);

    // The overlay stands in for a view that fades out.
    if (!show && !mainWindow)
        view->setVisible(false);
    overlay->show();
    overlay->raise();
    overlay->setProperty(kFadeInOut, show);
    m_overlay = overlay;

    auto* fade = new QPropertyAnimation(frontItem, "opacity");
    fade->setEasingCurve(QEasingCurve::InSine);
    fade->setStartValue(show ? 0.0 : 1.0);
    fade->setEndValue(show ? 1.0 : 0.0);
    fade->setDuration(mainWindow ? m_duration * 3 : m_duration);
    group()->addAnimation(fade);
}

void QtViewStackAnimator::finish()
{
    // Only the fade's own effects go; any other effect a part carries stays.
    if (auto* widget = qobject_cast<QWidget*>(m_single.data())) {
        for (QWidget* target : fadeTargets(widget)) {
            if (qobject_cast<QtCustomGraphicsOpacityEffect*>(target->graphicsEffect()) != nullptr)
                target->setGraphicsEffect(nullptr);
        }
    }
    if (!m_overlay.isNull()) {
        if (IWindow* view = viewOf(m_single)) {
            const bool show = m_overlay->property(kFadeInOut).toBool();
            const bool overMainWindow = m_overlay->parentWidget() == m_single.data();
            m_single.clear();
            if (show) {
                if (!overMainWindow)
                    view->setVisible(true);
                CViewStackController::checkForScrollable(view);
                m_controller->notifyDidShow(view, nullptr, true);
            } else {
                if (overMainWindow)
                    view->setVisible(false);
                m_controller->notifyDidHide(view, true);
            }
        }
        if (!m_overlay.isNull()) {
            delete m_overlay->scene();
            delete m_overlay.data();
        }
    }
    QtViewStackAnimatorBase::finish();
}

} // namespace Vivor::scl
