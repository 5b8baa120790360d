#include "scl/control/IControl.h"

#include "scl/window/IForm.h"

namespace Vivor::scl {

namespace {

void assertThat(bool condition, const char* where, const char* what)
{
    if (!condition)
        qt_assert_x(where, what, __FILE__, __LINE__);
}

IForm* firstForm(IWindow* window)
{
    for (; window != nullptr; window = window->parentWindow(true)) {
        if (auto* form = dynamic_cast<IForm*>(window))
            return form;
    }
    return nullptr;
}

} // namespace

IWindow& IControl::window() const
{
    return *WIN(const_cast<IControl*>(this));
}

const CScaling& IControl::scalingSelectedBy(const IForm& form) const
{
    return form.isInLayoutUpdate() ? m_altScaling : m_scaling;
}

int IControl::controlState()
{
    IWindow& self = window();
    const int enabled = self.isWindowEnabled() ? 1 : 0;
    CPoint cursor = self.mapFromGlobal(IWindow::cursorPos());
    const CPosition client = self.clientRect();
    if (self.windowingSubsystem() == wsQuick && !client.isNull()) {
        // The quick back end counts its right and bottom edges as inside.
        if (cursor.x == client.right())
            --cursor.x;
        if (cursor.y == client.bottom())
            --cursor.y;
    }
    return (client.contains(cursor) ? stHot : 0) + 2 - enabled;
}

SavedParams IControl::destroyAndSaveParams(std::uint32_t newStyle)
{
    SavedParams saved;
    IWindow& self = window();
    if (self.isWindow()) {
        saved.emplace_back(self.isWindowEnabled());
        saved.emplace_back(self.isHidden());
        saved.emplace_back(self.text());
        self.destroyWindow();
    }
    m_style = newStyle;
    return saved;
}

void IControl::postCreateControlAndRestoreParams(QObject* /*object*/, int /*dlgCtrlID*/, SavedParams& savedParams)
{
    IWindow& self = window();
    bool hidden = (m_style & csHidden) != 0;
    if (!savedParams.empty()) {
        const bool enabled = takeFrontSavedParam<bool>(savedParams);
        if (enabled != self.isWindowEnabled())
            self.enableWindow(enabled);
        hidden = takeFrontSavedParam<bool>(savedParams);
        const auto text = takeFrontSavedParam<qal::base::CStringUtf8>(savedParams);
        if (self.text().empty())
            self.setText(text);
        assertThat(savedParams.empty(), "postCreateControlAndRestoreParams", "savedParams.empty()");
    }
    if (hidden && !self.isHidden())
        self.setVisible(false);
    else if (!hidden && self.isHidden())
        self.setVisible(true);
    const bool tabStop = (m_style & csNoTabStop) == 0;
    if (self.isTabStop() != tabStop)
        self.setTabStop(tabStop);
}

std::any IControl::extractFrontSavedParam(SavedParams& savedParams)
{
    assertThat(!savedParams.empty(), "extractFrontSavedParam", "!savedParams.empty()");
    std::any front = std::move(savedParams.front());
    savedParams.pop_front();
    return front;
}

CScaler IControl::scaler() const
{
    if (auto* form = dynamic_cast<IForm*>(window().parentWindow(true)))
        return CScaler(form->designSize(), form->currentScalingSize(), scalingSelectedBy(*form));
    return CScaler(m_position.size(), m_position.size(), m_scaling);
}

void IControl::scaleByForm(CSize& size) const
{
    if (isScaledByForm())
        scaler().scaleSize(size);
}

bool IControl::isScaledByForm() const
{
    IForm* form = firstForm(window().parentWindow(true));
    if (form == nullptr)
        return false;
    const CScaling& rule = scalingSelectedBy(*form);
    return (rule.widthMode != 0 || rule.heightMode != 0) && form->isResizedFromDesign();
}

bool IControl::isScaledByForm(IWindow* formWindow) const
{
    IForm* form = firstForm(formWindow);
    if (form == nullptr)
        return false;
    const CScaling& rule = scalingSelectedBy(*form);
    return (rule.widthMode != 0 || rule.heightMode != 0) && form->isResizedFromDesign();
}

void IControl::applyWindowGeometry(int x, int y, int width, int height)
{
    const CPosition kept = m_position;
    window().moveWindow(x, y, width, height);
    m_position = kept;
}

void IControl::placeWindow()
{
    if (window().isWindow())
        applyWindowGeometry(m_position.left(), m_position.top(), m_position.width, m_position.height);
}

Qt::Alignment toQtHorizontalAlignment(int alignment)
{
    if (alignment == haLeft)
        return Qt::AlignLeft;
    if (alignment == haRight)
        return Qt::AlignRight;
    return Qt::AlignHCenter;
}

Qt::Alignment toQtVerticalAlignment(int alignment)
{
    if (alignment == vaTop)
        return Qt::AlignTop;
    if (alignment == vaBottom)
        return Qt::AlignBottom;
    return Qt::AlignVCenter;
}

Qt::Alignment toQtAlignment(int horizontal, int vertical)
{
    return toQtHorizontalAlignment(horizontal) | toQtVerticalAlignment(vertical);
}

} // namespace Vivor::scl
