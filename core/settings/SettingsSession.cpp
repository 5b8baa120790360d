#include "core/settings/SettingsSession.h"

#include "core/settings/OwnerOnlyFile.h"
#include "core/settings/SavedValueCipher.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstring>
#include <utility>

namespace Vivor::cc {

using qal::base::CStringUtf8;



CSettingsSession::CSettingsSession(std::unique_ptr<QSettings> settings, bool syncOnClose)
    : m_settings(std::move(settings)), m_syncOnClose(syncOnClose)
{
}

CSettingsSession::CSettingsSession(CSettingsSession&& other) noexcept
    : m_settings(std::move(other.m_settings)), m_syncOnClose(other.m_syncOnClose), m_written(other.m_written)
{
}

CSettingsSession& CSettingsSession::operator=(CSettingsSession&& other) noexcept
{
    if (this != &other) {
        close();
        m_settings = std::move(other.m_settings);
        m_syncOnClose = other.m_syncOnClose;
        m_written = other.m_written;
    }
    return *this;
}

CSettingsSession::~CSettingsSession()
{
    close();
}

QString CSettingsSession::fileName() const
{
    return m_settings ? m_settings->fileName() : QString();
}

void CSettingsSession::close()
{
    if (!m_settings)
        return;
    const QString file = m_settings->fileName();
    // QSettings replaces its file through a temporary that takes over the
    // permissions of the file it replaces: a file that is owner-only before
    // the write stays so, without a moment in which others could read it.
    if (m_written)
        makeOwnerOnlyFile(file);
    if (m_syncOnClose)
        m_settings->sync();
    m_settings.reset();
    if (m_written)
        restrictToOwner(file);
}

CSettingsSession openSettings()
{
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QCoreApplication::organizationName(),
                                                QCoreApplication::applicationName());
    return CSettingsSession(std::move(settings), false);
}

CSettingsSession openIniSettings(const CStringUtf8& path)
{
    return CSettingsSession(std::make_unique<QSettings>(toQString(path), QSettings::IniFormat), true);
}

void closeSettings(CSettingsSession& session)
{
    session.close();
}

void settingsSetValue(CSettingsSession& session, const CStringUtf8& key, const QVariant& value)
{
    session.markWritten();
    session.settings().setValue(toQString(key), value);
}

void settingsSetString(CSettingsSession& session, const CStringUtf8& key, const CStringUtf8& value)
{
    settingsSetValue(session, key, toQString(value));
}

void settingsSetByteArray(CSettingsSession& session, const CStringUtf8& key, const char* bytes, std::int32_t length)
{
    if (bytes == nullptr)
        length = 0;
    else if (length < 0)
        length = static_cast<std::int32_t>(std::strlen(bytes));
    settingsSetValue(session, key, QByteArray(bytes, length));
}

void settingsSetInt(CSettingsSession& session, const CStringUtf8& key, std::int32_t value)
{
    settingsSetValue(session, key, QVariant(static_cast<int>(value)));
}

void settingsSetUInt(CSettingsSession& session, const CStringUtf8& key, std::uint32_t value)
{
    settingsSetValue(session, key, QVariant(static_cast<uint>(value)));
}

void settingsSetInt64(CSettingsSession& session, const CStringUtf8& key, std::int64_t value)
{
    settingsSetValue(session, key, QVariant(static_cast<qlonglong>(value)));
}

void settingsSetDouble(CSettingsSession& session, const CStringUtf8& key, double value)
{
    settingsSetValue(session, key, QVariant(value));
}

void settingsSetBool(CSettingsSession& session, const CStringUtf8& key, bool value)
{
    settingsSetValue(session, key, QVariant(value));
}

bool settingsSetEncrypted(CSettingsSession& session, const CStringUtf8& key, const CStringUtf8& plainText,
                          const char* passText, const char* saltText)
{
    if (!plainText.empty()) {
        CSavedValueCipher cipher;
        cipher.init(passText, saltText);
        if (const std::optional<std::string> bytes = cipher.encrypt(plainText.c_str())) {
            settingsSetValue(session, key, QByteArray(bytes->data(), static_cast<int>(bytes->size())));
            return true;
        }
    }
    if (settingsHasValue(session, key))
        settingsRemove(session, key);
    return false;
}

void settingsRemove(CSettingsSession& session, const CStringUtf8& key)
{
    session.markWritten();
    session.settings().remove(toQString(key));
}

bool settingsHasValue(CSettingsSession& session, const CStringUtf8& key)
{
    return session.settings().contains(toQString(key));
}

QVariant settingsGetValue(CSettingsSession& session, const CStringUtf8& key, const QVariant& defaultValue)
{
    return session.settings().value(toQString(key), defaultValue);
}

CStringUtf8 settingsGetString(CSettingsSession& session, const CStringUtf8& key, const CStringUtf8& defaultValue)
{
    const QVariant value = settingsGetValue(session, key);
    return value.isValid() ? fromQString(value.toString()) : defaultValue;
}

QByteArray settingsGetByteArray(CSettingsSession& session, const CStringUtf8& key)
{
    return settingsGetValue(session, key).toByteArray();
}

std::int32_t settingsGetInt(CSettingsSession& session, const CStringUtf8& key, std::int32_t defaultValue)
{
    const QVariant value = settingsGetValue(session, key);
    return value.isValid() ? value.toInt() : defaultValue;
}

std::uint32_t settingsGetUInt(CSettingsSession& session, const CStringUtf8& key, std::uint32_t defaultValue)
{
    const QVariant value = settingsGetValue(session, key);
    return value.isValid() ? value.toUInt() : defaultValue;
}

std::int64_t settingsGetInt64(CSettingsSession& session, const CStringUtf8& key, std::int64_t defaultValue)
{
    const QVariant value = settingsGetValue(session, key);
    return value.isValid() ? value.toLongLong() : defaultValue;
}

double settingsGetDouble(CSettingsSession& session, const CStringUtf8& key, double defaultValue)
{
    const QVariant value = settingsGetValue(session, key);
    return value.isValid() ? value.toDouble() : defaultValue;
}

bool settingsGetBool(CSettingsSession& session, const CStringUtf8& key, bool defaultValue)
{
    const QVariant value = settingsGetValue(session, key);
    return value.isValid() ? value.toBool() : defaultValue;
}

CStringUtf8 settingsGetEncrypted(CSettingsSession& session, const CStringUtf8& key, const char* passText,
                                 const char* saltText)
{
    if (!settingsHasValue(session, key))
        return CStringUtf8();
    const QByteArray bytes = settingsGetByteArray(session, key);
    if (bytes.isEmpty())
        return CStringUtf8();
    CSavedValueCipher cipher;
    cipher.init(passText, saltText);
    const std::optional<std::string> plain =
        cipher.decrypt(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!plain)
        return CStringUtf8();
    // The text ends at its first NUL, as the plain text did when it was enciphered.
    const char* text = plain->c_str();
    if (!CStringUtf8::isValidUtf8(text))
        return CStringUtf8();
    return CStringUtf8(text);
}

} // namespace Vivor::cc
