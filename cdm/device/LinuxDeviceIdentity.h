#pragma once

// The device identifiers of a Linux machine.
//
// The machine id of /etc/machine-id must not leave the machine as it is, so
// the UUID sent is derived from it for this application alone, the way
// systemd derives application-specific machine ids: HMAC-SHA256 keyed with
// the machine id over this application's id, cut to 128 bits and marked as a
// version 4 UUID. The processor signature is rebuilt from the family, model
// and stepping of /proc/cpuinfo; the serial number is the firmware's product
// serial, which only a privileged user may read.

#include "cdm/device/DeviceIdentitySource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vivor::cdm {

// The files the Linux source reads; tests point them elsewhere.
struct CLinuxDeviceFiles
{
    // The first readable file with a valid machine id is used.
    std::vector<std::string> machineIdPaths{"/etc/machine-id", "/var/lib/dbus/machine-id"};
    std::string cpuInfoPath{"/proc/cpuinfo"};
    std::string serialNumberPath{"/sys/class/dmi/id/product_serial"};
};

class CLinuxDeviceIdentitySource : public IDeviceIdentitySource
{
public:
    CLinuxDeviceIdentitySource() = default;
    explicit CLinuxDeviceIdentitySource(CLinuxDeviceFiles files);

    qal::base::CStringUtf8 platformUuid() const override;
    qal::base::CStringUtf8 platformSerialNumber() const override;
    std::optional<std::vector<std::uint8_t>> cpuSignatureValue() const override;
    // From getifaddrs, in interface index order.
    std::vector<CNetworkInterfaceEntry> networkInterfaces() const override;
    // QSysInfo::productVersion.
    qal::base::CStringUtf8 osProductVersion() const override;
    // The installed screen sizes source's answer (ScreenSizesSource.h); none
    // while no source is installed.
    std::vector<CScreenSize> screenSizes() const override;

private:
    CLinuxDeviceFiles m_files;
};

// The application-specific UUID of a machine id text (32 hexadecimal digits,
// surrounding blanks ignored), upper-case in 8-4-4-4-12 form. Empty for a
// text that is not a machine id or for the all-zero id.
qal::base::CStringUtf8 appSpecificMachineUuid(const std::string& machineIdText);

// The CPUID signature (leaf 1, EAX) of the first processor of a
// /proc/cpuinfo text, rebuilt from its "cpu family", "model" and "stepping";
// nothing when the text lacks them (processors without CPUID).
std::optional<std::uint32_t> cpuSignatureFromCpuInfo(const std::string& cpuInfoText);

} // namespace Vivor::cdm
