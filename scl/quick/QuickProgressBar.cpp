#include "scl/quick/QuickProgressBar.h"

#include "base/format/FormatText.h"

#include <QQuickItem>

namespace Vivor::scl {

namespace {

constexpr double kDisabledOpacity = 144.0 / 255.0;

} // namespace

QtQuickProgressBar::QtQuickProgressBar(CQuickProgressBar* owner) : QtQuickControl(owner), m_progressBar(owner) {}

QtQuickProgressBar::~QtQuickProgressBar() = default;

bool QtQuickProgressBar::createItem(QObject* parent)
{
    return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
}

QQuickItem* QtQuickProgressBar::textItem() const
{
    if (item() == nullptr)
        return nullptr;
    return qobject_cast<QQuickItem*>(item()->property("textItem").value<QObject*>());
}

void QtQuickProgressBar::updateItem()
{
    QQuickItem* bar = item();
    const CImageMatrix& images = m_progressBar->m_images;
    if (bar == nullptr || m_progressBar->isDefaultDrawing() || images.isEmpty())
        return;
    bar->setOpacity((m_progressBar->controlState() & stDisabled) != 0 ? kDisabledOpacity : 1.0);

    int fillRow = 0;
    if (images.rows() >= 2) {
        if (QQuickItem* background = backgroundItem())
            setItemImage(background, images.imageAt(0, 0), "0");
        fillRow = 1;
    }

    auto* content = qobject_cast<QQuickItem*>(bar->property("contentItem").value<QObject*>());
    if (content == nullptr)
        return;
    const int width = static_cast<int>(bar->width());
    const int height = static_cast<int>(bar->height());
    const int minimum = m_progressBar->minimum();
    const int maximum = m_progressBar->maximum();
    int fillWidth = 0;
    int fillHeight = 0;
    // An empty range has no share to fill.
    if (maximum != minimum) {
        const double share =
            (double(m_progressBar->value()) - double(minimum)) / (double(maximum) - double(minimum));
        if (m_progressBar->isHorizontal()) {
            fillWidth = static_cast<int>(share * width);
            fillHeight = height;
        } else {
            fillWidth = width;
            fillHeight = static_cast<int>(share * height);
        }
    }
    CImage fill;
    QByteArray key;
    if (fillWidth > 0 && fillHeight > 0) {
        images.imageAt(0, fillRow).copyRectTo(CPosition(0, 0, fillWidth, fillHeight), fill, CPoint(-1, -1));
        key = QByteArray("10") + QByteArray::number(fillRow);
    }
    setItemImage(content, fill, key);
    content->setSize(QSizeF(fillWidth, fillHeight));
}

CQuickProgressBar::CQuickProgressBar(int orientation) : CProgressBarImpl(orientation) {}

CQuickProgressBar::~CQuickProgressBar()
{
    // The item goes while the bar's own parts still exist.
    if (isWindow())
        destroyWindow();
}

void CQuickProgressBar::setFormat(const qal::base::CStringUtf8& format)
{
    IProgressBar::setFormat(format);
    if (isWindow())
        updateText();
}

void CQuickProgressBar::create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                               int dlgCtrlID)
{
    setDefaultDrawing(m_images.isEmpty());
    if (!createQuickItem(std::make_unique<QtQuickProgressBar>(this), parent, style, dlgCtrlID))
        return;
    IProgressBar::create(parent, position, font, style, dlgCtrlID);
    applyTextStyle();
    updateText();
}

int CQuickProgressBar::readTruncated(const char* property) const
{
    return static_cast<int>(qItem()->property(property).toReal());
}

void CQuickProgressBar::writeReal(const char* property, int value)
{
    qItem()->setProperty(property, static_cast<double>(value));
    repaint();
    updateText();
}

int CQuickProgressBar::minimum() const
{
    return readTruncated("from");
}

void CQuickProgressBar::setMinimum(int minimum)
{
    writeReal("from", minimum);
}

int CQuickProgressBar::maximum() const
{
    return readTruncated("to");
}

void CQuickProgressBar::setMaximum(int maximum)
{
    writeReal("to", maximum);
}

int CQuickProgressBar::value() const
{
    return readTruncated("value");
}

void CQuickProgressBar::setValue(int value)
{
    writeReal("value", value);
}

bool CQuickProgressBar::isTextVisible() const
{
    const QtQuickProgressBar* wrapper = quickControl<QtQuickProgressBar>();
    const QQuickItem* text = wrapper != nullptr ? wrapper->textItem() : nullptr;
    return text != nullptr && text->isVisible();
}

void CQuickProgressBar::setTextVisible(bool visible)
{
    const QtQuickProgressBar* wrapper = quickControl<QtQuickProgressBar>();
    if (QQuickItem* text = wrapper != nullptr ? wrapper->textItem() : nullptr)
        text->setVisible(visible);
}

void CQuickProgressBar::applyTextStyle()
{
    CQuickControl::applyTextStyle();
    const QtQuickProgressBar* wrapper = quickControl<QtQuickProgressBar>();
    if (QQuickItem* text = wrapper != nullptr ? wrapper->textItem() : nullptr)
        text->setProperty("color", item()->property("color"));
    repaint();
}

void CQuickProgressBar::updateText()
{
    const QtQuickProgressBar* wrapper = quickControl<QtQuickProgressBar>();
    QQuickItem* text = wrapper != nullptr ? wrapper->textItem() : nullptr;
    if (text == nullptr)
        return;
    QtQuickControl::setItemText(text, qal::base::formatText(m_format, value()), nullptr);
}

} // namespace Vivor::scl
