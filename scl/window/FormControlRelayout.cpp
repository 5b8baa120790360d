#include "scl/window/FormControlRelayout.h"

#include "scl/control/IControl.h"
#include "scl/fonts/Font.h"
#include "scl/richedit/IRichEdit.h"
#include "scl/touchlist/ITouchedListView.h"
#include "scl/widgets/grid/Grid.h"
#include "scl/window/IWindow.h"

#include <algorithm>

namespace Vivor::scl {

namespace {

bool isProportional(std::int32_t mode)
{
    return mode == CScaling::Proportional;
}

void relayoutGrid(CGrid& grid, const CScaler& controlScaler, const CSize& design, const CSize& target,
                  bool alternate)
{
    const CFont& gridFont = grid.font();
    const CScaling& fontRule = alternate ? gridFont.altScaling() : gridFont.scaling();
    const CScaler fontScaler(design, target, fontRule);

    if (isProportional(fontRule.heightMode)) {
        CFont headerFont = grid.headerFont();
        scaleFont(headerFont, fontRule, fontScaler);
        if (headerFont.size() != grid.headerFont().size())
            grid.setHeaderFont(headerFont);
    }

    const CFont& headerFont = grid.headerFont();
    const CScaling& headerRule = alternate ? headerFont.altScaling() : headerFont.scaling();
    if (grid.designHeaderHeight() > 0 && isProportional(headerRule.heightMode)) {
        const int height = CScaler(design, target, headerRule).scaleY(grid.designHeaderHeight());
        if (height != grid.headerHeight())
            grid.applyHeaderHeight(height);
    }

    if (grid.designRowHeight() > 0 && isProportional(fontRule.heightMode)) {
        const int height = fontScaler.scaleY(grid.designRowHeight());
        if (height != grid.rowHeight())
            grid.applyRowHeight(height);
    }

    if (isProportional(controlScaler.scaling().widthMode)) {
        for (int i = 0; i < grid.columnCount(); ++i) {
            const int width = controlScaler.scaleX(grid.designColumnWidth(i));
            if (width != grid.columnWidth(i))
                grid.setColumnWidth(i, width);
        }
    }
}

} // namespace

void scaleFont(CFont& font, const CScaling& rule, const CScaler& scaler)
{
    if (!isProportional(rule.heightMode))
        return;
    double factor = scaler.heightRatio();
    if (rule.saveProportions)
        factor = std::min(factor, scaler.widthRatio());
    double size = font.designSize() * factor;
    if (font.designSize() > 0 && size <= 0)
        size = 1;
    if (size != font.size())
        font.setSize(size);
}

void relayoutControlContents(IControl& control, const CSize& design, const CSize& target, bool alternate)
{
    CScaler controlScaler(design, target, alternate ? control.altScaling() : control.scaling());
    if (auto* richEdit = dynamic_cast<IRichEdit*>(&control)) {
        // The whole document takes the control's (already scaled) font size.
        richEdit->reloadImageResources();
        richEdit->setFontSize(false, WIN(&control)->font().size());
    } else if (auto* grid = dynamic_cast<CGrid*>(&control)) {
        relayoutGrid(*grid, controlScaler, design, target, alternate);
    } else if (auto* list = dynamic_cast<ITouchedListView*>(&control)) {
        // Each pass starts from the descriptions' design values.
        list->applyScaling(controlScaler, alternate);
        WIN(&control)->invalidate();
    }
}

} // namespace Vivor::scl
