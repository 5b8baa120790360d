#pragma once

// The static over a back end's control base (the widgets or the Qt Quick
// control); both instances behave the same.

#include "scl/control/IControl.h"
#include "scl/images/FitImagesToPosition.h"
#include "scl/static/IStatic.h"
#include "scl/static/StaticGeometry.h"
#include "scl/window/IForm.h"

#include <any>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vivor::scl {

// True when the text holds a line feed.
inline bool hasLineFeed(const qal::base::CStringUtf8& text)
{
    return std::string_view(text.c_str(), text.size()).find('\n') != std::string_view::npos;
}

// The parent's client rectangle as a static keeps inside it: a form laid out
// for the other orientation than its window currently has gets width and
// height exchanged, unless it is a live panel.
CPosition staticParentArea(IWindow& parent);

template <class Base>
class CStaticImpl : public IStatic, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "a static's back end is a control");

public:
    template <class... Args>
    explicit CStaticImpl(CImageFont* imageFont = nullptr, Args&&... args)
        : IStatic(imageFont), Base(std::forward<Args>(args)...)
    {
    }
    ~CStaticImpl() override = default;

    using IStatic::setContent;

    void setContent(IWindow* /*parent*/, const CPosition& position, const qal::base::CStringUtf8& text,
                    const CFont& font) override
    {
        if (!Base::isWindow())
            return;
        if (!text.empty())
            setText(text);
        else if (m_imageFont != nullptr)
            setText(m_text);
        if (!m_images.isEmpty())
            setImageIndex(m_imageColumn, m_imageRow);
        this->setFont(font);
        this->setPosition(position);
    }

    void setImageIndex(int column, int row) override
    {
        m_imageColumn = column;
        m_imageRow = row;
        if (m_images.isEmpty()) {
            // The text as the control answers it: a link's is its link text.
            setText(this->text());
            return;
        }
        updatePosition();
        if (Base::isWindow())
            this->repaint();
    }

    void updatePosition() override
    {
        Base::updatePosition();
        fitImagesToPosition(m_images, Base::position());
    }

    // With disabled images, the cell's row follows: 0 enabled, else the
    // disabled row after the hot one when there is one.
    void enableWindow(bool enabled) override
    {
        Base::enableWindow(enabled);
        if (m_images.rows() > 1 && !this->isStyleFlagClear()) {
            const int row = enabled ? 0 : (Base::style() & csHasHot) != 0 ? 2 : 1;
            setImageIndex(m_imageColumn, row);
        }
    }

    void getText(qal::base::CStringUtf8& text) const override { text = m_text; }

    // A text is applied when it changed, and always with an image font (the
    // font's images may have changed). A static that shrank has its parent
    // repaint the area it left.
    void setText(const qal::base::CStringUtf8& text) override
    {
        const qal::base::CStringUtf8 shown = this->displayText(text);
        if (shown != m_text || m_imageFont != nullptr) {
            m_text = shown;
            if (m_imageFont != nullptr) {
                const CImage rendered = m_imageFont->render(text);
                // No characters: no image, rather than the last text's.
                if (!m_images.loadImage(rendered, 1, 1))
                    m_images.clear();
            }
            if (Base::isWindow()) {
                setWordWrap(hasLineFeed(m_text));
                this->applyText(m_text);
            }
        }
        if (!Base::isWindow()) {
            updatePosition();
            return;
        }
        const CPosition before = this->windowRect();
        updatePosition();
        const CPosition after = this->windowRect();
        if (after.width < before.width || after.height < before.height) {
            if (IWindow* parent = this->parentWindow(true))
                parent->update();
        }
    }

    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        const bool wordWrap = Base::isWindow() && isWordWrap();
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (!saved.empty())
            saved.emplace_front(wordWrap);
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        bool wordWrap = false;
        if (!savedParams.empty())
            wordWrap = IControl::takeFrontSavedParam<bool>(savedParams);
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (isWordWrap() != wordWrap)
            setWordWrap(wordWrap);
    }

    // The text's size, or the cell's (scaled as the form scales the control).
    bool getControlSize(CSize& size) override
    {
        if (m_images.isEmpty()) {
            const CPosition& position = Base::position();
            size = this->textSize(m_text, position.widthGiven ? position.width : 0);
            return true;
        }
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        if (Base::isScaledByForm()) {
            const CScaler scaler = Base::scaler();
            scaler.scaleSize(size);
        }
        return true;
    }

    // Keeps the static inside its parent.
    void positionChanged() override
    {
        IWindow* parent = Base::isWindow() ? this->parentWindow(true) : nullptr;
        if (parent == nullptr || !parent->isWindow())
            return;
        keepInsideParent(staticParentArea(*parent), this->m_position);
    }
};

} // namespace Vivor::scl
