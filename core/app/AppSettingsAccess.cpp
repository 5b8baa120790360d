#include "core/app/AppSettingsAccess.h"

#include <QSettings>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr const char* kLastRunningRevisionKey = "LastRunningRevision";
constexpr const char* kLanguageKey = "Settings/locale2";

QString toQString(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

CStringUtf8 toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

CStringUtf8 readLastRunningRevision()
{
    QSettings settings;
    return toUtf8(settings.value(QLatin1String(kLastRunningRevisionKey), QString()).toString());
}

void writeLastRunningRevision(const CStringUtf8& revision)
{
    QSettings settings;
    settings.setValue(QLatin1String(kLastRunningRevisionKey), toQString(revision));
}

CClientIniLanguage readClientIniLanguage(const CStringUtf8& iniPath)
{
    QSettings settings(toQString(iniPath), QSettings::IniFormat);
    CClientIniLanguage result;
    result.present = settings.contains(QLatin1String(kLanguageKey));
    result.value = toUtf8(settings.value(QLatin1String(kLanguageKey), QString()).toString());
    return result;
}

void writeClientIniLanguage(const CStringUtf8& iniPath, const CStringUtf8& code)
{
    QSettings settings(toQString(iniPath), QSettings::IniFormat);
    settings.setValue(QLatin1String(kLanguageKey), toQString(code));
    settings.sync();
}

} // namespace Vivor::cc
