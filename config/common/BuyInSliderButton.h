#pragma once

// One button of the buy-in slider: what it sets the slider to (the minimum,
// the maximum, a fraction of the range or a number of big blinds) and the
// number that goes with it.

#include <QMetaType>
#include <QObject>
#include <QString>

#include <vector>

namespace Vivor::common {

class BuyInSliderButton
{
    Q_GADGET

public:
    enum Type { Min = 0, Max = 1, Percent = 2, BigBlind = 3 };
    Q_ENUM(Type)

    BuyInSliderButton() = default;
    BuyInSliderButton(Type buttonType, double buttonValue) : type(buttonType), value(buttonValue) {}

    // The key text of a type ("Min", "Max", "Percent", "BigBlind").
    static QString typeKey(Type type);
    // The type whose key is exactly the text; false when there is none.
    static bool typeFromKey(const QString& key, Type& type);

    bool operator==(const BuyInSliderButton& other) const { return type == other.type && value == other.value; }
    bool operator!=(const BuyInSliderButton& other) const { return !(*this == other); }

    Type type = Min;
    // A fraction of the range for Percent, a number of big blinds for BigBlind.
    double value = 0.0;
};

using TBuyInSliderButtons = std::vector<BuyInSliderButton>;

} // namespace Vivor::common
