#include "gui/options/ChangeCashButtonsSettings.h"

#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"

namespace Vivor::gui {

namespace {

template <typename Target, typename Source, typename Convert>
void replaceWhenFour(std::array<Target, CChangeCashButtonsSettings::kButtons>& target,
                     const std::vector<Source>& source, Convert convert)
{
    if (source.size() != target.size())
        return;
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i] = convert(source[i]);
}

} // namespace

CChangeCashButtonsSettings CChangeCashButtonsSettings::fromConfiguration()
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    CChangeCashButtonsSettings settings;
    const auto text = [](const QString& value) { return fromQString(value); };
    const auto same = [](auto value) { return value; };
    replaceWhenFour(settings.preFlopKeys, configuration.m_ratesSliderButtonsPreFlopDefaultValues, text);
    replaceWhenFour(settings.bbValues, configuration.m_ratesSliderButtonsPreFlopBBDefaultValues, same);
    replaceWhenFour(settings.postFlopKeys, configuration.m_ratesSliderButtonsPostFlopDefaultValues, text);
    replaceWhenFour(settings.percents, configuration.m_ratesSliderButtonsPostFlopPercentDefaultValues, same);
    return settings;
}

bool CChangeCashButtonsSettings::operator==(const CChangeCashButtonsSettings& other) const
{
    return preFlopKeys == other.preFlopKeys && postFlopKeys == other.postFlopKeys && percents == other.percents
           && bbValues == other.bbValues;
}

} // namespace Vivor::gui
