#include "scl/widgets/WidgetButton.h"

#include "config/common/QtText.h"
#include "scl/widgets/QtImageButton.h"
#include "scl/widgets/SkinnedText.h"

#include <QPainter>

using qal::base::CStringUtf8;

namespace Vivor::scl {

CWidgetButton::CWidgetButton(IButtonEvents* eventProcessor, bool clickOnPress, bool adjustWidth)
    : CButtonImpl(eventProcessor, clickOnPress, adjustWidth)
{
}

CWidgetButton::~CWidgetButton() = default;

void CWidgetButton::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                           std::uint32_t style, int dlgCtrlID, const CFont* secondFont, const CFont* thirdFont)
{
    setDefaultDrawing(m_images.isEmpty());
    SavedParams saved = destroyAndSaveParams(style);
    auto* made = new QtImageButton(this, toQString(displayText(text)), dlgCtrlID, widgetOf(parent));
    m_ownerLink.link(made);
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    IButton::create(parent, position, text, font, style, dlgCtrlID, secondFont, thirdFont);
}

QPushButton* CWidgetButton::button() const
{
    return qobject_cast<QPushButton*>(widget());
}

bool CWidgetButton::isDown() const
{
    const QPushButton* qtButton = button();
    return qtButton != nullptr && qtButton->isDown();
}

void CWidgetButton::setDown(bool down)
{
    button()->setDown(down);
}

bool CWidgetButton::isCheckable() const
{
    const QPushButton* qtButton = button();
    return qtButton != nullptr && qtButton->isCheckable();
}

void CWidgetButton::setCheckable(bool checkable)
{
    button()->setCheckable(checkable);
}

bool CWidgetButton::isChecked() const
{
    const QPushButton* qtButton = button();
    return qtButton != nullptr && qtButton->isChecked();
}

void CWidgetButton::setChecked(bool checked)
{
    button()->setChecked(checked);
}

bool CWidgetButton::isAutoRepeat() const
{
    const QPushButton* qtButton = button();
    return qtButton != nullptr && qtButton->autoRepeat();
}

void CWidgetButton::setAutoRepeat(bool autoRepeat)
{
    button()->setAutoRepeat(autoRepeat);
}

void CWidgetButton::click()
{
    if (isWindowEnabled())
        button()->click();
}

void CWidgetButton::setTabStop(bool tabStop)
{
    widget()->setFocusPolicy(tabStop ? Qt::FocusPolicy(Qt::TabFocus | Qt::ClickFocus) : Qt::NoFocus);
}

void CWidgetButton::applyText(const CStringUtf8& text)
{
    button()->setText(toQString(text));
}

void CWidgetButton::getText(CStringUtf8& text) const
{
    text = fromQString(button()->text());
}

QString CWidgetButton::textColorStyleSheet() const
{
    return withTransparentBackground(CButtonImpl::textColorStyleSheet());
}

CStateImage CWidgetButton::shownStateImage()
{
    return buttonStateImage(controlState(), style(), isPressTimerRunning());
}

void CWidgetButton::qtButtonClicked()
{
    // The release of a click-on-press button before its timer fired.
    if (isClickOnPress() && isPressTimerRunning()) {
        buttonReleased();
        return;
    }
    buttonClicked();
}

bool CWidgetButton::paintButton(QPainter& painter, double totalOpacity)
{
    if (isDefaultDrawing() || m_images.isEmpty())
        return false;
    const CStateImage shown = shownStateImage();
    painter.setOpacity(shown.opacity / 255.0 * painter.opacity() * totalOpacity);

    const CPosition client = clientRect();
    painter.drawPixmap(client.rect(), m_images.imageAt(0, shown.row).pixmap());

    if (!m_iconImages.isEmpty()) {
        const CImage& icon = m_iconImages.imageAt(0, shown.row);
        CPosition at = m_iconPosition;
        if (at.width <= 0)
            at.width = m_iconImages.cellWidth();
        if (at.height <= 0)
            at.height = m_iconImages.cellHeight();
        painter.drawPixmap(at.rect(), icon.pixmap());
    }

    const QString shownText = button()->text();
    if (!shownText.isEmpty()) {
        const bool hotRow = shown.row == 2 && (style() & csHasHot) != 0;
        const CFont& textFont = shown.row == 0 ? font() : hotRow ? downFont() : hotFont();
        drawSkinnedText(shownText, textFont, textRect(client).rect(), m_horizontalAlignment, m_verticalAlignment,
                        *this, &CControlText::textSize, painter, isElideDisabled());
    }
    return true;
}

} // namespace Vivor::scl
