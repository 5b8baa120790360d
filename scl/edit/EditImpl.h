#pragma once

// Binds a line edit to a back-end control (the widgets or the Qt Quick
// control); both instances behave the same.

#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/edit/IEdit.h"
#include "scl/images/FitImagesToPosition.h"

#include <QLocale>
#include <QValidator>

#include <algorithm>
#include <any>
#include <climits>
#include <type_traits>

namespace Vivor::scl {

template <class Base>
class CEditImpl : public IEdit, public Base
{
    static_assert(std::is_base_of_v<IControl, Base> && std::is_base_of_v<IWindow, Base>,
                  "an edit's back end is a control");

public:
    CEditImpl(IEditEvents* eventProcessor, bool passwordMode, bool secondCreationFlag)
        : IEdit(eventProcessor, passwordMode, secondCreationFlag)
    {
    }
    ~CEditImpl() override = default;

    // With the decimal-number mask the last "." or "," becomes the decimal
    // point of the mask's locale; other texts go to the Qt object as given.
    // The text is the edit's content (applyText), never a window title.
    void setText(const qal::base::CStringUtf8& text) override
    {
        if (!Base::isWindow())
            return;
        if (maskKind() == emkFloatNumber && validator() != nullptr && !text.empty()) {
            QString shown = toQString(text);
            const int separator = std::max(shown.lastIndexOf(QLatin1Char('.')), shown.lastIndexOf(QLatin1Char(',')));
            if (separator >= 0)
                shown[separator] = validator()->locale().decimalPoint();
            this->applyText(fromQString(shown));
        } else {
            this->applyText(text);
        }
        Base::invalidate();
        Base::updatePosition();
    }

    // The maximum length and the selection survive a new style, in front of
    // the control's own values.
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override
    {
        const bool live = Base::isWindow();
        const int length = live ? maxLength() : kDefaultMaxLength;
        const int start = live ? selectionStart() : -1;
        const int end = live ? selectionEnd() : -1;
        SavedParams saved = Base::destroyAndSaveParams(newStyle);
        if (!saved.empty()) {
            saved.emplace_front(end);
            saved.emplace_front(start);
            saved.emplace_front(length);
        }
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override
    {
        int length = kDefaultMaxLength;
        int start = -1;
        int end = -1;
        if (!savedParams.empty()) {
            length = IControl::takeFrontSavedParam<int>(savedParams);
            start = IControl::takeFrontSavedParam<int>(savedParams);
            end = IControl::takeFrontSavedParam<int>(savedParams);
        }
        Base::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
        if (validator() != nullptr)
            setValidator();
        // The length first: a toolkit may set its text again for a new
        // maximum length, dropping the selection.
        if (length != maxLength())
            setMaxLength(length);
        if (start >= 0 && (start != selectionStart() || end != selectionEnd()))
            setSelection(start, end);
        Base::setTextPaddings(Base::textPaddings());
    }

    // The skin's size when the toolkit draws the edit, else the background
    // image's, scaled with the form.
    bool getControlSize(CSize& size) override
    {
        if (Base::isDefaultDrawing()) {
            size = Base::position().size();
            return true;
        }
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        if (Base::isScaledByForm()) {
            const CScaler scaler = Base::scaler();
            size.width = scaler.scaleX(size.width);
            size.height = scaler.scaleY(size.height);
        }
        return true;
    }

    void updatePosition() override
    {
        Base::updatePosition();
        fitImagesToPosition(m_images, Base::position());
    }

private:
    // The toolkit's own maximum length of a line edit.
    static constexpr int kDefaultMaxLength = 32767;
};

} // namespace Vivor::scl
