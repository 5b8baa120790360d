#include "scl/quick/QuickComboBox.h"

#include "config/common/QtText.h"
#include "scl/quick/QtQuickComboBox.h"

#include <QQuickItem>

#include <memory>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

constexpr double kDisabledOpacity = 144.0 / 255.0;

} // namespace

CQuickComboBox::CQuickComboBox(IComboBoxEvents* eventProcessor) : CComboBoxImpl(eventProcessor) {}

CQuickComboBox::~CQuickComboBox()
{
    // The item goes while the combo box's own parts still exist.
    if (isWindow())
        destroyWindow();
}

void CQuickComboBox::create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                            int dlgCtrlID)
{
    setDefaultDrawing(m_images.isEmpty());
    if (!createQuickItem(std::make_unique<QtQuickComboBox>(this), parent, style, dlgCtrlID))
        return;
    IComboBox::create(parent, position, font, style, dlgCtrlID);
    applyTextStyle();
}

QtQuickComboBoxModel* CQuickComboBox::model() const
{
    auto* wrapper = quickControl<QtQuickComboBox>();
    return wrapper != nullptr ? &wrapper->model() : nullptr;
}

int CQuickComboBox::count() const
{
    return qItem()->property("count").toInt();
}

int CQuickComboBox::currentIndex() const
{
    return qItem()->property("currentIndex").toInt();
}

void CQuickComboBox::setCurrentIndex(int index)
{
    // The item reports no activation for it.
    qItem()->setProperty("currentIndex", index);
}

CStringUtf8 CQuickComboBox::itemText(int index) const
{
    const QtQuickComboBoxModel* rows = model();
    return rows != nullptr ? fromQString(rows->text(index)) : CStringUtf8();
}

void CQuickComboBox::setItemText(int index, const CStringUtf8& text)
{
    if (QtQuickComboBoxModel* rows = model())
        rows->setText(index, toQString(text));
}

std::int64_t CQuickComboBox::itemData(int index) const
{
    const QtQuickComboBoxModel* rows = model();
    return rows != nullptr ? rows->value(index) : 0;
}

void CQuickComboBox::setItemData(int index, std::int64_t data)
{
    if (QtQuickComboBoxModel* rows = model())
        rows->setValue(index, data);
}

CImage CQuickComboBox::itemImage(int /*index*/) const
{
    return CImage();
}

void CQuickComboBox::setItemImage(int /*index*/, const CImage& /*image*/) {}

void CQuickComboBox::addItem(const CStringUtf8& text, std::int64_t data)
{
    if (QtQuickComboBoxModel* rows = model())
        rows->append(toQString(text), data);
}

void CQuickComboBox::removeItem(int index)
{
    if (QtQuickComboBoxModel* rows = model())
        rows->remove(index);
}

void CQuickComboBox::setMaxVisibleItems(int /*count*/) {}

void CQuickComboBox::clear()
{
    if (QtQuickComboBoxModel* rows = model())
        rows->clear();
}

bool CQuickComboBox::isEditable() const
{
    return qItem()->property("editable").toBool();
}

void CQuickComboBox::setEditable(bool editable)
{
    qItem()->setProperty("editable", editable);
}

void CQuickComboBox::setCustomStyleSheet(const CStringUtf8& /*styleSheet*/) {}

void CQuickComboBox::getText(CStringUtf8& text) const
{
    text = fromQString(qItem()->property("currentText").toString());
}

void CQuickComboBox::setText(const CStringUtf8& text)
{
    QQuickItem* combo = qItem();
    const QString wanted = toQString(text);
    int found = -1;
    // An item that cannot be asked finds nothing.
    const bool asked = QMetaObject::invokeMethod(combo, "find", Qt::DirectConnection, Q_RETURN_ARG(int, found),
                                                 Q_ARG(QString, wanted), Q_ARG(Qt::MatchFlags, Qt::MatchFlags()));
    if (asked && found >= 0) {
        setCurrentIndex(found);
        return;
    }
    if (isEditable())
        combo->setProperty("editText", wanted);
}

void CQuickComboBox::applyTextStyle()
{
    CComboBoxImpl::applyTextStyle();
    QQuickItem* combo = item();
    if (combo == nullptr)
        return;
    if (auto* shown = combo->property("contentItem").value<QObject*>()) {
        const CTextEdges paddings = textPaddings();
        shown->setProperty("leftPadding", static_cast<qreal>(paddings.left));
        shown->setProperty("topPadding", static_cast<qreal>(paddings.top));
        shown->setProperty("rightPadding", static_cast<qreal>(paddings.right));
        shown->setProperty("bottomPadding", static_cast<qreal>(paddings.bottom));
        shown->setProperty("horizontalAlignment", static_cast<int>(toQtHorizontalAlignment(m_horizontalAlignment)));
        shown->setProperty("verticalAlignment", static_cast<int>(toQtVerticalAlignment(m_verticalAlignment)));
        shown->setProperty("color", combo->property("color"));
    }
    // The list's colours may be new: its bindings read them again.
    combo->setProperty("colorsRevision", combo->property("colorsRevision").toInt() + 1);
    if (auto* wrapper = quickControl())
        wrapper->updateItem();
}

CQuickComboBox::SStateRow CQuickComboBox::stateRow()
{
    const int state = controlState();
    const bool hasHot = (style() & csHasHot) != 0;
    if ((state & stDisabled) != 0) {
        if ((style() & csHasDisabled) != 0)
            return {hasHot ? 3 : 2, 1.0};
        return {0, kDisabledOpacity};
    }
    if ((state & stPressed) != 0)
        return {1, 1.0};
    if ((state & stHot) != 0 && hasHot)
        return {2, 1.0};
    return {0, 1.0};
}

void CQuickComboBox::notifySelectionChanged(int index)
{
    if (m_eventProcessor != nullptr)
        m_eventProcessor->comboSelectionChanged(this, index);
}

void CQuickComboBox::notifyPopupWillShow()
{
    if (m_eventProcessor != nullptr)
        m_eventProcessor->comboPopupWillShow(this);
}

} // namespace Vivor::scl
