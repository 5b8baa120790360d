#include "scl/quick/viewstack/QtQuickViewStackAnimator.h"

#include "config/common/CommonHelpers.h"
#include "scl/quick/QuickEngine.h"
#include "scl/static/IStatic.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/window/IForm.h"

#include <QDebug>
#include <QEasingCurve>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalBlocker>
#include <QUrl>

#include <cmath>

namespace Vivor::scl {

namespace {

const char* const kFadeInOut = "fadeInOut";
const char* const kIsFadeAnimation = "isFadeAnimation";
const char* const kSlideInOut = "slideInOut";

const char* const controlsImports = "import QtQuick 2.12\nimport QtQuick.Controls 2.12\n";

// One inline component of the factories: its QML, the texts of its two
// failures, and the compiled component once it compiled.
struct CFactoryComponent
{
    QByteArray qml;
    const char* compileFailure;
    const char* createFailure;
    QPointer<QQmlComponent> component;
};

QByteArray groupQml(const char* type, const char* id, const char* objectName)
{
    return QByteArray(controlsImports) + type + " {\n    id: " + id + "\n    objectName: \"" + objectName
           + "\"\n    function addAnimation(ani) {\n"
             "        var list = [];\n"
             "        for (var i = 0; i < "
           + id + ".animations.length; ++i)\n            list.push(" + id
           + ".animations[i]);\n"
             "        list.push(ani);\n        "
           + id + ".animations = list;\n    }\n}\n";
}

QByteArray plainQml(const char* imports, const char* type, const char* objectName)
{
    return QByteArray(imports) + type + " {\n    objectName: \"" + objectName + "\"\n}\n";
}

CFactoryComponent& parallelGroup()
{
    static CFactoryComponent s_component{groupQml("ParallelAnimation", "parallelAni", "parallelAnimation"),
                                         "QtQuickViewStackAnimator::createParallelAnimationGroup failed: ",
                                         "QQmlComponent::create() failed for ParallelAnimation !!!", {}};
    return s_component;
}

CFactoryComponent& sequentialGroup()
{
    static CFactoryComponent s_component{groupQml("SequentialAnimation", "sequentialAni", "sequentialAnimation"),
                                         "QtQuickViewStackAnimator::createSequentialAnimationGroup failed: ",
                                         "QQmlComponent::create() failed for SequentialAnimation !!!", {}};
    return s_component;
}

CFactoryComponent& xAnimator()
{
    static CFactoryComponent s_component{plainQml(controlsImports, "XAnimator", "xAnimator"),
                                         "QtQuickViewStackAnimator::createXAnimator failed: ",
                                         "QQmlComponent::create() failed for XAnimator !!!", {}};
    return s_component;
}

CFactoryComponent& yAnimator()
{
    static CFactoryComponent s_component{plainQml(controlsImports, "YAnimator", "yAnimator"),
                                         "QtQuickViewStackAnimator::createYAnimator failed: ",
                                         "QQmlComponent::create() failed for YAnimator !!!", {}};
    return s_component;
}

CFactoryComponent& opacityAnimator()
{
    static CFactoryComponent s_component{plainQml(controlsImports, "OpacityAnimator", "opacityAnimator"),
                                         "QtQuickViewStackAnimator::createOpacityAnimator failed: ",
                                         "QQmlComponent::create() failed for OpacityAnimator !!!", {}};
    return s_component;
}

CFactoryComponent& numberAnimation()
{
    static CFactoryComponent s_component{plainQml("import QtQuick 2.12\n", "NumberAnimation", "numberAnimation"),
                                         "QtQuickViewStackAnimator::createNumberAnimation failed: ",
                                         "QQmlComponent::create() failed for NumberAnimation !!!", {}};
    return s_component;
}

CFactoryComponent& fastBlur()
{
    static CFactoryComponent s_component{
        plainQml("import QtQuick 2.12\nimport QtGraphicalEffects 1.0\n", "FastBlur", "fastBlur"),
        "QtQuickViewStackAnimator::createFastBlurItem failed: ", "QQmlComponent::create() failed for FastBlur !!!",
        {}};
    return s_component;
}

// An object of the component in the engine's root context, owned by the
// program; null, logged, on failure.
QObject* createFrom(CFactoryComponent& factory)
{
    QQmlEngine* engine = quickEngine();
    if (factory.component.isNull()) {
        auto* made = new QQmlComponent(engine);
        made->setData(factory.qml, QUrl());
        if (made->status() != QQmlComponent::Ready) {
            qDebug().noquote() << QString::fromLatin1(factory.compileFailure) + made->errorString();
            made->deleteLater();
            return nullptr;
        }
        factory.component = made;
    }
    QObject* object = factory.component->create(engine->rootContext());
    if (object == nullptr) {
        qDebug().noquote() << factory.createFailure;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

QObject* createChild(CFactoryComponent& factory, QObject* parent)
{
    QObject* object = createFrom(factory);
    if (object != nullptr)
        object->setParent(parent);
    return object;
}

bool isItemOrWindow(QObject* object)
{
    return qobject_cast<QQuickWindow*>(object) != nullptr || qobject_cast<QQuickItem*>(object) != nullptr;
}

QQuickItem* animatedItemOf(IWindow* view)
{
    if (view == nullptr || !view->isWindow())
        return nullptr;
    const auto* form = dynamic_cast<const IForm*>(view);
    QObject* object = form != nullptr && form->underlyingObject() != nullptr ? form->underlyingObject()
                                                                              : view->qObject();
    return qobject_cast<QQuickItem*>(object);
}

int roundedCoordinate(qreal value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

QObject* QtQuickViewStackAnimator::createParallelAnimationGroup(QObject* parentObject)
{
    if (!isItemOrWindow(parentObject))
        qt_assert_x("createParallelAnimationGroup",
                    "qobject_cast<QQuickWindow *>( parentObject ) != nullptr || "
                    "qobject_cast<QQuickItem *>( parentObject ) != nullptr",
                    "QtQuickViewStackAnimator", 40);
    return createChild(parallelGroup(), parentObject);
}

QObject* QtQuickViewStackAnimator::createSequentialAnimationGroup(QObject* parentObject)
{
    if (!isItemOrWindow(parentObject))
        qt_assert_x("createSequentialAnimationGroup",
                    "qobject_cast<QQuickWindow *>( parentObject ) != nullptr || "
                    "qobject_cast<QQuickItem *>( parentObject ) != nullptr",
                    "QtQuickViewStackAnimator", 94);
    return createChild(sequentialGroup(), parentObject);
}

QObject* QtQuickViewStackAnimator::createXAnimator(QObject* parent)
{
    return createChild(xAnimator(), parent);
}

QObject* QtQuickViewStackAnimator::createYAnimator(QObject* parent)
{
    return createChild(yAnimator(), parent);
}

QObject* QtQuickViewStackAnimator::createOpacityAnimator(QObject* parent)
{
    return createChild(opacityAnimator(), parent);
}

QObject* QtQuickViewStackAnimator::createNumberAnimation(QObject* parent)
{
    return createChild(numberAnimation(), parent);
}

QQuickItem* QtQuickViewStackAnimator::createFastBlurItem(QQuickItem* source)
{
    CFactoryComponent& factory = fastBlur();
    QObject* object = createFrom(factory);
    if (object == nullptr)
        return nullptr;
    auto* blur = qobject_cast<QQuickItem*>(object);
    if (blur == nullptr) {
        qDebug().noquote() << factory.createFailure;
        delete object;
        return nullptr;
    }
    if (source != nullptr) {
        blur->setParentItem(source->parentItem());
        blur->setPosition(source->position());
        blur->setSize(source->size());
        blur->setProperty("source", QVariant::fromValue(source));
    }
    return blur;
}

bool QtQuickViewStackAnimator::addAnimation(QObject* animation, QObject* group)
{
    if (animation == nullptr || group == nullptr)
        return false;
    return QMetaObject::invokeMethod(group, "addAnimation", Qt::DirectConnection,
                                     Q_ARG(QVariant, QVariant::fromValue(animation)));
}

QtQuickViewStackAnimator::QtQuickViewStackAnimator(CViewStackController* controller)
    : QtViewStackAnimatorBase(controller)
{
    m_duration = defaultDuration;
}

QtQuickViewStackAnimator::~QtQuickViewStackAnimator()
{
    disconnect(this, nullptr, this, nullptr);
    finishNow();
}

bool QtQuickViewStackAnimator::hasTransition() const
{
    return !m_from.isNull() || !m_to.isNull() || !m_single.isNull() || !m_slideViews.empty();
}

void QtQuickViewStackAnimator::start()
{
    if (m_isAnimation)
        return;
    if (m_animation.isNull()) {
        // Prepared without a single animator: the views are in their final
        // places already, and the transition ends here.
        if (hasTransition())
            finish();
        return;
    }
    m_isAnimation = true;
    connect(m_animation.data(), SIGNAL(stopped()), this, SLOT(onAnimationDone()));
    QMetaObject::invokeMethod(m_animation.data(), "start", Qt::DirectConnection);
}

void QtQuickViewStackAnimator::stop()
{
    if (m_animation.isNull())
        return;
    // Ended early, the views still take their end places; the caller
    // finishes itself, so the group's stop stays quiet.
    const QSignalBlocker blocker(m_animation.data());
    QMetaObject::invokeMethod(m_animation.data(), "complete", Qt::DirectConnection);
    QMetaObject::invokeMethod(m_animation.data(), "stop", Qt::DirectConnection);
}

void QtQuickViewStackAnimator::onAnimationDone()
{
    if (m_animation.isNull())
        return;
    // Destroying a view in the finishing step must not take the group along.
    m_animation->setParent(nullptr);
    finish();
}

void QtQuickViewStackAnimator::onGroupDestroyed()
{
    // A view went, with the group under it, while the group ran: nothing
    // will report the end, so the transition ends now.
    if (m_isAnimation)
        finish();
}

QObject* QtQuickViewStackAnimator::group(QObject* viewObject)
{
    if (!m_animation.isNull())
        return m_animation.data();
    if (!isItemOrWindow(viewObject))
        return nullptr;
    QObject* made = createParallelAnimationGroup(viewObject);
    if (made != nullptr)
        connect(made, &QObject::destroyed, this, &QtQuickViewStackAnimator::onGroupDestroyed);
    m_animation = made;
    return made;
}

void QtQuickViewStackAnimator::dropEmptyGroup(bool added, bool hadGroup)
{
    // A group an earlier step made holds that step's animators and stays.
    if (added || hadGroup || m_animation.isNull() || m_isAnimation)
        return;
    QObject* empty = m_animation.data();
    m_animation.clear();
    delete empty;
}

bool QtQuickViewStackAnimator::addAnimator(QObject* animator, QQuickItem* target, int duration, double from,
                                           double to, int easing)
{
    if (animator == nullptr)
        return false;
    animator->setProperty("target", QVariant::fromValue(target));
    animator->setProperty("duration", duration);
    animator->setProperty("from", from);
    animator->setProperty("to", to);
    animator->setProperty("easing", QVariant::fromValue(QEasingCurve(static_cast<QEasingCurve::Type>(easing))));
    if (addAnimation(animator, m_animation.data()))
        return true;
    delete animator;
    return false;
}

void QtQuickViewStackAnimator::addStackAnimations(IWindow* toView, IWindow* fromView, const CPoint& toEnd,
                                                  const CPoint& fromEnd)
{
    const bool fromLive = fromView != nullptr && fromView->isWindow();
    const bool toLive = toView != nullptr && toView->isWindow();
    const bool hadGroup = !m_animation.isNull();
    QObject* animations = group(toLive ? toView->qObject() : nullptr);
    bool added = false;
    const auto addMoves = [&](IWindow* view, const CPoint& target) {
        QQuickItem* item = animatedItemOf(view);
        if (animations == nullptr || item == nullptr)
            return;
        const int x = roundedCoordinate(item->x());
        const int y = roundedCoordinate(item->y());
        if (x != target.x)
            added |= addAnimator(createXAnimator(animations), item, m_duration, x, target.x, QEasingCurve::OutCubic);
        if (y != target.y)
            added |= addAnimator(createYAnimator(animations), item, m_duration, y, target.y, QEasingCurve::OutCubic);
    };
    if (fromLive)
        addMoves(fromView, fromEnd);
    if (toLive)
        addMoves(toView, toEnd);
    dropEmptyGroup(added, hadGroup);

    // The places change now; the animators run from their own start values.
    if (toLive) {
        moveViewTo(toView, toEnd);
        toView->setVisible(true);
    }
    if (fromLive) {
        fromView->setVisible(false);
        moveViewTo(fromView, fromEnd);
    }
}

void QtQuickViewStackAnimator::addSlideAnimation(IWindow* view, bool show, bool horizontal, bool vertical,
                                                 const CPoint& start, const CPoint& end)
{
    if (view == nullptr || !view->isWindow())
        return;
    const bool hadGroup = !m_animation.isNull();
    QObject* animations = group(view->qObject());
    QQuickItem* item = animatedItemOf(view);
    // Controls travel slower than panels.
    const int duration = dynamic_cast<IStatic*>(view) != nullptr ? m_duration * 2 : m_duration;
    bool added = false;
    if (animations != nullptr && item != nullptr) {
        if (horizontal)
            added |= addAnimator(createXAnimator(animations), item, duration, start.x, end.x, QEasingCurve::OutCubic);
        if (vertical)
            added |= addAnimator(createYAnimator(animations), item, duration, start.y, end.y, QEasingCurve::OutCubic);
    }
    dropEmptyGroup(added, hadGroup);

    if (show) {
        moveViewTo(view, end);
        view->setVisible(true);
    } else {
        view->setVisible(false);
        moveViewTo(view, end);
    }
}

void QtQuickViewStackAnimator::addOpacityAnimation(bool show)
{
    IWindow* view = viewOf(m_single);
    if (view == nullptr)
        return;
    if (view->isTopLevel()) {
        view->setVisible(show);
        return;
    }
    const bool hadGroup = !m_animation.isNull();
    QObject* animations = group(m_single.data());
    QQuickItem* item = animatedItemOf(view);
    bool added = false;
    if (animations != nullptr && item != nullptr) {
        QObject* animator = createOpacityAnimator(animations);
        if (animator != nullptr && show)
            item->setOpacity(0.0);
        added = addAnimator(animator, item, common::roundToInt(m_duration * 0.5), show ? 0.0 : 1.0, show ? 1.0 : 0.0,
                            QEasingCurve::InSine);
    }
    dropEmptyGroup(added, hadGroup);
    if (!added) {
        if (item != nullptr)
            item->setOpacity(1.0);
        view->setVisible(show);
    }
}

void QtQuickViewStackAnimator::addFadeAnimation(bool show, IWindow* /*otherView*/)
{
    addOpacityAnimation(show);
    // Marked also when nothing animates: the finishing step, which then
    // comes at the start, reports the fade's end all the same.
    if (!m_single.isNull()) {
        m_single->setProperty(kFadeInOut, show);
        m_single->setProperty(kIsFadeAnimation, true);
    }
}

void QtQuickViewStackAnimator::addResizeAnimation(const CPosition& target)
{
    IWindow* view = viewOf(m_to);
    if (view == nullptr)
        return;
    view->moveWindow(CPosition(target.alignedLeft(), target.alignedTop(), target.width, target.height));
    // Nothing animates a resize: it is over now, and the view is free for
    // the next transition.
    m_to->setProperty("isResizing", QVariant());
    m_to.clear();
    m_controller->notifyDidRemove(view, true);
}

void QtQuickViewStackAnimator::finishFade()
{
    if (m_single.isNull() || !m_single->property(kIsFadeAnimation).toBool())
        return;
    QObject* object = m_single.data();
    const bool fadeIn = object->property(kFadeInOut).toBool();
    IWindow* view = IWindow::fromQObject(object);
    object->setProperty(kFadeInOut, QVariant());
    object->setProperty(kIsFadeAnimation, QVariant());
    object->setProperty(kSlideInOut, QVariant());
    m_single.clear();
    if (view == nullptr)
        return;
    QQuickItem* item = view->isTopLevel() ? nullptr : animatedItemOf(view);
    if (!fadeIn) {
        view->setVisible(false);
        if (item != nullptr)
            item->setOpacity(1.0);
        m_controller->notifyDidHide(view, true);
        return;
    }
    view->setVisible(true);
    CViewStackController::checkForScrollable(view);
    m_controller->notifyDidShow(view, nullptr, true);
}

void QtQuickViewStackAnimator::finish()
{
    finishFade();
    QtViewStackAnimatorBase::finish();
}

} // namespace Vivor::scl
