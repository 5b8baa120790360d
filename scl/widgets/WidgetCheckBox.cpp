#include "scl/widgets/WidgetCheckBox.h"

#include "config/common/QtText.h"
#include "scl/widgets/QtCustomCheckBox.h"
#include "scl/widgets/SkinnedText.h"

#include <QPainter>
#include <QSignalBlocker>

using qal::base::CStringUtf8;

namespace Vivor::scl {

CWidgetCheckBox::CWidgetCheckBox(ICheckBoxEvents* eventProcessor) : CCheckBoxImpl(eventProcessor) {}

CWidgetCheckBox::~CWidgetCheckBox() = default;

void CWidgetCheckBox::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                             std::uint32_t style, int dlgCtrlID, const CFont* secondFont)
{
    setDefaultDrawing(m_images.isEmpty());
    if (!isWindow())
        m_isRadio = isRadioStyle(style);
    SavedParams saved = destroyAndSaveParams(style);
    QWidget* parentWidget = widgetOf(parent);
    QAbstractButton* made = nullptr;
    if (m_isRadio) {
        auto* radio = new QtCustomRadioButton(this, parentWidget, (style & cbRadioNewGroup) != 0);
        m_boxLink.forget();
        m_radioLink.link(radio);
        made = radio;
    } else {
        auto* box = new QtCustomCheckBox(this, parentWidget);
        m_radioLink.forget();
        m_boxLink.link(box);
        made = box;
    }
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ICheckBox::create(parent, position, text, font, style, dlgCtrlID, secondFont);
}

QAbstractButton* CWidgetCheckBox::button() const
{
    return qobject_cast<QAbstractButton*>(widget());
}

bool CWidgetCheckBox::isDown() const
{
    const QAbstractButton* qtButton = button();
    return qtButton != nullptr && qtButton->isDown();
}

bool CWidgetCheckBox::isChecked() const
{
    const QAbstractButton* qtButton = button();
    if (qtButton == nullptr)
        return false;
    // A partly checked box is not checked.
    if (const auto* box = qobject_cast<const QCheckBox*>(qtButton))
        return box->checkState() == Qt::Checked;
    return qtButton->isChecked();
}

void CWidgetCheckBox::click()
{
    if (isWindowEnabled())
        button()->click();
}

void CWidgetCheckBox::setCheckedSilently(bool checked)
{
    QAbstractButton* qtButton = button();
    const QSignalBlocker blocker(qtButton);
    if (auto* box = qobject_cast<QCheckBox*>(qtButton))
        box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    else
        qtButton->setChecked(checked);
}

void CWidgetCheckBox::applyText(const CStringUtf8& text)
{
    button()->setText(toQString(text));
}

void CWidgetCheckBox::getText(CStringUtf8& text) const
{
    text = fromQString(button()->text());
}

QString CWidgetCheckBox::textColorStyleSheet() const
{
    return withTransparentBackground(CCheckBoxImpl::textColorStyleSheet());
}

CStateImage CWidgetCheckBox::shownStateImage()
{
    const int state = controlState();
    return m_isRadio ? stateRowImage(state, style()) : checkBoxStateImage(state);
}

bool CWidgetCheckBox::paintCheckBox(QPainter& painter, int height)
{
    if (isDefaultDrawing() || m_images.isEmpty())
        return false;
    const CStateImage shown = shownStateImage();
    painter.setOpacity(painter.opacity() * shown.opacity / 255.0);

    const CImage& image = m_images.imageAt(0, shown.row);
    CSize size(image.width(), image.height());
    if (isScaledByForm()) {
        const CScaler scaler = this->scaler();
        size = CSize(scaler.scaleX(size.width), scaler.scaleY(size.height));
    }
    painter.drawPixmap(QRect(0, (height - size.height) / 2, size.width, size.height), image.pixmap());

    const QString shownText = button()->text();
    if (!shownText.isEmpty()) {
        const CPoint offset = textOffset();
        const QRect textArea(QPoint(offset.x, offset.y), QPoint(widget()->width() - 1, height - 1));
        drawSkinnedText(shownText, shown.row == 0 ? font() : hotFont(), textArea, haLeft, vaMiddle, *this,
                        &CControlText::textSize, painter, isElideDisabled());
    }
    return true;
}

} // namespace Vivor::scl
