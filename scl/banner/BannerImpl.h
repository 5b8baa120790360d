#pragma once

// The banner over a back end's control (the widgets or the Qt Quick
// control): the page timer, the snapshot overlay (a static of the same back
// end that shows a still image of the page in the banner's place) and
// re-creation that keeps the page and the snapshot on show.

#include "scl/banner/IBanner.h"
#include "scl/control/IControl.h"
#include "scl/images/Image.h"
#include "scl/static/IStatic.h"
#include "scl/timers/Timer.h"
#include "scl/window/IWindow.h"

#include <QTimer>

#include <any>
#include <memory>
#include <type_traits>
#include <utility>

namespace Vivor::scl {

template <class Base>
class CBannerImpl : public IBanner, public Base
{
    static_assert(std::is_base_of_v<IControl, Base>, "a banner is a control");

public:
    explicit CBannerImpl(WindowingSubsystem subsystem)
    {
        m_snapshotStatic = IStatic::createInstance(subsystem);
    }
    ~CBannerImpl() override
    {
        m_alive.reset();
        delete m_snapshotStatic;
    }

    void setVisible(bool visible) override
    {
        if (m_snapshotMode && overlayHasWindow())
            WIN(m_snapshotStatic)->setVisible(visible);
        else
            Base::setVisible(visible);
    }

    void destroyWindow() override
    {
        Base::killTimer(pageTimerId);
        if (overlayHasWindow())
            WIN(m_snapshotStatic)->destroyWindow();
        Base::destroyWindow();
    }

    // A banner has no text of its own.
    void getText(qal::base::CStringUtf8& text) const override { text = qal::base::CStringUtf8(); }
    void setText(const qal::base::CStringUtf8& /*text*/) override {}
    // Kept for the overlay; the page has its own fonts.
    void setFont(const CFont& font) override { CControlText::setFont(font); }

    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        std::shared_ptr<CImage> image;
        const bool keepImage = m_snapshotMode && overlayHasWindow();
        if (keepImage && !m_snapshotStatic->m_images.isEmpty())
            image = std::make_shared<CImage>(m_snapshotStatic->m_images.imageAt(0, 0));
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (keepImage && !saved.empty())
            saved.emplace_front(CSavedSnapshot{image});
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        std::shared_ptr<CImage> image;
        if (!savedParams.empty() && savedParams.front().type() == typeid(CSavedSnapshot))
            image = std::any_cast<CSavedSnapshot>(IControl::extractFrontSavedParam(savedParams)).image;
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (m_defaultPageShown)
            showDefaultPage();
        else if (m_errorPageShown)
            showErrorPage();
        if (m_snapshotMode && image != nullptr && !image->isNull())
            updateSnapshotOverlay(*image);
    }

    // The skin's size.
    bool getControlSize(CSize& size) override
    {
        size = this->designPosition().size();
        return true;
    }

    void onTimerFired(CTimer& timer) override
    {
        if (timer.id() == pageTimerId)
            onPageTimer();
        else
            Base::onTimerFired(timer);
    }

    void setSnapshotMode(bool on) override
    {
        if (on == m_snapshotMode)
            return;
        m_snapshotMode = on;
        if (on) {
            CImage image;
            if (!overlayHasWindow()) {
                const std::weak_ptr<bool> alive = m_alive;
                takeSnapshot(image);
                // Taking a snapshot runs the event loop.
                if (alive.expired() || !m_snapshotMode)
                    return;
            }
            updateSnapshotOverlay(image);
            return;
        }
        QObject* context = Base::isWindow() ? Base::qObject() : nullptr;
        const std::weak_ptr<bool> alive = m_alive;
        auto stillOff = [this, alive] { return !alive.expired() && !m_snapshotMode; };
        auto restore = [this, stillOff] {
            if (!stillOff())
                return;
            if (Base::isWindow() && Base::isHidden()) {
                IWindow* overlay = overlayHasWindow() ? WIN(m_snapshotStatic) : nullptr;
                if (overlay != nullptr)
                    Base::stackUnder(overlay);
                if (overlay == nullptr || overlay->isVisible())
                    setBannerVisible(true);
                if (overlayHasWindow())
                    WIN(m_snapshotStatic)->setVisible(false);
            }
        };
        auto dropOverlay = [this, stillOff] {
            if (stillOff() && overlayHasWindow())
                WIN(m_snapshotStatic)->destroyWindow();
        };
        deferCall(context, restore);
        deferCall(context, dropOverlay);
    }

    IStatic* snapshotOverlay() const { return m_snapshotStatic; }

protected:
    // Shows the image (a null one keeps the overlay's) in the banner's place
    // and hides the live page behind it.
    void updateSnapshotOverlay(const CImage& image)
    {
        if (m_snapshotStatic == nullptr)
            return;
        IWindow* overlay = WIN(m_snapshotStatic);
        const bool hidden = overlay->isWindow() ? overlay->isHidden() : Base::isHidden();
        if (!overlay->isWindow()) {
            IControl* overlayControl = CTRL(m_snapshotStatic);
            overlayControl->setScaling(this->scaling());
            overlayControl->setAltScaling(this->altScaling());
            const CPosition design = this->designPosition();
            IWindow* parent = Base::parentWindow(true);
            m_snapshotStatic->createStatic(parent, design, qal::base::CStringUtf8(), this->font(),
                                           hidden ? static_cast<std::uint32_t>(csHidden) : 0u, snapshotOverlayId);
            if (!image.isNull()) {
                CImage cell = image;
                if (image.width() != design.width || image.height() != design.height)
                    image.scaled(design.width, design.height, cell);
                m_snapshotStatic->setContent(parent, design, qal::base::CStringUtf8(), this->font(), cell);
            }
        }
        if (overlay->isWindow() && Base::isWindow())
            overlay->stackUnder(this);
        if (hidden)
            return;
        if (!overlay->isWindow()) {
            setBannerVisible(false);
            return;
        }
        const std::weak_ptr<bool> alive = m_alive;
        deferCall(Base::isWindow() ? Base::qObject() : nullptr, [this, alive] {
            if (!alive.expired() && m_snapshotMode && overlayHasWindow())
                setBannerVisible(false);
        });
    }

private:
    struct CSavedSnapshot
    {
        std::shared_ptr<CImage> image;
    };

    // On the next pass of the event loop; dropped with the context object.
    template <class Step>
    static void deferCall(QObject* context, Step step)
    {
        if (context != nullptr)
            QTimer::singleShot(0, context, std::move(step));
        else
            QTimer::singleShot(0, std::move(step));
    }

    bool overlayHasWindow() const
    {
        return m_snapshotStatic != nullptr && WIN(m_snapshotStatic)->isWindow();
    }

    // The banner's own window, past the override; the overlay is set aside
    // meanwhile so that whatever the change sets off cannot replace it.
    void setBannerVisible(bool visible)
    {
        if (!Base::isWindow())
            return;
        IStatic* overlay = m_snapshotStatic;
        m_snapshotStatic = nullptr;
        Base::setVisible(visible);
        if (m_snapshotStatic != nullptr && m_snapshotStatic != overlay)
            delete m_snapshotStatic;
        m_snapshotStatic = overlay;
    }

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace Vivor::scl
