#pragma once

// The item wrapper of the quick static, link and info tip: the QML type
// QtQuickLabel. It shows the static's background image (still, or animated
// from a file), the info tip's balloon, and passes clicks, link activations
// and hovering back to the control.

#include "scl/quick/QtQuickControl.h"

namespace Vivor::scl {

class IStatic;

class QtQuickLabel : public QtQuickControl
{
    Q_OBJECT

public:
    // The owner is a static (or a link or info tip over one).
    explicit QtQuickLabel(IControl* owner);
    ~QtQuickLabel() override;

    // An info tip keeps only its coloured balloon, every other static only
    // its two background images.
    bool createItem(QObject* parent) override;
    // Opacity and background image of a static, balloon colours of a tip.
    void updateItem() override;

    bool isLink() const { return m_isLink; }

    // The item's callbacks.
    Q_INVOKABLE void onLinkClicked(const QString& link);
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();
    Q_INVOKABLE void onMousePress();
    Q_INVOKABLE void onMouseRelease();

private:
    void updateBackground(IStatic& label);
    // The image the item shows for the cell: fitted to the item, or, when
    // its parent cut the label shorter than the cell, the cell at its own
    // size clipped to the item.
    CImage shownCell(IStatic& label, const CImage& image) const;
    // Hover look and cursor of a link label.
    void hoverLink(bool entered);

    bool m_isLink;
};

} // namespace Vivor::scl
