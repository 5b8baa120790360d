#include "scl/widgets/WidgetComboBox.h"

#include "config/common/QtText.h"
#include "scl/buttons/StateImages.h"
#include "scl/edit/IEdit.h"
#include "scl/widgets/QtCustomComboBox.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/StyleSheetColor.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

#include <cmath>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

int roundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

CWidgetComboBox::CWidgetComboBox(IComboBoxEvents* eventProcessor) : CComboBoxImpl(eventProcessor) {}

CWidgetComboBox::~CWidgetComboBox()
{
    // The combo box must not reach back into this control while it goes.
    m_ownerLink.forget();
    destroyWindow();
    m_attachedEdit.reset();
}

QComboBox* CWidgetComboBox::comboBox() const
{
    return qobject_cast<QComboBox*>(widget());
}

void CWidgetComboBox::create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                             int dlgCtrlID)
{
    setDefaultDrawing(m_images.isEmpty());
    SavedParams saved = destroyAndSaveParams(style);
    // The text field went with the old combo box; a restored editable state
    // attaches a new one to the new combo box.
    detachEdit();
    auto* made = new QtCustomComboBox(this, widgetOf(parent));
    m_ownerLink.link(made);
    // The restored editable state is kept: a new combo box is not editable,
    // and one made editable again has its own fresh text field.
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    made->setAttribute(Qt::WA_MacSmallSize);
    IComboBox::create(parent, position, font, style, dlgCtrlID);
}

int CWidgetComboBox::count() const
{
    return comboBox()->count();
}

int CWidgetComboBox::currentIndex() const
{
    return comboBox()->currentIndex();
}

void CWidgetComboBox::setCurrentIndex(int index)
{
    QComboBox* combo = comboBox();
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

CStringUtf8 CWidgetComboBox::itemText(int index) const
{
    return fromQString(comboBox()->itemText(index));
}

void CWidgetComboBox::setItemText(int index, const CStringUtf8& text)
{
    QComboBox* combo = comboBox();
    const QSignalBlocker blocker(combo);
    combo->setItemText(index, toQString(text));
}

std::int64_t CWidgetComboBox::itemData(int index) const
{
    return comboBox()->itemData(index, Qt::UserRole).toLongLong();
}

void CWidgetComboBox::setItemData(int index, std::int64_t data)
{
    QComboBox* combo = comboBox();
    const QSignalBlocker blocker(combo);
    combo->setItemData(index, QVariant(qlonglong(data)), Qt::UserRole);
}

CImage CWidgetComboBox::itemImage(int index) const
{
    const QIcon icon = comboBox()->itemIcon(index);
    CImage image;
    if (icon.isNull())
        return image;
    const QSize size = icon.actualSize(QSize(64, 64));
    image.setPixmap(icon.pixmap(size, QIcon::Normal, QIcon::Off));
    return image;
}

void CWidgetComboBox::setItemImage(int index, const CImage& image)
{
    QComboBox* combo = comboBox();
    const QSignalBlocker blocker(combo);
    combo->setItemIcon(index, QIcon(image.isNull() ? QPixmap() : image.pixmap()));
}

void CWidgetComboBox::addItem(const CStringUtf8& text, std::int64_t data)
{
    QComboBox* combo = comboBox();
    const QSignalBlocker blocker(combo);
    combo->insertItem(combo->count(), QIcon(), toQString(text), data != 0 ? QVariant(qlonglong(data)) : QVariant());
}

void CWidgetComboBox::removeItem(int index)
{
    QComboBox* combo = comboBox();
    const QSignalBlocker blocker(combo);
    combo->removeItem(index);
}

void CWidgetComboBox::setMaxVisibleItems(int count)
{
    QComboBox* combo = comboBox();
    const QSignalBlocker blocker(combo);
    combo->setMaxVisibleItems(count);
}

void CWidgetComboBox::clear()
{
    QComboBox* combo = comboBox();
    const QSignalBlocker blocker(combo);
    combo->clear();
}

bool CWidgetComboBox::isEditable() const
{
    const QComboBox* combo = comboBox();
    return combo != nullptr && combo->isEditable();
}

void CWidgetComboBox::detachEdit()
{
    m_attachedEdit.reset();
}

void CWidgetComboBox::setEditable(bool editable)
{
    QComboBox* combo = comboBox();
    if (combo == nullptr)
        return;
    if (!editable) {
        if (!combo->isEditable())
            return;
        combo->setEditable(false);
        detachEdit();
        return;
    }

    if (combo->isEditable())
        combo->setEditable(false);
    detachEdit();
    // The text field is a line edit control of the library when the back
    // end has one; otherwise the combo box's own field serves.
    m_attachedEdit.reset(IEdit::createInstance(wsWidgets, this, false, false));
    if (m_attachedEdit != nullptr) {
        m_attachedEdit->createWithImage(this, CPosition(), CStringUtf8(), font(), 0, -1, CImage());
        WIN(m_attachedEdit.get())->setTextPaddings(textPaddings());
        if (auto* lineEdit = qobject_cast<QLineEdit*>(WIN(m_attachedEdit.get())->qObject())) {
            lineEdit->setAlignment(toQtAlignment(m_horizontalAlignment, m_verticalAlignment));
            combo->setLineEdit(lineEdit);
        }
    }
    combo->setEditable(true);
}

void CWidgetComboBox::setCustomStyleSheet(const CStringUtf8& styleSheet)
{
    m_customStyleSheet = styleSheet;
}

void CWidgetComboBox::getText(CStringUtf8& text) const
{
    const QComboBox* combo = comboBox();
    text = combo != nullptr ? fromQString(combo->currentText()) : CStringUtf8();
}

void CWidgetComboBox::setText(const CStringUtf8& text)
{
    QComboBox* combo = comboBox();
    if (combo == nullptr)
        return;
    const QString wanted = toQString(text);
    const int index = combo->findData(wanted, Qt::DisplayRole, Qt::MatchCaseSensitive);
    if (index >= 0) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
        return;
    }
    // The field the combo box shows now, whoever made it.
    if (QLineEdit* lineEdit = combo->isEditable() ? combo->lineEdit() : nullptr) {
        const QSignalBlocker blocker(lineEdit);
        lineEdit->setText(wanted);
    }
}

QString CWidgetComboBox::textColorStyleSheet() const
{
    if (!m_customStyleSheet.empty())
        return toQString(m_customStyleSheet);

    QString parts;
    const auto addPart = [&parts](const char* declaration, std::uint32_t color) {
        if (color != 0)
            parts += QString::fromLatin1(declaration).arg(colorStyleText(color, false));
    };
    addPart("background-color: %1; ", m_popupListBgColor);
    addPart("border: 1px solid %1; ", m_popupListBorderColor);
    addPart("color: %1; ", m_popupListTextColor);
    addPart("selection-background-color: %1; ", m_popupListSelectionColor);
    addPart("selection-color: %1; ", m_popupListSelectionTextColor);

    QString sheet;
    if (!parts.isEmpty())
        sheet = QStringLiteral("%1 } QAbstractItemView { %2outline: none; } ")
                    .arg(CWidgetControl::textColorStyleSheet(), parts);
    const int itemHeight = roundHalfAway(pointsToPixels(font().size()) * 1.75);
    sheet += QStringLiteral("QAbstractItemView::item { height: %1px; } ").arg(itemHeight);
    if (m_popupListSelectionColor != 0)
        sheet += QStringLiteral("QAbstractItemView::item:selected { background-color: %1; } ")
                     .arg(colorStyleText(m_popupListSelectionColor, false));
    return sheet;
}

void CWidgetComboBox::applyTextStyle()
{
    CWidgetControl::applyTextStyle();
    QComboBox* combo = comboBox();
    if (combo == nullptr || m_popupListBgColor == 0)
        return;
    QWidget* frame = combo->view() != nullptr ? combo->view()->parentWidget() : nullptr;
    if (frame == nullptr)
        return;
    QPalette palette = frame->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(colorFromValue(m_popupListBgColor)));
    frame->setPalette(palette);
}

void CWidgetComboBox::editTextChanged(IEdit* /*edit*/) {}

bool CWidgetComboBox::paintButton(QPainter& painter)
{
    QComboBox* combo = comboBox();
    if (combo == nullptr || isDefaultDrawing() || m_images.isEmpty())
        return false;

    const CStateImage look = stateRowImage(controlState(), style());
    painter.setOpacity(painter.opacity() * look.opacity / 255.0);
    QRect area(0, 0, combo->width(), combo->height());
    painter.drawPixmap(area, m_images.imageAt(0, look.row).pixmap());

    const int current = combo->currentIndex();
    if (current >= 0) {
        const CImage icon = itemImage(current);
        if (!icon.isNull() && icon.height() > 0) {
            int w = icon.width();
            int h = icon.height();
            const double aspect = double(icon.width()) / double(icon.height());
            if (w + 10 > area.width()) {
                w = area.width() - 10;
                h = roundHalfAway(w / aspect);
            } else if (h + 4 > area.height()) {
                h = area.height() - 4;
                w = roundHalfAway(aspect * h);
            }
            int y = 0;
            if (m_verticalAlignment == vaMiddle)
                y = (area.bottom() - h + 1) / 2;
            else if (m_verticalAlignment == vaBottom)
                y = area.bottom() - h;
            if (w > 0 && h > 0) {
                painter.drawPixmap(QRect(5, y, w, h), icon.pixmap());
                area.setLeft(w + 10);
            }
        }
    }

    CStringUtf8 text;
    getText(text);
    if (text.empty() || combo->isEditable())
        return true;
    const CTextEdges paddings = textPaddings();
    if (paddings.left > 0 || paddings.top > 0 || paddings.right > 0 || paddings.bottom > 0)
        area.adjust(paddings.left, paddings.top, -paddings.right, -paddings.bottom);
    else if (area.width() >= 11)
        area.adjust(5, 0, -5, 0);
    drawSkinnedText(toQString(text), font(), area, m_horizontalAlignment, m_verticalAlignment, *this,
                    &CControlText::textSize, painter, false);
    return true;
}

} // namespace Vivor::scl
