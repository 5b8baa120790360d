#include "gui/resources/ResLoader.h"

#include "core/app/UiIdiom.h"
#include "gui/resources/SkinPanel.h"
#include "scl/scaling/Scaler.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <algorithm>
#include <cmath>

namespace Vivor::gui {

namespace {

constexpr std::int32_t kModeCount = 9;
constexpr std::int32_t kPhoneDefaultMode = 4;
constexpr std::int32_t kDesktopDefaultMode = 9;

bool bothPositive(const scl::CSize& size)
{
    return size.width > 0 && size.height > 0;
}

} // namespace

bool CResLoader::isScaled() const
{
    if (!m_margins.isZero())
        return true;
    return bothPositive(m_designSize) && bothPositive(m_currentSize) && m_designSize != m_currentSize;
}

scl::CScaler CResLoader::layoutSize() const
{
    scl::CSize design = m_designSize;
    scl::CSize current = m_currentSize;
    if (!m_margins.isZero()) {
        if (!bothPositive(design) && !bothPositive(current)) {
            design = scl::IForm::availableScreenSize(nullptr);
            current = design;
        }
        current.width -= m_margins.left + m_margins.right;
        current.height -= m_margins.top + m_margins.bottom;
    }
    return scl::CScaler(design, current);
}

void CResLoader::setSizes(const scl::CSize& designSize, const scl::CSize& currentSize)
{
    m_designSize = designSize;
    m_currentSize = currentSize;
}

void CResLoader::clearSizes()
{
    m_designSize = scl::CSize();
    m_currentSize = scl::CSize();
}

void CResLoader::setMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    m_margins = CInsets{left, top, right, bottom};
}

void CResLoader::clearMargins()
{
    m_margins = CInsets();
}

bool CResLoader::applySafeAreaOffset(const scl::IWindow* parent, scl::CPosition& position) const
{
    // A parent whose window is gone has no place on the screen to ask about.
    bool wholeWindow = parent == nullptr || (parent->isWindow() && parent->isTopLevel());
    if (!wholeWindow && parent->isWindow()) {
        const auto* form = dynamic_cast<const scl::IForm*>(parent);
        const auto* panel = dynamic_cast<const ISkinPanel*>(parent);
        wholeWindow = form != nullptr && form->isPanel() && panel != nullptr && panel->ignoreSafeArea();
    }
    if (!wholeWindow)
        return false;
    bool moved = false;
    if (m_margins.left != 0) {
        position.x += m_margins.left;
        moved = true;
    }
    if (m_margins.top != 0) {
        position.y += m_margins.top;
        moved = true;
    }
    return moved;
}

void CResLoader::updateScaleMode(const scl::IWindow* window)
{
    if (m_defaultScaleMode == 0)
        m_defaultScaleMode = cc::isPhoneIdiom() ? kPhoneDefaultMode : kDesktopDefaultMode;
    if (m_margins.isZero()) {
        m_scaleMode = m_defaultScaleMode;
        return;
    }
    m_scaleMode = 0;
    scl::CSize screen = scl::IForm::screenSize(window);
    screen.width -= m_margins.left + m_margins.right;
    screen.height -= m_margins.top + m_margins.bottom;
    if (bothPositive(screen)) {
        const double ratio = static_cast<double>(std::max(screen.width, screen.height))
                             / static_cast<double>(std::min(screen.width, screen.height));
        double nearest = 0.0;
        for (std::int32_t mode = 1; mode <= kModeCount; ++mode) {
            const double distance = std::fabs(aspectRatioOfScaleMode(mode) - ratio);
            // Ties keep the earlier, wider class.
            if (m_scaleMode == 0 || distance < nearest) {
                m_scaleMode = mode;
                nearest = distance;
            }
        }
    }
    if (m_scaleMode == 0)
        m_scaleMode = kDesktopDefaultMode;
}

void CResLoader::setScaleMode(std::int32_t mode)
{
    m_scaleMode = mode;
    m_defaultScaleMode = mode;
}

double CResLoader::aspectRatio() const
{
    return aspectRatioOfScaleMode(m_scaleMode);
}

double CResLoader::aspectRatioOfScaleMode(std::int32_t mode)
{
    switch (mode) {
    case 1:
        return 812.0 / 375.0;
    case 2:
        return 37.0 / 18.0;
    case 3:
        return 2.0;
    case 4:
        return cc::isPhoneIdiom() ? 1.775 : 16.0 / 9.0;
    case 5:
        return 1.7;
    case 6:
        return 5.0 / 3.0;
    case 7:
        return 1.6;
    case 8:
        return 1.5;
    default:
        return 4.0 / 3.0;
    }
}

} // namespace Vivor::gui
