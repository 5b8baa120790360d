#pragma once

// The text that describes the machine to the lobby server ("SetDeviceLabel")
// and to the analytics sender: key=value items separated by ";", always
// starting "platform=M;os=M" and always ending with ";res=" and the screen
// sizes. An identifier the machine does not give leaves its item out.

#include "base/strings/StringUtf8.h"
#include "cdm/device/DeviceIdentitySource.h"

namespace Vivor::cdm {

// The identifiers as the description writes them, each empty when the source
// gives none.
qal::base::CStringUtf8 platformUuid(const IDeviceIdentitySource& source);
qal::base::CStringUtf8 platformSerialNumber(const IDeviceIdentitySource& source);
// Eight upper-case hexadecimal digits.
qal::base::CStringUtf8 cpuSignature(const IDeviceIdentitySource& source);
// The address of "wlan0" when it has one, else of the first interface that is
// not a loopback and has one.
qal::base::CStringUtf8 macAddress(const IDeviceIdentitySource& source);

// The description built from the source; "device_id" falls back to the MAC
// address when the machine has no UUID.
qal::base::CStringUtf8 deviceDescription(const IDeviceIdentitySource& source,
                                         const qal::base::CStringUtf8& applicationVersion);

// The same for this machine (systemDeviceIdentitySource) and this build.
qal::base::CStringUtf8 platformUuid();
qal::base::CStringUtf8 platformSerialNumber();
qal::base::CStringUtf8 cpuSignature();
qal::base::CStringUtf8 macAddress();
qal::base::CStringUtf8 deviceDescription();

// This machine's identifier source.
const IDeviceIdentitySource& systemDeviceIdentitySource();

} // namespace Vivor::cdm
