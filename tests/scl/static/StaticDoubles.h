#pragma once

// Statics over real labels for the static's tests: the widgets back end's
// contracts, kept to what the tests look at, with the calls of interest
// recorded. The back end's label keeps the shown text; images are not drawn.

#include "scl/control/ControlFactory.h"
#include "scl/control/ControlImpl.h"
#include "scl/static/IStatic.h"
#include "scl/static/StaticImpl.h"

#include "scl/window/WindowDoubles.h"

#include <QLabel>

#include <vector>

namespace staticdoubles {

using namespace Vivor::scl;
using windowdoubles::CTestForm;
using windowdoubles::CTestWindow;

// A control base over a real widget, as the back ends' control bases are.
class CTestControl : public CControlImpl<CTestWindow>
{
public:
    using CControlImpl::CControlImpl;

    qal::base::CStringUtf8 toolTip() const override { return m_toolTip; }
    void setToolTip(const qal::base::CStringUtf8& text) override { m_toolTip = text; }

private:
    qal::base::CStringUtf8 m_toolTip;
};

// The static over a QLabel: applyText shows the text in the label, word wrap
// is the label's.
class CTestStatic : public CStaticImpl<CTestControl>
{
public:
    explicit CTestStatic(CImageFont* imageFont = nullptr) : CStaticImpl(imageFont) {}

    QLabel* label() const { return isWindow() ? qobject_cast<QLabel*>(qObject()) : nullptr; }

    // Builds the label under the parent widget and binds it.
    QLabel* createLabel(QWidget* parent, int dlgCtrlID = 1)
    {
        auto* label = new QLabel(parent);
        postCreateWindow(label, dlgCtrlID);
        return label;
    }

    bool isHelpHint() const override { return m_helpHint; }
    void setHelpHint(bool helpHint) override { m_helpHint = helpHint; }
    bool isWordWrap() const override { return label() != nullptr && label()->wordWrap(); }
    void setWordWrap(bool wordWrap) override
    {
        wordWrapCalls.push_back(wordWrap);
        if (label() != nullptr)
            label()->setWordWrap(wordWrap);
    }
    void applyText(const qal::base::CStringUtf8& text) override
    {
        applied.push_back(text);
        label()->setText(QString::fromUtf8(text.c_str()));
    }
    void repaint() override
    {
        ++repainted;
        CStaticImpl::repaint();
    }

    std::vector<qal::base::CStringUtf8> applied;
    std::vector<bool> wordWrapCalls;
    int repainted = 0;

private:
    bool m_helpHint = false;
};

// The Qt Quick back end's place in the factory.
class CTestQuickStatic : public CTestStatic
{
public:
    using CTestStatic::CTestStatic;
};

// A parent that counts its repaints.
class CTestParent : public CTestWindow
{
public:
    using CTestWindow::CTestWindow;
    void update() override
    {
        ++updated;
        CTestWindow::update();
    }
    int updated = 0;
};

// A form with an orientation and a panel flag.
class CTestOrientedForm : public CTestForm
{
public:
    using CTestForm::CTestForm;
    int userValue() const override { return orientation; }
    int orientation = 0;
};

// A listener that records what it heard.
class CTestStaticEvents : public IStaticEvents
{
public:
    void labelClicked(IStatic* label) override { clicked.push_back(label); }
    std::vector<IStatic*> clicked;
};

inline void registerTestStatics()
{
    CControlFactory<IStatic, CImageFont*>::setMaker(wsWidgets, [](CImageFont* font) { return new CTestStatic(font); });
    CControlFactory<IStatic, CImageFont*>::setMaker(wsQuick, [](CImageFont* font) {
        auto* quick = new CTestQuickStatic(font);
        quick->subsystem = wsQuick;
        return quick;
    });
}

} // namespace staticdoubles
