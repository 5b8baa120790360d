#include "scl/widgets/SelectionArea.h"

#include "config/common/QtText.h"
#include "scl/static/IStatic.h"
#include "scl/static/StaticImpl.h"
#include "scl/text/LabelText.h"
#include "scl/widgets/QtSelectionArea.h"

#include <QFontMetrics>
#include <QSignalBlocker>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

int s_selectionHandleSize = 2;

// The handle size of the avatar crop.
constexpr int largeHandleSize = 16;

QRect toQRect(const CPosition& position)
{
    return QRect(position.alignedLeft(), position.alignedTop(), position.width, position.height);
}

CPosition toPosition(const QRect& rect)
{
    return CPosition(rect.x(), rect.y(), rect.width(), rect.height());
}

// The longer side shortened to the shorter one, centred.
QRect squared(const QRect& rect)
{
    const int side = std::min(rect.width(), rect.height());
    return QRect(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
}

// The static target showing a picture, or none.
const IStatic* pictureStatic(const IControl* target)
{
    const auto* targetStatic = dynamic_cast<const IStatic*>(target);
    return targetStatic != nullptr && !targetStatic->m_images.isEmpty() ? targetStatic : nullptr;
}

} // namespace

int selectionHandleSize()
{
    return s_selectionHandleSize;
}

void setSelectionHandleSize(int size)
{
    s_selectionHandleSize = size;
}

CSelectionArea::CSelectionArea(IControl* targetControl, ISelectionAreaEvents* listener)
    : m_targetControl(targetControl), m_listener(listener)
{
}

CSelectionArea::~CSelectionArea() = default;

void CSelectionArea::create(IWindow* parent, const CStringUtf8& text, const CFont& font, std::uint32_t style,
                            int dlgCtrlID)
{
    if (m_targetControl == nullptr)
        qt_assert_x("create", "m_targetControl != NULL", __FILE__, __LINE__);
    SavedParams saved = destroyAndSaveParams(style);
    auto* made = new QtSelectionArea(this, widgetOf(parent));
    m_ownerLink.link(made);
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    const CPosition& target = m_targetControl->position();
    made->setAlignment(toQtAlignment(target.hAlign, target.vAlign));
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!text.empty())
        setText(text);
    setFont(font);
    fitToTarget();
}

void CSelectionArea::fitToTarget()
{
    const int h = selectionHandleSize();
    CPosition area = toPosition(toQRect(m_targetControl->position()).adjusted(-h, -h, h, h));
    area.widthGiven = true;
    area.heightGiven = true;
    setPosition(area);
    m_selection = toPosition(targetImageRect().adjusted(h, h, -h, -h));
}

bool CSelectionArea::isSquare() const
{
    const auto* label = qobject_cast<const QtSelectionArea*>(widget());
    if (label != nullptr && label->minimumSelectionWidth() > 0 && label->minimumSelectionHeight() > 0)
        return label->minimumSelectionWidth() == label->minimumSelectionHeight();
    const CPosition& target = m_targetControl->position();
    return target.width == target.height;
}

double CSelectionArea::aspectFactor() const
{
    if (isSquare())
        return 1.0;
    const CPosition& target = m_targetControl->position();
    if (target.width <= 0 || target.height <= 0)
        return 1.0;
    return static_cast<double>(target.height) / target.width;
}

QRect CSelectionArea::targetPictureRect() const
{
    const int h = selectionHandleSize();
    if (const IStatic* picture = pictureStatic(m_targetControl))
        return toQRect(picture->imageRect()).translated(h, h);
    const CPosition& target = m_targetControl->position();
    return QRect(h, h, target.width, target.height);
}

QRect CSelectionArea::targetImageRect() const
{
    const int h = selectionHandleSize();
    QRect rect = targetPictureRect();
    if (isSquare())
        rect = squared(rect);
    return rect.adjusted(-h, -h, h, h);
}

QRect CSelectionArea::selectionBounds() const
{
    const int h = selectionHandleSize();
    QRect bounds = targetPictureRect().adjusted(-h, -h, h, h);
    const QRect image = targetImageRect();
    if (bounds.width() >= image.width() && image.left() > bounds.left())
        bounds.setLeft(image.left());
    if (bounds.height() >= image.height() && image.top() > bounds.top())
        bounds.setTop(image.top());
    return bounds;
}

QRect CSelectionArea::outerSelection() const
{
    const int h = selectionHandleSize();
    return toQRect(m_selection).adjusted(-h, -h, h, h);
}

CPosition CSelectionArea::selectionInTarget() const
{
    // The area starts a handle size before the target, whose picture may
    // start further in.
    const QRect picture = targetPictureRect();
    CPosition inTarget = m_selection;
    inTarget.x -= picture.x();
    inTarget.y -= picture.y();
    return inTarget;
}

void CSelectionArea::setMinimumSelectionSize(const CSize& size)
{
    if (auto* label = qobject_cast<QtSelectionArea*>(widget()))
        label->setMinimumSelectionSize(size.width, size.height);
}

void CSelectionArea::setSelection(const QRect& outer)
{
    const int h = selectionHandleSize();
    m_selection = toPosition(outer.adjusted(h, h, -h, -h));
    if (m_listener != nullptr)
        m_listener->selectionAreaChanged(this, m_selection);
}

void CSelectionArea::setHandleSize()
{
    setSelectionHandleSize(largeHandleSize);
}

void CSelectionArea::getText(CStringUtf8& text) const
{
    text = m_text;
}

void CSelectionArea::setText(const CStringUtf8& text)
{
    auto* label = qobject_cast<QtSelectionArea*>(widget());
    const CStringUtf8 shown = displayText(text);
    const QSize before = label != nullptr ? label->size() : QSize();
    if (shown != m_text) {
        m_text = shown;
        showStoredText();
    }
    updatePosition();
    if (label != nullptr && (label->width() < before.width() || label->height() < before.height())) {
        if (IWindow* parent = parentWindow())
            parent->update();
    }
}

void CSelectionArea::showStoredText()
{
    auto* label = qobject_cast<QtSelectionArea*>(widget());
    if (label == nullptr)
        return;
    const QString qtText = toQString(m_text);
    label->setWordWrap(hasLineFeed(m_text));
    {
        const QSignalBlocker blocker(label);
        // Markup is never cut: an elided tag would show as text.
        if (label->wordWrap() || isRichText(m_text))
            label->setText(qtText);
        else
            label->setText(
                label->fontMetrics().elidedText(qtText, Qt::ElideRight, label->width(), Qt::TextShowMnemonic));
    }
    invalidate();
}

void CSelectionArea::detach()
{
    m_ownerLink.forget();
    CWidgetControl::detach();
}

QString CSelectionArea::textColorStyleSheet() const
{
    return withTransparentBackground(CWidgetControl::textColorStyleSheet());
}

bool CSelectionArea::getControlSize(CSize& size)
{
    if (m_position.widthGiven && m_position.heightGiven) {
        size = CSize(m_position.width, m_position.height);
        return true;
    }
    size = textSize(m_text, m_position.widthGiven ? m_position.width : 0);
    return true;
}

void CSelectionArea::postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams)
{
    const bool restored = !savedParams.empty();
    CWidgetControl::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
    // The stored text is the area's own; the new label is shown it, wrapped
    // by its line feeds.
    if (restored)
        showStoredText();
}

} // namespace Vivor::scl
