#include "DemoSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>

namespace Vivor::demo {

namespace {

std::string text(const QSettings& file, const char* key)
{
    return file.value(QString::fromLatin1(key)).toString().toStdString();
}

} // namespace

std::string readDemoSettings(const std::string& path, CDemoSettings& settings)
{
    const QString fileName = QString::fromStdString(path);
    if (!QFileInfo(fileName).isFile())
        return "no such file: " + path;
    QSettings file(fileName, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return "cannot read " + path;

    CDemoSettings read;
    read.account.name = text(file, "Account/Name");
    read.account.password = text(file, "Account/Password");
    read.account.token = text(file, "Account/Token");
    read.account.nick = text(file, "Account/Nick");
    if (read.account.nick.empty())
        read.account.nick = read.account.name;
    bool ok = false;
    read.account.playerId = file.value(QStringLiteral("Account/PlayerId")).toUInt(&ok);
    if (!ok)
        read.account.playerId = 0;
    if (file.contains(QStringLiteral("Server/Port"))) {
        read.port = file.value(QStringLiteral("Server/Port")).toInt(&ok);
        if (!ok)
            read.port = 0;
    }

    if (read.account.name.empty())
        return "Account/Name is empty";
    if (read.account.password.empty())
        return "Account/Password is empty";
    if (read.account.token.empty())
        return "Account/Token is empty";
    if (read.account.playerId == 0)
        return "Account/PlayerId is not a player id";
    if (read.port < 1 || read.port > 65535)
        return "Server/Port is not a port";
    settings = read;
    return std::string();
}

bool parseDemoPort(const std::string& text, int& port)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok, 10);
    if (!ok || value < 1 || value > 65535)
        return false;
    port = value;
    return true;
}

std::string loadDemoSettings(const std::string& configFile, const std::string& portText, CDemoSettings& settings)
{
    if (configFile.empty())
        return "--config is required";
    std::string problem = readDemoSettings(configFile, settings);
    if (!problem.empty())
        return problem;
    if (!portText.empty() && !parseDemoPort(portText, settings.port))
        return "bad port " + portText;
    return std::string();
}

} // namespace Vivor::demo
