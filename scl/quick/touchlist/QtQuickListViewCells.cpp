// How the QML touch list fills one cell or header cell: its size, its
// background images and colour, and each item's image and text, from the
// cell's description and the cell data the events processor fills. Images
// reach the QML elements through the control's image provider under keys
// made of the cell's place.

#include "scl/quick/touchlist/QtQuickListView.h"

#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/fonts/Font.h"
#include "scl/quick/QuickImageProvider.h"
#include "scl/quick/touchlist/QtQuickListViewModel.h"
#include "scl/scaling/Scaler.h"
#include "scl/text/LabelText.h"
#include "scl/touchlist/ITouchedListView.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/window/IWindow.h"

#include <QFont>
#include <QMetaObject>
#include <QUrl>
#include <QVariant>

#include <limits>

namespace Vivor::scl {

namespace {

CPosition wholeCell(const CSize& size)
{
    CPosition position(0, 0, size.width, size.height);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

void placeElement(QObject* element, const CPosition& rect)
{
    element->setProperty("x", rect.left());
    element->setProperty("y", rect.top());
    element->setProperty("width", rect.width);
    element->setProperty("height", rect.height);
}

QQuickItem* cellItemAt(QQuickItem* cell, int index)
{
    QVariant result;
    if (!QMetaObject::invokeMethod(cell, "cellItemAt", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, index)))
        return nullptr;
    return qobject_cast<QQuickItem*>(result.value<QObject*>());
}

} // namespace

QByteArray QtQuickListView::cellPixmapKey(const QByteArray& keyText, int a, int b)
{
    return keyText + '-' + QByteArray::number(a) + '-' + QByteArray::number(b);
}

int QtQuickListView::cellDataItemsCount(int line, int subCell) const
{
    const int cells = m_model.isNull() ? -1 : m_model->cellCount();
    if (line < 0 || subCell < 0 || line * cellsPerLine() + subCell >= cells)
        return 0;
    const qal::base::CStringUtf8 name = events()->listViewCellDescName(m_list, line, subCell);
    return static_cast<int>(m_list->cellDesc(name).items.size());
}

int QtQuickListView::headerCellDataItemsCount(int column) const
{
    const qal::base::CStringUtf8 name = events()->listViewHeaderCellDescName(m_list, column);
    return static_cast<int>(m_list->headerCellDesc(name).items.size());
}

CPosition QtQuickListView::applyCellImage(int a, int b, const QByteArray& keyText, const CImage& image,
                                          const CPosition& position, QObject* element)
{
    const QByteArray key = cellPixmapKey(keyText, a, b);
    QtQuickImageProvider* provider = imageProvider();
    if (element == nullptr || image.isNull() || provider == nullptr) {
        if (element != nullptr) {
            element->setProperty("visible", false);
            element->setProperty("source", QVariant());
        }
        if (provider != nullptr)
            provider->setImage(key, CImage());
        return {};
    }

    provider->setImage(key, image);
    CPosition rect = position;
    const bool fillWidth = !position.widthGiven;
    const bool fillHeight = !position.heightGiven;
    if (fillWidth)
        rect.width = image.width();
    if (fillHeight)
        rect.height = image.height();
    IControl* control = owner();
    if ((fillWidth || fillHeight) && WIN(control)->isWindow() && control->isScaledByForm()) {
        const CScaler scaler = control->scaler();
        if (fillWidth)
            rect.width = scaler.scaleX(rect.width);
        if (fillHeight)
            rect.height = scaler.scaleY(rect.height);
    }
    placeElement(element, rect);
    // Through the empty source, so that a key shown before loads again.
    element->setProperty("source", QUrl());
    element->setProperty("source", QUrl(QStringLiteral("image://%1/%2")
                                            .arg(provider->providerId(), QString::fromUtf8(key))));
    element->setProperty("visible", true);
    return rect;
}

CPosition QtQuickListView::applyCellText(QObject* element, const qal::base::CStringUtf8& text, const CFont& font,
                                         std::uint32_t color, const CPosition& position)
{
    if (element == nullptr)
        return {};
    element->setProperty("font", *font.qFont());
    element->setProperty("color", colorFromValue(color));

    QString shown = toQString(text);
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    CPosition rect;
    if (!shown.isEmpty()) {
        const bool hasLineFeed = shown.contains(QLatin1Char('\n'));
        if (hasLineFeed && shown.endsWith(QLatin1Char('\n')))
            shown.chop(1);
        const bool rich = isRichText(shown);
        if (hasLineFeed && rich)
            shown.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        rect = position;
        if (!rich && (!position.widthGiven || !position.heightGiven)) {
            const int maxWidth = position.widthGiven ? position.width : std::numeric_limits<int>::max();
            const CSize measured = WIN(owner())->textSize(fromQString(shown), maxWidth, &font);
            if (!position.widthGiven)
                rect.width = measured.width;
            if (!position.heightGiven)
                rect.height = measured.height;
        }
        placeElement(element, rect);
        element->setProperty("horizontalAlignment", static_cast<int>(toQtHorizontalAlignment(rect.hAlign)));
        element->setProperty("verticalAlignment", static_cast<int>(toQtVerticalAlignment(rect.vAlign)));
        setEnumProperty(element, "wrapMode", "WrapMode", hasLineFeed ? "Wrap" : "NoWrap");
        setEnumProperty(element, "textFormat", "TextFormat", rich ? "RichText" : "PlainText");
    }
    element->setProperty("text", shown);
    return rect;
}

template <class Data, class Desc>
void QtQuickListView::applyCellItems(QQuickItem* cell, const Data& data, const Desc& desc, const char* keyText,
                                     int a, int b)
{
    for (int i = 0; i < static_cast<int>(data.items.size()); ++i) {
        const CTouchedListViewCellItem& item = data.items[static_cast<std::size_t>(i)];
        // Items of the data that no description places are not shown.
        const CTouchedListViewItemDesc* itemDesc = desc.findItemDesc(item.name);
        if (itemDesc == nullptr)
            continue;
        QQuickItem* holder = cellItemAt(cell, i);
        if (holder == nullptr)
            continue;
        auto* image = holder->findChild<QObject*>(QStringLiteral("image"));
        auto* text = holder->findChild<QObject*>(QStringLiteral("text"));

        // An image or text that became empty since the last preparation of
        // this delegate is cleared, not left showing.
        const CPosition imageRect = applyCellImage(a, b, QByteArray(keyText) + QByteArray::number(i), item.image,
                                                   itemDesc->position, image);
        if (image != nullptr && !item.image.isNull())
            image->setProperty("z", i);
        qal::base::CStringUtf8 shown = item.text;
        if (itemDesc->capitalize && !shown.empty())
            shown = fromQString(toQString(shown).toUpper());
        const CPosition textRect = applyCellText(text, shown, itemDesc->font, item.color, itemDesc->position);
        if (text != nullptr && !item.text.empty())
            text->setProperty("z", i);

        const CPosition bounds = imageRect.united(textRect);
        if (image != nullptr && !imageRect.isNull()) {
            image->setProperty("x", imageRect.left() - bounds.left());
            image->setProperty("y", imageRect.top() - bounds.top());
        }
        if (text != nullptr && !textRect.isNull()) {
            text->setProperty("x", textRect.left() - bounds.left());
            text->setProperty("y", textRect.top() - bounds.top());
        }
        placeElement(holder, bounds);
    }
}

QString QtQuickListView::prepareCell(QObject* cellObject, int line, int subCell)
{
    const int cells = m_model.isNull() ? -1 : m_model->cellCount();
    const int perLine = cellsPerLine();
    auto* cell = qobject_cast<QQuickItem*>(cellObject);
    if (line < 0 || subCell < 0 || line * perLine + subCell >= cells || cell == nullptr
        || cell->objectName() != QLatin1String("cell"))
        return {};

    ITouchedListViewEvents* processor = events();
    const qal::base::CStringUtf8 name = processor->listViewCellDescName(m_list, line, subCell);
    const bool selected = line * perLine + subCell == m_selectedIndex;
    CTouchedListViewCellData data = prepareCellData(m_list->cellDesc(name), selected);
    processor->listViewCellData(m_list, line, subCell, selected, data);
    // Looked up after the events processor had its say: a description it
    // added would have moved the others.
    const CTouchedListViewCellDesc& desc = m_list->cellDesc(name);
    cell->setWidth(desc.size.width);
    cell->setHeight(desc.size.height);

    const bool own = !data.backgroundImage.isNull();
    CImage background = data.backgroundImage;
    const CImageMatrix& backgrounds = desc.backgroundImages;
    const int column = line % 2 == 1 && backgrounds.cols() >= 2 ? 1 : 0;
    if (!own && !backgrounds.isEmpty())
        background = backgrounds.imageAt(column, 0);

    if (auto* fill = cell->findChild<QObject*>(QStringLiteral("bg-fill"))) {
        fill->setProperty("color", colorFromValue(selected ? desc.selectedBackgroundColor : desc.normalBackgroundColor));
        fill->setProperty("visible", background.isNull());
    }
    const CPosition whole = wholeCell(desc.size);
    applyCellImage(line, 0, "cell-bg", background, whole, cell->findChild<QObject*>(QStringLiteral("bg")));
    CImage selectedBackground;
    if (selected && !own && !backgrounds.isEmpty() && backgrounds.rows() >= 2)
        selectedBackground = backgrounds.imageAt(column, 1);
    applyCellImage(line, 0, "cell-bg-sel", selectedBackground, whole,
                   cell->findChild<QObject*>(QStringLiteral("bg-sel")));

    applyCellItems(cell, data, desc, "cell-item-", line, subCell);
    return {};
}

QString QtQuickListView::prepareHeaderCell(QObject* headerObject, int column, bool pressed)
{
    auto* cell = qobject_cast<QQuickItem*>(headerObject);
    if (column < 0 || column >= cellsPerLine() || cell == nullptr
        || cell->objectName() != QLatin1String("headerCell"))
        return {};

    ITouchedListViewEvents* processor = events();
    const qal::base::CStringUtf8 name = processor->listViewHeaderCellDescName(m_list, column);
    CTouchedListViewHeaderCellData data;
    {
        const CTouchedListViewHeaderCellDesc& desc = m_list->headerCellDesc(name);
        data = prepareHeaderCellData(desc);
        // A pressed header shows its items' second image row.
        for (std::size_t i = 0; pressed && i < desc.items.size() && i < data.items.size(); ++i) {
            const CImageMatrix& images = desc.items[i].images;
            if (!images.isEmpty() && images.rows() >= 2)
                data.items[i].image = images.imageAt(0, 1);
        }
    }
    processor->listViewHeaderCellData(m_list, column, data);
    const CTouchedListViewHeaderCellDesc& desc = m_list->headerCellDesc(name);
    cell->setWidth(desc.size.width);
    cell->setHeight(desc.size.height);

    const bool own = !data.backgroundImage.isNull();
    CImage background = data.backgroundImage;
    const CImageMatrix& backgrounds = desc.backgroundImages;
    if (!own && !backgrounds.isEmpty())
        background = backgrounds.imageAt(0, 0);

    if (auto* fill = cell->findChild<QObject*>(QStringLiteral("bg-fill"))) {
        fill->setProperty("color", colorFromValue(desc.backgroundColor));
        fill->setProperty("visible", background.isNull());
    }
    const CPosition whole = wholeCell(desc.size);
    applyCellImage(column, 0, "header-cell-bg", background, whole, cell->findChild<QObject*>(QStringLiteral("bg")));
    CImage pressedBackground;
    if (pressed && !own && !backgrounds.isEmpty() && backgrounds.rows() >= 2)
        pressedBackground = backgrounds.imageAt(0, 1);
    applyCellImage(column, 0, "header-cell-bg-sel", pressedBackground, whole,
                   cell->findChild<QObject*>(QStringLiteral("bg-sel")));

    applyCellItems(cell, data, desc, "header-cell-item-", column, 0);
    return {};
}

} // namespace Vivor::scl
