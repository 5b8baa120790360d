#include "cdm/device/DeviceDescription.h"

#include "cdm/device/ApplicationVersion.h"
#include "cdm/device/LinuxDeviceIdentity.h"

#include <cstdio>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The interface whose address is preferred when it has one.
constexpr char kPreferredInterface[] = "wlan0";

void appendItem(CStringUtf8& text, const char* key, const CStringUtf8& value)
{
    text.append(";").append(key).append("=").append(value);
}

void appendItemIfAny(CStringUtf8& text, const char* key, const CStringUtf8& value)
{
    if (!value.empty())
        appendItem(text, key, value);
}

CStringUtf8 screensText(const std::vector<CScreenSize>& screens)
{
    CStringUtf8 text;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (i != 0)
            text.append(",");
        text.append(CStringUtf8::fromInt32(screens[i].width));
        text.append("x");
        text.append(CStringUtf8::fromInt32(screens[i].height));
    }
    return text;
}

} // namespace

CStringUtf8 platformUuid(const IDeviceIdentitySource& source)
{
    return source.platformUuid();
}

CStringUtf8 platformSerialNumber(const IDeviceIdentitySource& source)
{
    return source.platformSerialNumber();
}

CStringUtf8 cpuSignature(const IDeviceIdentitySource& source)
{
    const std::optional<std::vector<std::uint8_t>> value = source.cpuSignatureValue();
    if (!value)
        return CStringUtf8();
    // The first four bytes, little-endian; a shorter value leaves the high
    // bytes zero.
    std::uint32_t signature = 0;
    for (std::size_t i = 0; i < value->size() && i < 4; ++i)
        signature |= static_cast<std::uint32_t>((*value)[i]) << (8 * i);
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(signature));
    return CStringUtf8(text);
}

CStringUtf8 macAddress(const IDeviceIdentitySource& source)
{
    CStringUtf8 address;
    for (const CNetworkInterfaceEntry& entry : source.networkInterfaces()) {
        if (entry.isLoopback || entry.hardwareAddress.empty())
            continue;
        const bool preferred = entry.name == kPreferredInterface;
        if (preferred || address.empty())
            address = entry.hardwareAddress;
        if (preferred)
            break;
    }
    return address;
}

CStringUtf8 deviceDescription(const IDeviceIdentitySource& source, const CStringUtf8& applicationVersion)
{
    const CStringUtf8 mac = macAddress(source);
    CStringUtf8 deviceId = platformUuid(source);
    if (deviceId.empty())
        deviceId = mac;

    CStringUtf8 text("platform=M");
    appendItem(text, "os", "M");
    appendItemIfAny(text, "os_ver", source.osProductVersion().replace(';', ' '));
    appendItemIfAny(text, "device_id", deviceId);
    appendItemIfAny(text, "mac", mac);
    appendItemIfAny(text, "cpu_id", cpuSignature(source));
    appendItemIfAny(text, "motherboard_id", platformSerialNumber(source));
    appendItemIfAny(text, "app_ver", applicationVersion);
    appendItem(text, "res", screensText(source.screenSizes()));
    return text;
}

const IDeviceIdentitySource& systemDeviceIdentitySource()
{
    static const CLinuxDeviceIdentitySource source;
    return source;
}

CStringUtf8 platformUuid()
{
    return platformUuid(systemDeviceIdentitySource());
}

CStringUtf8 platformSerialNumber()
{
    return platformSerialNumber(systemDeviceIdentitySource());
}

CStringUtf8 cpuSignature()
{
    return cpuSignature(systemDeviceIdentitySource());
}

CStringUtf8 macAddress()
{
    return macAddress(systemDeviceIdentitySource());
}

CStringUtf8 deviceDescription()
{
    return deviceDescription(systemDeviceIdentitySource(), kApplicationVersion);
}

} // namespace Vivor::cdm
