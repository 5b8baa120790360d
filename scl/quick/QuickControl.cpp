#include "scl/quick/QuickControl.h"

#include "config/common/QtText.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/StyleSheetColor.h"

#include <QPalette>
#include <QToolTip>

namespace Vivor::scl {

CQuickControl::CQuickControl() = default;

CQuickControl::~CQuickControl()
{
    // The item first: it still calls into its wrapper while it goes.
    if (isWindow())
        CQuickControl::destroyWindow();
    m_quickControl.reset();
}

QQuickItem* CQuickControl::item() const
{
    return m_quickControl != nullptr ? m_quickControl->item() : nullptr;
}

qal::base::CStringUtf8 CQuickControl::toolTip() const
{
    const QQuickItem* shown = item();
    return shown != nullptr ? fromQString(shown->property("toolTip").toString()) : qal::base::CStringUtf8();
}

void CQuickControl::setToolTip(const qal::base::CStringUtf8& text)
{
    QQuickItem* shown = item();
    if (shown == nullptr)
        return;
    if (text.empty()) {
        shown->setProperty("toolTip", QString());
        return;
    }
    const QColor color = QToolTip::palette().color(QPalette::Current, QPalette::ToolTipText);
    shown->setProperty("toolTip", QStringLiteral("<font color=\"%1\">%2</font>")
                                      .arg(colorStyleText(colorValue(color)), toQString(text)));
}

void CQuickControl::postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams)
{
    CControlImpl::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
    if (auto* bound = qobject_cast<QQuickItem*>(object))
        bound->setZ(0);
}

void CQuickControl::destroyWindow()
{
    CControlImpl::destroyWindow();
    m_quickControl.reset();
}

void CQuickControl::repaint()
{
    if (isWindow() && m_quickControl != nullptr)
        m_quickControl->updateItem();
}

bool CQuickControl::createQuickItem(std::unique_ptr<QtQuickControl> wrapper, IWindow* parent, std::uint32_t style,
                                    int dlgCtrlID)
{
    SavedParams saved = destroyAndSaveParams(style);
    m_quickControl = std::move(wrapper);
    QObject* parentObject = parent != nullptr && parent->isWindow() ? parent->qObject() : nullptr;
    if (!m_quickControl->createItem(parentObject)) {
        m_quickControl.reset();
        return false;
    }
    postCreateControlAndRestoreParams(item(), dlgCtrlID, saved);
    return isWindow();
}

} // namespace Vivor::scl
