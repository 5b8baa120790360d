#pragma once

// Test back ends for check boxes and track bars over real widgets: a check
// box over a QCheckBox or QRadioButton and a track bar over a QSlider, with
// their listeners.

#include "scl/buttons/ButtonDoubles.h"

#include "scl/buttons/CheckBoxImpl.h"
#include "scl/trackbar/TrackBarImpl.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <utility>

namespace buttondoubles {

class CTestCheckBox : public CCheckBoxImpl<CTestControlBase>
{
public:
    using CCheckBoxImpl::CCheckBoxImpl;

    QAbstractButton* button() const { return isWindow() ? qobject_cast<QAbstractButton*>(qObject()) : nullptr; }

    void create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                std::uint32_t style, int dlgCtrlID, const CFont* secondFont) override
    {
        const bool radio = isWindow() ? isRadioButton() : isRadioStyle(style);
        setStyle(style);
        SavedParams none;
        postCreateControlAndRestoreParams(makeButton(parent, radio), dlgCtrlID, none);
        ICheckBox::create(parent, position, text, font, style, dlgCtrlID, secondFont);
    }

    void recreate(std::uint32_t newStyle)
    {
        const int id = dlgCtrlID();
        const bool radio = isRadioStyle(newStyle);
        IWindow* parent = parentWindow(false);
        SavedParams saved = destroyAndSaveParams(newStyle);
        postCreateControlAndRestoreParams(makeButton(parent, radio), id, saved);
    }

    bool isDown() const override { return button() != nullptr && button()->isDown(); }
    bool isChecked() const override
    {
        if (auto* box = qobject_cast<QCheckBox*>(button()))
            return box->checkState() == Qt::Checked;
        return button() != nullptr && button()->isChecked();
    }
    void click() override
    {
        if (isWindowEnabled())
            button()->click();
    }

    void getText(CStringUtf8& text) const override
    {
        text = button() != nullptr ? Vivor::fromQString(button()->text()) : CStringUtf8();
    }
    void applyText(const CStringUtf8& text) override { button()->setText(Vivor::toQString(text)); }

    CStateImage shownStateImage()
    {
        return isRadio() ? stateRowImage(controlState(), style()) : checkBoxStateImage(controlState());
    }

protected:
    void setCheckedSilently(bool checked) override
    {
        const QSignalBlocker blocker(button());
        if (auto* box = qobject_cast<QCheckBox*>(button()))
            box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        else
            button()->setChecked(checked);
    }

private:
    QObject* makeButton(IWindow* parent, bool radio)
    {
        m_isRadio = radio;
        QAbstractButton* made = nullptr;
        if (radio) {
            made = new QRadioButton(widgetOf(parent));
            QObject::connect(made, &QAbstractButton::toggled, [this] { notifyChecked(); });
        } else {
            auto* box = new QCheckBox(widgetOf(parent));
            QObject::connect(box, &QCheckBox::stateChanged, [this] { notifyChecked(); });
            made = box;
        }
        return made;
    }
};

class CCheckCounter : public ICheckBoxEvents
{
public:
    void checkBoxChecked(ICheckBox* checkBox) override { checked.push_back(checkBox); }
    std::vector<ICheckBox*> checked;
};

class CTestTrackBar : public CTrackBarImpl<CTestControlBase>
{
public:
    using CTrackBarImpl::CTrackBarImpl;

    QSlider* slider() const { return isWindow() ? qobject_cast<QSlider*>(qObject()) : nullptr; }

    void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                bool createFlag) override
    {
        setDefaultDrawing(m_images.isEmpty());
        setStyle(style);
        SavedParams none;
        postCreateControlAndRestoreParams(makeSlider(parent), dlgCtrlID, none);
        ITrackBar::create(parent, position, style, dlgCtrlID, createFlag);
    }

    void recreate(std::uint32_t newStyle)
    {
        const int id = dlgCtrlID();
        IWindow* parent = parentWindow(false);
        SavedParams saved = destroyAndSaveParams(newStyle);
        postCreateControlAndRestoreParams(makeSlider(parent), id, saved);
    }

    int minimum() const override { return slider()->minimum(); }
    void setMinimum(int minimum) override { blocked([&] { slider()->setMinimum(minimum); }); }
    int maximum() const override { return slider()->maximum(); }
    void setMaximum(int maximum) override { blocked([&] { slider()->setMaximum(maximum); }); }
    int singleStep() const override { return slider()->singleStep(); }
    void setSingleStep(int step) override { blocked([&] { slider()->setSingleStep(step); }); }
    int pageStep() const override { return slider()->pageStep(); }
    void setPageStep(int step) override { blocked([&] { slider()->setPageStep(step); }); }
    int value() const override { return slider()->value(); }
    void setValue(int value) override { blocked([&] { slider()->setValue(value); }); }
    bool isSliderDown() const override { return slider() != nullptr && slider()->isSliderDown(); }
    void setSliderDown(bool down) override { slider()->setSliderDown(down); }

    void getText(CStringUtf8& text) const override { text = CStringUtf8(); }
    void setText(const CStringUtf8& /*text*/) override {}

private:
    template <class F>
    void blocked(F&& change)
    {
        const QSignalBlocker blocker(slider());
        std::forward<F>(change)();
    }

    QObject* makeSlider(IWindow* parent)
    {
        auto* made = new QSlider(isVertical() ? Qt::Vertical : Qt::Horizontal, widgetOf(parent));
        QObject::connect(made, &QSlider::valueChanged, [this](int value) { notifyValueChanged(value); });
        QObject::connect(made, &QSlider::sliderReleased, [this] { notifyReleased(); });
        return made;
    }
};

class CTrackCounter : public ITrackBarEvents
{
public:
    void trackBarValueChanged(ITrackBar* trackBar, int value) override { values.emplace_back(trackBar, value); }
    void trackBarReleased(ITrackBar* trackBar) override { released.push_back(trackBar); }
    std::vector<std::pair<ITrackBar*, int>> values;
    std::vector<ITrackBar*> released;
};

} // namespace buttondoubles
