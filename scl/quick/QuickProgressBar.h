#pragma once

// The Qt Quick back end's progress bar: a QML ProgressBar
// (QtQuickProgressBar.qml) whose fill image is cut to the value's share of
// the bar, over an optional background image, with the value's text in a
// format.

#include "scl/progress/ProgressBarImpl.h"
#include "scl/quick/QtQuickControl.h"
#include "scl/quick/QuickControl.h"

namespace Vivor::scl {

class CQuickProgressBar;

// The progress bar item's wrapper; the item calls nothing back.
class QtQuickProgressBar : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickProgressBar(CQuickProgressBar* owner);
    ~QtQuickProgressBar() override;

    bool createItem(QObject* parent) override;
    // The background (row 0 of a strip of two or more rows) and the fill cut
    // to the value's share; an empty range fills nothing.
    void updateItem() override;

    // The item's "textItem"; none without one.
    QQuickItem* textItem() const;

private:
    CQuickProgressBar* m_progressBar;
};

class CQuickProgressBar : public CProgressBarImpl<CQuickControl>
{
public:
    explicit CQuickProgressBar(int orientation);
    ~CQuickProgressBar() override;

    void setFormat(const qal::base::CStringUtf8& format) override;
    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override;

    // Read truncated toward zero; written as reals.
    int minimum() const override;
    void setMinimum(int minimum) override;
    int maximum() const override;
    void setMaximum(int maximum) override;
    int value() const override;
    void setValue(int value) override;
    bool isTextVisible() const override;
    void setTextVisible(bool visible) override;

    // The text colour goes to the value's text too.
    void applyTextStyle() override;

    // The value in the format, in the text item.
    void updateText();

private:
    int readTruncated(const char* property) const;
    void writeReal(const char* property, int value);
};

} // namespace Vivor::scl
