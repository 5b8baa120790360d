#include "config/common/BuyInSliderButton.h"

#include <QMetaEnum>

#include <cstring>

namespace Vivor::common {

QString BuyInSliderButton::typeKey(Type type)
{
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(type));
}

bool BuyInSliderButton::typeFromKey(const QString& key, Type& type)
{
    // Compared key by key: QMetaEnum::keyToValue also takes scoped forms such
    // as "BuyInSliderButton::Min", which the property interface must refuse.
    const QMetaEnum meta = QMetaEnum::fromType<Type>();
    const QByteArray bytes = key.toUtf8();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (std::strcmp(meta.key(i), bytes.constData()) == 0) {
            type = static_cast<Type>(meta.value(i));
            return true;
        }
    }
    return false;
}

} // namespace Vivor::common
