#pragma once

// The one way to values kept between runs: a short-lived session over
// QSettings, opened in a scope, read and written through typed accessors that
// take the key as UTF-8 text, closed at the end of the scope. Two stores: the
// user settings (the native store named by the Qt application's organization
// and application names) and INI files at a given path.
//
// Files written through a session are readable by their owner only (0600):
// the user settings hold the saved login.
//
// Nothing here reports a storage error: a value that cannot be written is
// lost, a key that cannot be read gives the default. Readers convert with Qt's
// variant rules and no success check (a text that is not a number reads as 0).

#include "config/common/QtText.h"
#include "base/strings/StringUtf8.h"

#include <QVariant>

#include <cstdint>
#include <memory>

class QSettings;

namespace Vivor::cc {

class CSettingsSession
{
public:
    CSettingsSession(CSettingsSession&& other) noexcept;
    CSettingsSession& operator=(CSettingsSession&& other) noexcept;
    CSettingsSession(const CSettingsSession&) = delete;
    CSettingsSession& operator=(const CSettingsSession&) = delete;
    // Closes the session when it is still open (see closeSettings).
    ~CSettingsSession();

    bool isOpen() const { return m_settings != nullptr; }
    bool syncOnClose() const { return m_syncOnClose; }
    // The open store; only while isOpen().
    QSettings& settings() { return *m_settings; }
    // The file behind the store.
    QString fileName() const;

    // Every writer and remover marks the session, so that closing it knows a
    // file will be written.
    void markWritten() { m_written = true; }

private:
    friend CSettingsSession openSettings();
    friend CSettingsSession openIniSettings(const qal::base::CStringUtf8& path);
    friend void closeSettings(CSettingsSession& session);

    CSettingsSession(std::unique_ptr<QSettings> settings, bool syncOnClose);
    void close();

    std::unique_ptr<QSettings> m_settings;
    bool m_syncOnClose = false;
    bool m_written = false;
};

// The user settings: native format, user scope, the application's
// organization and application names. Not written at close: QSettings writes
// them in its own time (at the latest when the session is destroyed).
CSettingsSession openSettings();
// The INI file at the path; the file is made on the first write. Pending
// changes are written when the session closes.
CSettingsSession openIniSettings(const qal::base::CStringUtf8& path);
// Writes pending changes when the session syncs on close, then lets the store
// go. A closed session stays closed; closing it again does nothing.
void closeSettings(CSettingsSession& session);

// Writers. None reports failure.
void settingsSetValue(CSettingsSession& session, const qal::base::CStringUtf8& key, const QVariant& value);
void settingsSetString(CSettingsSession& session, const qal::base::CStringUtf8& key,
                       const qal::base::CStringUtf8& value);
// A negative length stores the bytes up to the first NUL.
void settingsSetByteArray(CSettingsSession& session, const qal::base::CStringUtf8& key, const char* bytes,
                          std::int32_t length);
void settingsSetInt(CSettingsSession& session, const qal::base::CStringUtf8& key, std::int32_t value);
void settingsSetUInt(CSettingsSession& session, const qal::base::CStringUtf8& key, std::uint32_t value);
void settingsSetInt64(CSettingsSession& session, const qal::base::CStringUtf8& key, std::int64_t value);
void settingsSetDouble(CSettingsSession& session, const qal::base::CStringUtf8& key, double value);
void settingsSetBool(CSettingsSession& session, const qal::base::CStringUtf8& key, bool value);
// Enciphers the text with the saved-value cipher (a null or empty pass or salt
// text takes the cipher's default) and stores the raw cipher bytes. An empty
// text, or a cipher failure, removes the key instead and gives false.
bool settingsSetEncrypted(CSettingsSession& session, const qal::base::CStringUtf8& key,
                          const qal::base::CStringUtf8& plainText, const char* passText = nullptr,
                          const char* saltText = nullptr);
// Removes the key; for a group key, the whole group.
void settingsRemove(CSettingsSession& session, const qal::base::CStringUtf8& key);

// Readers. A missing key gives the default.
bool settingsHasValue(CSettingsSession& session, const qal::base::CStringUtf8& key);
QVariant settingsGetValue(CSettingsSession& session, const qal::base::CStringUtf8& key,
                          const QVariant& defaultValue = QVariant());
qal::base::CStringUtf8 settingsGetString(CSettingsSession& session, const qal::base::CStringUtf8& key,
                                         const qal::base::CStringUtf8& defaultValue = qal::base::CStringUtf8());
QByteArray settingsGetByteArray(CSettingsSession& session, const qal::base::CStringUtf8& key);
std::int32_t settingsGetInt(CSettingsSession& session, const qal::base::CStringUtf8& key,
                            std::int32_t defaultValue = 0);
std::uint32_t settingsGetUInt(CSettingsSession& session, const qal::base::CStringUtf8& key,
                              std::uint32_t defaultValue = 0);
std::int64_t settingsGetInt64(CSettingsSession& session, const qal::base::CStringUtf8& key,
                              std::int64_t defaultValue = 0);
double settingsGetDouble(CSettingsSession& session, const qal::base::CStringUtf8& key, double defaultValue = 0.0);
bool settingsGetBool(CSettingsSession& session, const qal::base::CStringUtf8& key, bool defaultValue = false);
// The deciphered text of the stored bytes; empty when the key is missing or
// empty, when deciphering fails or when the result is not valid UTF-8.
qal::base::CStringUtf8 settingsGetEncrypted(CSettingsSession& session, const qal::base::CStringUtf8& key,
                                            const char* passText = nullptr, const char* saltText = nullptr);

} // namespace Vivor::cc
