#include "scl/quick/QuickCheckBox.h"

#include "config/common/QtText.h"
#include "scl/quick/QtQuickCheckBox.h"
#include "scl/widgets/SkinnedText.h"

#include <QQuickItem>

#include <memory>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// Qt.Checked and Qt.Unchecked of the check box's "checkState".
constexpr int kChecked = 2;
constexpr int kUnchecked = 0;

} // namespace

CQuickCheckBox::CQuickCheckBox(ICheckBoxEvents* eventProcessor) : CCheckBoxImpl(eventProcessor) {}

CQuickCheckBox::~CQuickCheckBox() = default;

void CQuickCheckBox::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                            std::uint32_t style, int dlgCtrlID, const CFont* secondFont)
{
    setDefaultDrawing(m_images.isEmpty());
    m_isRadio = isRadioStyle(isWindow() ? this->style() : style);
    std::unique_ptr<QtQuickControl> wrapper;
    if (m_isRadio)
        wrapper = std::make_unique<QtQuickRadioButton>(this, (style & cbRadioNewGroup) != 0);
    else
        wrapper = std::make_unique<QtQuickCheckBox>(this);
    if (!createQuickItem(std::move(wrapper), parent, style, dlgCtrlID))
        return;
    ICheckBox::create(parent, position, text, font, style, dlgCtrlID, secondFont);
    applyTextStyle();
}

bool CQuickCheckBox::isDown() const
{
    const QQuickItem* box = item();
    return box != nullptr && box->property("pressed").toBool();
}

bool CQuickCheckBox::isChecked() const
{
    const QQuickItem* box = item();
    if (box == nullptr)
        return false;
    if (m_isRadio)
        return box->property("checked").toBool();
    return box->property("checkState").toInt() == kChecked;
}

void CQuickCheckBox::setItemChecked(bool checked)
{
    // The item's signals stay on: its button group keeps the set exclusive
    // by them. The item reports only clicks, which this does not make.
    QQuickItem* box = item();
    if (m_isRadio)
        box->setProperty("checked", checked);
    else
        box->setProperty("checkState", checked ? kChecked : kUnchecked);
}

void CQuickCheckBox::setCheckedSilently(bool checked)
{
    setItemChecked(checked);
    if (m_isRadio)
        refreshSiblingRadios();
    applyTextStyle();
}

void CQuickCheckBox::click()
{
    if (!isWindow() || !isWindowEnabled())
        return;
    setItemChecked(!isChecked());
    // The item's handler reports the click back through the wrapper.
    QMetaObject::invokeMethod(item(), "clicked", Qt::DirectConnection);
}

void CQuickCheckBox::itemClicked()
{
    applyTextStyle();
    if (m_isRadio)
        refreshSiblingRadios();
    notifyChecked();
}

void CQuickCheckBox::refreshSiblingRadios()
{
    IWindow* parent = parentWindow(true);
    if (parent == nullptr || !parent->isWindow())
        return;
    for (IWindow* sibling : parent->childWindows()) {
        auto* box = dynamic_cast<ICheckBox*>(sibling);
        if (box != nullptr && box != this && box->isRadioButton())
            sibling->applyTextStyle();
    }
}

CStateImage CQuickCheckBox::shownStateImage() const
{
    if (isDefaultDrawing())
        return {0, 255};
    return checkBoxStateImage(const_cast<CQuickCheckBox*>(this)->controlState());
}

bool CQuickCheckBox::isHot() const
{
    return isWindow() && shownStateImage().row > 0;
}

void CQuickCheckBox::applyText(const CStringUtf8& text)
{
    QQuickItem* box = item();
    if (box == nullptr)
        return;
    box->setProperty("text", toQString(text));
    if (QObject* label = box->property("contentItem").value<QObject*>())
        QtQuickControl::setItemText(label, text, nullptr);
}

void CQuickCheckBox::applyTextStyle()
{
    CCheckBoxImpl::applyTextStyle();
    QQuickItem* box = item();
    if (box == nullptr)
        return;
    const CFont& active = isHot() ? hotFont() : font();
    box->setProperty("font", *active.qFont());
    box->setProperty("color", colorFromValue(active.color()));

    const CPoint offset = textOffset();
    box->setProperty("leftPadding", offset.x);
    // No top offset: the style's own padding.
    box->setProperty("topPadding", offset.y != 0 ? QVariant(offset.y) : QVariant());

    if (QObject* label = box->property("contentItem").value<QObject*>()) {
        label->setProperty("horizontalAlignment", static_cast<int>(Qt::AlignLeft));
        label->setProperty("verticalAlignment", static_cast<int>(Qt::AlignVCenter));
        label->setProperty("color", box->property("color"));
    }
    if (auto* wrapper = quickControl())
        wrapper->updateItem();
}

void CQuickCheckBox::getText(CStringUtf8& text) const
{
    const QQuickItem* box = item();
    text = box != nullptr ? fromQString(box->property("text").toString()) : CStringUtf8();
}

} // namespace Vivor::scl
