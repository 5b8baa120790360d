#include "scl/widgets/QtCustomLabel.h"

#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/hyperlink/IHyperLink.h"
#include "scl/hyperlink/IInfoTip.h"
#include "scl/static/IStatic.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/WidgetStatic.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QUrl>

#include <cmath>

namespace Vivor::scl {

QtCustomLabel::QtCustomLabel(IStatic* owner, QWidget* parent)
    : QLabel(parent), m_owner(owner), m_link(dynamic_cast<IHyperLink*>(owner) != nullptr)
{
    connect(this, &QLabel::linkActivated, this, &QtCustomLabel::onLinkClicked);
}

QtCustomLabel::~QtCustomLabel() = default;

void QtCustomLabel::forgetOwner()
{
    m_owner = nullptr;
    m_link = false;
}

bool QtCustomLabel::isHelpHint() const
{
    return m_owner != nullptr && m_owner->isHelpHint();
}

void QtCustomLabel::requestToolTip()
{
    if (m_owner == nullptr || CTRL(m_owner)->toolTip().empty())
        return;
    QCoreApplication::postEvent(this, new QHelpEvent(QEvent::ToolTip, pos(), QCursor::pos()));
}

bool QtCustomLabel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !isHelpHint())
        return QLabel::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    qal::base::CStringUtf8 tip = CTRL(m_owner)->toolTip();
    bool show = false;
    if (m_toolTipArmed) {
        if (IStaticEvents* listener = m_owner->listener())
            show = listener->labelLinkClicked(m_owner, CPoint(help->globalPos().x(), help->globalPos().y()), tip);
        else
            show = !tip.empty();
    }
    if (show) {
        QToolTip::showText(help->globalPos(), toQString(tip), this);
    } else {
        QToolTip::showText(help->globalPos(), QString(), this);
        event->ignore();
    }
    return true;
}

void QtCustomLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    m_toolTipArmed = true;
    if (m_owner == nullptr)
        return;
    if (m_link) {
        dynamic_cast<IHyperLink*>(m_owner)->updateHoverState();
        setCursor(Qt::PointingHandCursor);
    }
    if (isHelpHint())
        requestToolTip();
}

void QtCustomLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    m_toolTipArmed = false;
    if (m_owner == nullptr)
        return;
    if (m_link) {
        dynamic_cast<IHyperLink*>(m_owner)->updateHoverState();
        unsetCursor();
    }
}

void QtCustomLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_owner != nullptr)
        m_owner->fireLabelClicked();
}

void QtCustomLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (!isHelpHint())
        return;
    m_toolTipArmed = !m_toolTipArmed;
    requestToolTip();
}

void QtCustomLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (m_owner != nullptr && event->size() != event->oldSize()) {
        IWindow* window = WIN(m_owner);
        window->applyText(m_owner->storedText());
    }
}

void QtCustomLabel::onLinkClicked(const QString& link)
{
    if (m_owner == nullptr)
        return;
    if (m_link) {
        dynamic_cast<IHyperLink*>(m_owner)->linkClicked();
        return;
    }
    IStaticEvents* listener = m_owner->listener();
    if (listener != nullptr && listener->labelLinkActivated(m_owner, fromQString(link)))
        return;
    // Only web and mail addresses leave for the browser.
    IHyperLink::openInBrowser(QUrl(link, QUrl::TolerantMode));
}

void QtCustomLabel::paintImage(QPainter& painter)
{
    const CImageMatrix& images = m_owner->m_images;
    const int column = m_owner->imageColumn();
    const int row = m_owner->imageRow();
    if (column < 0 || column >= images.cols() || row < 0 || row >= images.rows())
        return;
    const CImage& image = images.imageAt(column, row);
    if (image.isNull())
        return;
    QRect target = rect();
    if (!m_owner->isScaleImageToFit()) {
        const CPosition cell = m_owner->cellRect();
        if (cell.width > 0 && cell.height > 0)
            target = QRect(cell.x, cell.y, cell.width, cell.height);
    }
    const QSize source(image.width(), image.height());
    if (m_owner->isScaleImageToFit() && source != target.size() && source.width() > 0 && source.height() > 0
        && target.width() > 0 && target.height() > 0) {
        const double ratio = double(source.width()) / source.height();
        QSize fitted = target.size();
        if (ratio > double(target.width()) / target.height())
            fitted.setHeight(static_cast<int>(std::round(target.width() / ratio)));
        else
            fitted.setWidth(static_cast<int>(std::round(target.height() * ratio)));
        target = QRect(QPoint(target.left() + (target.width() - fitted.width()) / 2,
                              target.top() + (target.height() - fitted.height()) / 2),
                       fitted);
    }
    if (target.size() != source)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    image.paint(&painter, CPosition(target.x(), target.y(), target.width(), target.height()));
}

void QtCustomLabel::paintText(QPainter& painter, const QRect& textRect)
{
    if (m_owner->imageFont() != nullptr)
        return;
    auto* widgetStatic = dynamic_cast<CWidgetStatic*>(m_owner);
    if (widgetStatic == nullptr)
        return;
    const QString text = widgetStatic->shownText();
    if (text.isEmpty())
        return;
    QRect area = textRect;
    const CTextEdges paddings = widgetStatic->textPaddings();
    if (paddings != CTextEdges())
        area.adjust(paddings.left, paddings.top, -paddings.right, -paddings.bottom);
    const bool hot = m_link && (widgetStatic->controlState() & stHot) != 0;
    const CFont& font = hot ? widgetStatic->downFont() : widgetStatic->font();
    const CPosition& position = widgetStatic->position();
    drawSkinnedText(text, font, area, position.hAlign, position.vAlign, *widgetStatic, &CControlText::textSize,
                    painter, widgetStatic->isElideDisabled());
}

void QtCustomLabel::paintEvent(QPaintEvent* event)
{
    const bool hasMovie = movie() != nullptr;
    if (hasMovie)
        QLabel::paintEvent(event);
    if (m_owner == nullptr)
        return;
    QPainter painter(this);
    QRect textRect = rect();
    if (dynamic_cast<IInfoTip*>(m_owner) != nullptr) {
        QStyleOptionFrame option;
        option.initFrom(this);
        painter.fillRect(rect().adjusted(2, 2, -2, -2), QColor(0, 0, 0, 0x60));
        option.rect = rect().adjusted(0, 0, -4, -4);
        style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, this);
        textRect = contentsRect();
    } else {
        if ((CTRL(m_owner)->controlState() & stDisabled) != 0)
            painter.setOpacity(painter.opacity() * 144.0 / 255.0);
        if (!hasMovie && !m_owner->m_images.isEmpty())
            paintImage(painter);
    }
    paintText(painter, textRect);
    painter.end();
    if (!hasMovie)
        QWidget::paintEvent(event);
}

} // namespace Vivor::scl
