#include "config/common/QtText.h"

#include <QByteArray>

namespace Vivor {

using qal::base::CStringUtf8;

QString toQString(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

CStringUtf8 fromQString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace Vivor
