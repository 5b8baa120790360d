#pragma once

// The tie from a control to the Qt widget it made. A Qt widget may outlive
// its control: the window base deletes it only after the control's own part
// is gone, and a detached widget lives on by itself. The link follows the
// widget it was given, bound or detached, and tells it to forget its owner
// when the control goes or makes another widget, so that no signal, event
// or paint of the widget reaches back into a control that is gone.

#include <QPointer>

namespace Vivor::scl {

template <class TQt>
class CQtOwnerLink
{
public:
    CQtOwnerLink() = default;
    CQtOwnerLink(const CQtOwnerLink&) = delete;
    CQtOwnerLink& operator=(const CQtOwnerLink&) = delete;
    ~CQtOwnerLink() { forget(); }

    // Follows the widget just made; the one followed before forgets its
    // owner.
    void link(TQt* widget)
    {
        if (widget != m_widget.data())
            forget();
        m_widget = widget;
    }

    // The followed widget forgets its owner and is followed no more.
    void forget()
    {
        if (!m_widget.isNull())
            m_widget->forgetOwner();
        m_widget.clear();
    }

private:
    QPointer<TQt> m_widget;
};

} // namespace Vivor::scl
