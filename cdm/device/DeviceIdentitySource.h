#pragma once

// Where the device description takes the machine's identifiers from: the
// platform's UUID and serial number, the processor signature, the network
// interfaces, the operating system's version and the screens. Each platform
// has its own source; tests give fixed answers.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vivor::cdm {

struct CNetworkInterfaceEntry
{
    qal::base::CStringUtf8 name;
    bool isLoopback = false;
    // Hexadecimal pairs separated by ":"; empty when the interface has none.
    qal::base::CStringUtf8 hardwareAddress;
};

struct CScreenSize
{
    int width = 0;
    int height = 0;
};

class IDeviceIdentitySource
{
public:
    virtual ~IDeviceIdentitySource() = default;

    // A stable identifier of the machine in UUID form; empty when none.
    virtual qal::base::CStringUtf8 platformUuid() const = 0;
    // The machine's serial number; empty when none.
    virtual qal::base::CStringUtf8 platformSerialNumber() const = 0;
    // The processor signature as the platform stores it (the first bytes are
    // a little-endian number); nothing when the platform gives none.
    virtual std::optional<std::vector<std::uint8_t>> cpuSignatureValue() const = 0;
    // Every network interface, in the platform's order.
    virtual std::vector<CNetworkInterfaceEntry> networkInterfaces() const = 0;
    // The operating system's product version text.
    virtual qal::base::CStringUtf8 osProductVersion() const = 0;
    // Every screen's size, in the platform's order.
    virtual std::vector<CScreenSize> screenSizes() const = 0;
};

} // namespace Vivor::cdm
