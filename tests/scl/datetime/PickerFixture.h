#pragma once

// What the date-time tests share: the widget back end on a form window, a
// locale whose short date format is "d/M/yy", pickers one hour ahead of UTC
// unless a test picks another zone, a listener that counts, and a fixed
// clock for new pickers.

#include "base/datetime/TimeSource.h"
#include "game/text/StringBundle.h"
#include "scl/datetime/IDateTimePicker.h"
#include "scl/datetime/PickerTimeZone.h"
#include "scl/widgets/WidgetDateTimePicker.h"

#include "scl/widgets/WidgetFixture.h"

#include <QLocale>
#include <QTimeZone>

#include <memory>

namespace pickerfixture {

// 160 x 20 at (10, 10), both sides given as a skin gives them.
inline Vivor::scl::CPosition skinPosition()
{
    Vivor::scl::CPosition position(10, 10, 160, 20);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

class CCounts : public Vivor::scl::IDateTimePickerEvents
{
public:
    void dateTimeChanged(Vivor::scl::IDateTimePicker* /*picker*/) override { ++dateTimes; }
    void dateChanged(Vivor::scl::IDateTimePicker* /*picker*/) override { ++dates; }
    void timeChanged(Vivor::scl::IDateTimePicker* /*picker*/) override { ++times; }
    int total() const { return dateTimes + dates + times; }

    int dateTimes = 0;
    int dates = 0;
    int times = 0;
};

// Always the same moment.
class CFixedClock : public qal::base::ITimeSource
{
public:
    explicit CFixedClock(const char* now) : m_now(now) {}
    qal::base::CStringUtf8 currentTime() const override { return m_now; }
    std::int64_t timeOffset() const override { return 0; }
    void advance(double /*seconds*/) override {}

private:
    qal::base::CStringUtf8 m_now;
};

class CPickerFixture : public widgetfixture::CWidgetFixture
{
protected:
    void SetUp() override
    {
        CWidgetFixture::SetUp();
        m_savedLocale = QLocale();
        QLocale::setDefault(QLocale(QStringLiteral("en_AU")));
        Vivor::scl::setPickerTimeZone(QTimeZone(3600));
        qal::base::setTimeSource(std::make_unique<CFixedClock>("2024-06-01 12:00:00"));
    }

    void TearDown() override
    {
        qal::base::setTimeSource(nullptr);
        Vivor::scl::setPickerTimeZone(QTimeZone());
        QLocale::setDefault(m_savedLocale);
        CWidgetFixture::TearDown();
    }

    std::unique_ptr<Vivor::scl::CWidgetDateTimePicker> makePicker(int mode,
                                                                  const Vivor::scl::CImage& images = {},
                                                                  std::uint32_t style = 0)
    {
        auto picker = std::make_unique<Vivor::scl::CWidgetDateTimePicker>(&m_counts, mode);
        if (!images.isNull())
            picker->m_images.loadImage(images, 1, static_cast<unsigned>(images.height() / 20));
        picker->create(m_formWindow.get(), skinPosition(), widgetfixture::roboto(10), style, 7);
        return picker;
    }

    CCounts m_counts;
    QLocale m_savedLocale;
};

} // namespace pickerfixture
