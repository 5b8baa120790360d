#include "scl/quick/QuickButton.h"

#include "config/common/QtText.h"
#include "scl/quick/QtQuickButton.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/window/IForm.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <memory>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// Qt::TabFocus | Qt::ClickFocus and Qt::NoFocus of the item's "focusPolicy".
constexpr int kTabAndClickFocus = 3;
constexpr int kNoFocus = 0;

bool isClosingButtonId(int id)
{
    return id == 0 || id == 1 || id == 5 || id == 6;
}

} // namespace

CQuickButton::CQuickButton(IButtonEvents* eventProcessor, bool clickOnPress, bool adjustWidth)
    : CButtonImpl(eventProcessor, clickOnPress, adjustWidth)
{
}

CQuickButton::~CQuickButton() = default;

void CQuickButton::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                          std::uint32_t style, int dlgCtrlID, const CFont* secondFont, const CFont* thirdFont)
{
    setDefaultDrawing(m_images.isEmpty());
    if (!createQuickItem(std::make_unique<QtQuickButton>(this), parent, style, dlgCtrlID))
        return;
    IButton::create(parent, position, text, font, style, dlgCtrlID, secondFont, thirdFont);
    if (!text.empty())
        applyText(displayText(text));
    applyTextStyle();
}

bool CQuickButton::isDown() const
{
    const QQuickItem* button = item();
    return button != nullptr && button->property("pressed").toBool();
}

void CQuickButton::setDown(bool down)
{
    if (QQuickItem* button = item()) {
        button->setProperty("down", down);
        applyTextStyle();
    }
}

bool CQuickButton::isCheckable() const
{
    const QQuickItem* button = item();
    return button != nullptr && button->property("checkable").toBool();
}

void CQuickButton::setCheckable(bool checkable)
{
    if (QQuickItem* button = item())
        button->setProperty("checkable", checkable);
}

bool CQuickButton::isChecked() const
{
    const QQuickItem* button = item();
    return button != nullptr && button->property("checked").toBool();
}

void CQuickButton::setChecked(bool checked)
{
    if (QQuickItem* button = item()) {
        button->setProperty("checked", checked);
        applyTextStyle();
    }
}

bool CQuickButton::isAutoRepeat() const
{
    const QQuickItem* button = item();
    return button != nullptr && button->property("autoRepeat").toBool();
}

void CQuickButton::setAutoRepeat(bool autoRepeat)
{
    if (QQuickItem* button = item())
        button->setProperty("autoRepeat", autoRepeat);
}

void CQuickButton::click()
{
    if (!isWindow() || !isWindowEnabled())
        return;
    // The item's handler reports the click back through the wrapper.
    QMetaObject::invokeMethod(item(), "clicked", Qt::DirectConnection);
}

IForm* CQuickButton::closedDialog(int& result) const
{
    auto* form = dynamic_cast<IForm*>(parentWindow(true));
    if (form == nullptr || !WIN(form)->isWindow() || !form->isDialog())
        return nullptr;
    const QVariant id = qObject()->property("sclDlgCtrlID");
    result = id.isValid() ? id.toInt() : -1;
    return isClosingButtonId(result) ? form : nullptr;
}

void CQuickButton::notifyClicked()
{
    if (isWindow())
        applyTextStyle();
    int result = -1;
    IForm* dialog = isWindow() ? closedDialog(result) : nullptr;
    if (dialog == nullptr) {
        // The listener may delete the button.
        IButton::notifyClicked();
        return;
    }
    // After the click's own event: the dialog may be gone by then.
    const QPointer<QObject> formObject = WIN(dialog)->qObject();
    QTimer::singleShot(0, formObject, [formObject, result] {
        auto* form = dynamic_cast<IForm*>(IWindow::fromQObject(formObject));
        if (form != nullptr && form->isDialog())
            form->endModal(result);
    });
}

CStateImage CQuickButton::shownStateImage() const
{
    if (isDefaultDrawing())
        return {0, 255};
    auto* self = const_cast<CQuickButton*>(this);
    return buttonStateImage(self->controlState(), style(), isPressTimerRunning());
}

const CFont& CQuickButton::stateFont() const
{
    if (!isWindow())
        return font();
    const int row = shownStateImage().row;
    if (row == 0)
        return font();
    if (row == 2 && (style() & csHasHot) != 0)
        return downFont();
    return hotFont();
}

bool CQuickButton::isHot() const
{
    return isWindow() && &stateFont() == &hotFont();
}

void CQuickButton::setTabStop(bool tabStop)
{
    CButtonImpl::setTabStop(tabStop);
    if (QQuickItem* button = item())
        button->setProperty("focusPolicy", tabStop ? kTabAndClickFocus : kNoFocus);
}

void CQuickButton::applyText(const CStringUtf8& text)
{
    QQuickItem* button = item();
    if (button == nullptr)
        return;
    button->setProperty("text", toQString(text));
    if (QObject* label = button->property("contentItem").value<QObject*>())
        QtQuickControl::setItemText(label, text, &stateFont());
}

void CQuickButton::applyTextStyle()
{
    CButtonImpl::applyTextStyle();
    QQuickItem* button = item();
    if (button == nullptr)
        return;
    const CFont& active = stateFont();
    button->setProperty("font", *active.qFont());
    button->setProperty("color", colorFromValue(active.color()));

    CTextEdges paddings = textPaddings();
    if (paddings == CTextEdges()) {
        const int side = clientRect().width >= 11 ? 5 : 0;
        paddings.left = side;
        paddings.right = side;
    }
    button->setProperty("leftPadding", paddings.left);
    button->setProperty("topPadding", paddings.top);
    button->setProperty("rightPadding", paddings.right);
    button->setProperty("bottomPadding", paddings.bottom);
    button->setProperty("capitalize", isUpperCase());

    if (QObject* label = button->property("contentItem").value<QObject*>()) {
        label->setProperty("horizontalAlignment", static_cast<int>(toQtHorizontalAlignment(m_horizontalAlignment)));
        label->setProperty("verticalAlignment", static_cast<int>(toQtVerticalAlignment(m_verticalAlignment)));
        label->setProperty("color", button->property("color"));
    }
    if (auto* wrapper = quickControl())
        wrapper->updateItem();
}

void CQuickButton::getText(CStringUtf8& text) const
{
    const QQuickItem* button = item();
    text = button != nullptr ? fromQString(button->property("text").toString()) : CStringUtf8();
}

void CQuickButton::itemPressed()
{
    if (isClickOnPress()) {
        buttonPressed();
        // Not drawn down until the press is reported.
        item()->setProperty("down", false);
    }
    applyTextStyle();
}

void CQuickButton::itemClicked()
{
    if (!isClickOnPress()) {
        buttonClicked();
        return;
    }
    // The release of a press not reported yet; once the timer has reported
    // it, the release adds nothing.
    if (isPressTimerRunning())
        buttonReleased();
}

} // namespace Vivor::scl
