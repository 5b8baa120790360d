#include "scl/widgets/WidgetWindow.h"

#include "config/common/QtText.h"
#include "scl/images/Image.h"
#include "scl/widgets/NativeWindowBridge.h"
#include "scl/widgets/StyleSheetColor.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

namespace Vivor::scl {

namespace {

bool isStyleSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\v')
           || c == QLatin1Char('\r');
}

QString trimmedStyleText(const QString& text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && isStyleSpace(text.at(begin)))
        ++begin;
    while (end > begin && isStyleSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

CPoint toPoint(const QPoint& point)
{
    return CPoint(point.x(), point.y());
}

CPosition toPosition(const QRect& rect)
{
    return CPosition(rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace

QWidget* widgetOf(const IWindow* window)
{
    return window != nullptr && window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

CWidgetWindow::CWidgetWindow(QObject* object, bool ownsWindow) : IWindow(object, ownsWindow) {}

CWidgetWindow::~CWidgetWindow() = default;

QWidget* CWidgetWindow::widget() const
{
    return widgetOf(this);
}

void CWidgetWindow::getText(qal::base::CStringUtf8& text) const
{
    text = fromQString(widget()->windowTitle());
}

void CWidgetWindow::setText(const qal::base::CStringUtf8& text)
{
    widget()->setWindowTitle(toQString(displayText(text)));
}

void CWidgetWindow::postCreateWindow(QObject* object, int dlgCtrlID)
{
    IWindow::postCreateWindow(object, dlgCtrlID);
    if (object != nullptr)
        applyStyleSheet();
}

bool CWidgetWindow::isWindowEnabled() const
{
    return widget()->isEnabled();
}

void CWidgetWindow::enableWindow(bool enable)
{
    widget()->setEnabled(enable);
}

bool CWidgetWindow::hasFocus() const
{
    return widget()->hasFocus();
}

bool CWidgetWindow::isTabStop() const
{
    return (widget()->focusPolicy() & Qt::TabFocus) != 0;
}

void CWidgetWindow::setTabStop(bool tabStop)
{
    QWidget* w = widget();
    const int policy = w->focusPolicy();
    const int changed = tabStop ? (policy | Qt::TabFocus) : (policy & ~int(Qt::TabFocus));
    w->setFocusPolicy(static_cast<Qt::FocusPolicy>(changed));
}

void CWidgetWindow::setFocus()
{
    widget()->setFocus(Qt::MouseFocusReason);
}

bool CWidgetWindow::isTopLevel() const
{
    return widget()->isWindow();
}

IWindow* CWidgetWindow::parentWindow(bool throughTransientParents) const
{
    QWidget* w = widget();
    const bool topLevel = w->isWindow();
    if (!throughTransientParents && topLevel)
        return nullptr;
    if (IWindow* parent = fromQObject(w->parent()))
        return parent;
    if (!throughTransientParents || !topLevel)
        return nullptr;
    const QWindow* handle = w->windowHandle();
    const QWindow* transientParent = handle != nullptr ? handle->transientParent() : nullptr;
    if (transientParent == nullptr)
        return nullptr;
    if (IWindow* window = fromQObject(transientParent))
        return window;
    // A widget's native window does not carry the mark; its widget does.
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (topLevel->windowHandle() == transientParent)
            return fromQObject(topLevel);
    }
    return nullptr;
}

void CWidgetWindow::setParent(IWindow* parent)
{
    QWidget* w = widget();
    QWidget* parentWidget = nullptr;
    if (parent != nullptr) {
        auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
        if (parentWindow == nullptr)
            qt_assert_x("setParent", "a widget window or none", __FILE__, __LINE__);
        parentWidget = parentWindow->widget();
    }
    w->setParent(parentWidget, w->windowFlags());
}

QCursor CWidgetWindow::cursor() const
{
    return widget()->cursor();
}

void CWidgetWindow::setCursor(const QCursor& cursor)
{
    widget()->setCursor(cursor);
}

void CWidgetWindow::unsetCursor()
{
    widget()->unsetCursor();
}

bool CWidgetWindow::isVisible() const
{
    const QWidget* w = widget();
    if (w->isWindow())
        return w->testAttribute(Qt::WA_WState_Visible);
    return !w->isHidden();
}

bool CWidgetWindow::isHidden() const
{
    return widget()->isHidden();
}

bool CWidgetWindow::isModal() const
{
    return widget()->windowModality() != Qt::NonModal;
}

bool CWidgetWindow::isActiveWindow() const
{
    return widget()->isActiveWindow();
}

bool CWidgetWindow::isFullScreen() const
{
    return widget()->windowState().testFlag(Qt::WindowFullScreen);
}

CPosition CWidgetWindow::clientRect() const
{
    const QWidget* w = widget();
    return CPosition(0, 0, w->width(), w->height());
}

CPosition CWidgetWindow::windowRect() const
{
    const QWidget* w = widget();
    const QRect frame = w->frameGeometry();
    // A window that was never shown has no frame yet, and Qt then answers a
    // rectangle a pixel smaller than the widget.
    if (frame.width() < w->width() || frame.height() < w->height())
        return toPosition(w->geometry());
    return toPosition(frame);
}

CPosition CWidgetWindow::geometry() const
{
    return windowRect();
}

CPoint CWidgetWindow::mapFromGlobal(const CPoint& point) const
{
    return toPoint(widget()->mapFromGlobal(QPoint(point.x, point.y)));
}

CPoint CWidgetWindow::mapToGlobal(const CPoint& point) const
{
    return toPoint(widget()->mapToGlobal(QPoint(point.x, point.y)));
}

QString CWidgetWindow::styleSheet() const
{
    return textColorStyleSheet();
}

bool CWidgetWindow::isAncestorOf(const IWindow* window) const
{
    return widget()->isAncestorOf(qobject_cast<QWidget*>(window->qObject()));
}

void CWidgetWindow::close()
{
    widget()->close();
}

void CWidgetWindow::update()
{
    QWidget* w = widget();
    if (w->updatesEnabled() && w->testAttribute(Qt::WA_WState_Visible))
        w->update();
}

void CWidgetWindow::setUpdatesLocked(bool locked)
{
    QWidget* w = widget();
    if (w->updatesEnabled() == locked)
        w->setUpdatesEnabled(!locked);
}

QImage CWidgetWindow::grabImage()
{
    CImage image;
    grabImage(image);
    return image.pixmap().toImage();
}

bool CWidgetWindow::grabImage(CImage& image, const QPoint& offset)
{
    if (image.isNull()) {
        const CPosition frame = windowRect();
        image = CImage(frame.width, frame.height);
    }
    widget()->render(&image.pixmap(), offset, QRegion(),
                     QWidget::RenderFlags(QWidget::DrawWindowBackground | QWidget::DrawChildren));
    return true;
}

void CWidgetWindow::setModality(Qt::WindowModality modality, bool applicationModal)
{
    widget()->setWindowModality(applicationModal ? Qt::ApplicationModal : modality);
}

void CWidgetWindow::moveWindow(const CPosition& position)
{
    const CPosition frame = windowRect();
    const CPosition client = clientRect();
    QWidget* w = widget();
    const CPoint corner = position.topLeft();
    w->move(corner.x, corner.y);
    resizeWidget(w, QSize(position.width + (client.width - frame.width), position.height + (client.height - frame.height)));
}

void CWidgetWindow::invalidate()
{
    update();
}

CSize CWidgetWindow::minimumSize() const
{
    const QSize size = widget()->minimumSize();
    return CSize(size.width(), size.height());
}

void CWidgetWindow::setMinimumSize(const CSize& size)
{
    widget()->setMinimumSize(size.width, size.height);
}

void CWidgetWindow::setVisible(bool visible)
{
    QWidget* w = widget();
    if (visible && w->isHidden())
        w->show();
    else if (!visible && !w->isHidden())
        w->hide();
}

void CWidgetWindow::applyFont(const QFont& font)
{
    widget()->setFont(font);
}

void CWidgetWindow::applyText(const qal::base::CStringUtf8& /*text*/) {}

void CWidgetWindow::applyTextStyle()
{
    applyStyleSheet();
}

void CWidgetWindow::repaint()
{
    invalidate();
}

void CWidgetWindow::lower()
{
    widget()->lower();
}

void CWidgetWindow::raise()
{
    widget()->raise();
}

void CWidgetWindow::stackUnder(IWindow* window)
{
    if (window->windowingSubsystem() != windowingSubsystem())
        return;
    widget()->stackUnder(qobject_cast<QWidget*>(window->qObject()));
}

QString CWidgetWindow::textColorStyleSheet() const
{
    const CFont& textFont = isHot() ? hotFont() : isDown() ? downFont() : font();
    return QStringLiteral("*#%1 { color: %2;").arg(qObject()->objectName(), colorStyleText(textFont.color()));
}

void CWidgetWindow::applyStyleSheet()
{
    QString text = trimmedStyleText(textColorStyleSheet());
    if (text.isEmpty())
        return;
    if (text.contains(QLatin1Char('{')) && !text.endsWith(QLatin1Char('}')))
        text += QStringLiteral(" }");
    widget()->setStyleSheet(text);
}

} // namespace Vivor::scl
