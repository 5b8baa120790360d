#pragma once

// A crop-rectangle editor laid over another control, its target: a
// transparent label of the target's size plus a margin, on which the player
// drags, resizes and nudges a selection kept inside the target's picture
// with the target's proportions. The outline's dashes crawl; with large
// handles the selection becomes an ellipse with the outside dimmed, the look
// of a round avatar crop.

#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

#include <QRect>

#include <cstdint>

namespace Vivor::scl {

class QtSelectionArea;

class CSelectionArea;

// Hears every change of the selection (the inner rectangle, in the area's
// coordinates).
class ISelectionAreaEvents
{
public:
    virtual void selectionAreaChanged(CSelectionArea* area, const CPosition& selection) = 0;

protected:
    ~ISelectionAreaEvents() = default;
};

// Half the side of a selection handle, for every selection area; 2 unless
// an area asked for large handles. Above 2 the areas use the ellipse look.
int selectionHandleSize();
void setSelectionHandleSize(int size);

class CSelectionArea : public CWidgetControl
{
public:
    // Neither is owned; the listener may be none.
    CSelectionArea(IControl* targetControl, ISelectionAreaEvents* listener);
    ~CSelectionArea() override;

    // Places the area over its target, which must be given.
    void create(IWindow* parent, const qal::base::CStringUtf8& text, const CFont& font, std::uint32_t style,
                int dlgCtrlID);

    // Over the target with a margin of the handle size, the whole picture
    // selected.
    void fitToTarget();
    // The selection in the coordinates of the target's picture (of the
    // target itself when it shows none).
    CPosition selectionInTarget() const;
    // The whole picture with its handles, squared in square mode, in the
    // area's coordinates: the largest outer selection.
    QRect targetImageRect() const;
    // Where the outer selection (selection and handles) has to stay.
    QRect selectionBounds() const;
    void setMinimumSelectionSize(const CSize& size);
    // The outer rectangle: the selection is it without the handles.
    void setSelection(const QRect& outer);
    // Large handles, the ellipse look.
    void setHandleSize();

    const CPosition& selection() const { return m_selection; }
    // The selection with its handles.
    QRect outerSelection() const;
    // True when the selection keeps a square.
    bool isSquare() const;
    // Selection height per width outside square mode: the target's.
    double aspectFactor() const;
    IControl* targetControl() const { return m_targetControl; }

    void getText(qal::base::CStringUtf8& text) const override;
    void setText(const qal::base::CStringUtf8& text) override;
    void detach() override;
    QString textColorStyleSheet() const override;
    bool getControlSize(CSize& size) override;
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override;

private:
    // The target's picture in the area's coordinates.
    QRect targetPictureRect() const;
    // The label shows the stored text, elided unless wrapped or rich.
    void showStoredText();

    IControl* m_targetControl;
    CPosition m_selection;
    qal::base::CStringUtf8 m_text;
    ISelectionAreaEvents* m_listener;
    CQtOwnerLink<QtSelectionArea> m_ownerLink;
};

} // namespace Vivor::scl
