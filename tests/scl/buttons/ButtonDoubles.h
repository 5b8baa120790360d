#pragma once

// A test back end for the button controls over real widgets: a control base
// over CTestWindow, and a push button over a QPushButton that paints its
// state image the way the widgets back end does, with what the tests look at
// recorded.

#include "config/common/QtText.h"
#include "scl/buttons/ButtonImpl.h"
#include "scl/buttons/StateImages.h"
#include "scl/control/ControlImpl.h"

#include "scl/window/WindowDoubles.h"
#include "support/ShippedFonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <functional>
#include <vector>

namespace buttondoubles {

using namespace Vivor::scl;
using qal::base::CStringUtf8;
using windowdoubles::CTestForm;
using windowdoubles::CTestWindow;

inline void ensureApplication()
{
    windowdoubles::ensureApplication();
    testsupport::ensureShippedFonts("scl_buttons_tests");
}

inline QWidget* widgetOf(IWindow* window)
{
    return window != nullptr && window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

inline CFont roboto(double size)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    return font;
}

// The widget back end's control base: CTestWindow with a tool tip.
class CTestControlBase : public CControlImpl<CTestWindow>
{
public:
    using CControlImpl::CControlImpl;

    CStringUtf8 toolTip() const override { return m_toolTip; }
    void setToolTip(const CStringUtf8& text) override { m_toolTip = text; }

private:
    CStringUtf8 m_toolTip;
};

// A push button that paints through a callback.
class QtTestPushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    std::function<void(QPainter&)> painter;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!painter) {
            QPushButton::paintEvent(event);
            return;
        }
        QPainter p(this);
        painter(p);
    }
};

class CTestButton : public CButtonImpl<CTestControlBase>
{
public:
    CTestButton(IButtonEvents* listener, bool clickOnPress, bool adjustWidth, WindowingSubsystem kind = wsWidgets)
        : CButtonImpl(listener, clickOnPress, adjustWidth)
    {
        subsystem = kind;
    }

    QPushButton* button() const { return isWindow() ? qobject_cast<QPushButton*>(qObject()) : nullptr; }

    void create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                std::uint32_t style, int dlgCtrlID, const CFont* secondFont, const CFont* thirdFont) override
    {
        setDefaultDrawing(m_images.isEmpty());
        setStyle(style);
        SavedParams none;
        postCreateControlAndRestoreParams(makeButton(parent, text), dlgCtrlID, none);
        IButton::create(parent, position, text, font, style, dlgCtrlID, secondFont, thirdFont);
    }

    // Destroys the Qt button and builds one with the new style, as a form
    // does when a skin changes a control's style.
    void recreate(std::uint32_t newStyle)
    {
        const int id = dlgCtrlID();
        IWindow* parent = parentWindow(false);
        SavedParams saved = destroyAndSaveParams(newStyle);
        postCreateControlAndRestoreParams(makeButton(parent, CStringUtf8()), id, saved);
    }

    bool isDown() const override { return button() != nullptr && button()->isDown(); }
    void setDown(bool down) override { button()->setDown(down); }
    bool isCheckable() const override { return button()->isCheckable(); }
    void setCheckable(bool checkable) override { button()->setCheckable(checkable); }
    bool isChecked() const override { return button() != nullptr && button()->isChecked(); }
    void setChecked(bool checked) override { button()->setChecked(checked); }
    bool isAutoRepeat() const override { return button()->autoRepeat(); }
    void setAutoRepeat(bool autoRepeat) override { button()->setAutoRepeat(autoRepeat); }
    void click() override
    {
        if (isWindowEnabled())
            button()->click();
    }

    void getText(CStringUtf8& text) const override
    {
        text = button() != nullptr ? Vivor::fromQString(button()->text()) : CStringUtf8();
    }
    void applyText(const CStringUtf8& text) override
    {
        ++textsApplied;
        button()->setText(Vivor::toQString(text));
    }

    // What the widgets back end draws: the state image's row, at its
    // opacity, then the icon from the same row.
    CStateImage shownStateImage() { return buttonStateImage(controlState(), style(), isPressTimerRunning()); }

    int textsApplied = 0;

private:
    QObject* makeButton(IWindow* parent, const CStringUtf8& text)
    {
        auto* made = new QtTestPushButton(Vivor::toQString(displayText(text)), widgetOf(parent));
        QObject::connect(made, &QPushButton::pressed, [this] { buttonPressed(); });
        QObject::connect(made, &QPushButton::released, [this] { buttonReleased(); });
        QObject::connect(made, &QPushButton::clicked, [this] { buttonClicked(); });
        made->painter = [this](QPainter& painter) {
            if (m_images.isEmpty())
                return;
            const CStateImage shown = shownStateImage();
            painter.setOpacity(shown.opacity / 255.0);
            painter.drawPixmap(0, 0, m_images.imageAt(0, shown.row).pixmap());
            if (!m_iconImages.isEmpty())
                painter.drawPixmap(m_iconPosition.left(), m_iconPosition.top(),
                                   m_iconImages.imageAt(0, shown.row).pixmap());
        };
        return made;
    }
};

// Counts the clicks it hears, and can run something inside the report.
class CClickCounter : public IButtonEvents
{
public:
    void buttonClicked(IButton* button) override
    {
        clicked.push_back(button);
        if (onClick)
            onClick(button);
    }

    std::vector<IButton*> clicked;
    std::function<void(IButton*)> onClick;
};

// A mouse press or release at a point of a widget (its centre by default),
// as the player makes it.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = QPoint(widget->width() / 2, widget->height() / 2);
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace buttondoubles
