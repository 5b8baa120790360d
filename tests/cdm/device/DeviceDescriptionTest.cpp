#include "cdm/device/ApplicationVersion.h"
#include "cdm/device/DeviceDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qal::base::CStringUtf8;
using Vivor::cdm::CNetworkInterfaceEntry;
using Vivor::cdm::CScreenSize;
using Vivor::cdm::IDeviceIdentitySource;

namespace {

// A machine described by the test.
class CFakeDeviceSource : public IDeviceIdentitySource
{
public:
    CStringUtf8 platformUuid() const override { return uuid; }
    CStringUtf8 platformSerialNumber() const override { return serial; }
    std::optional<std::vector<std::uint8_t>> cpuSignatureValue() const override { return cpu; }
    std::vector<CNetworkInterfaceEntry> networkInterfaces() const override { return interfaces; }
    CStringUtf8 osProductVersion() const override { return osVersion; }
    std::vector<CScreenSize> screenSizes() const override { return screens; }

    CStringUtf8 uuid{"564D1F2A-0C3B-4E5D-9F60-7A8B9C0D1E2F"};
    CStringUtf8 serial{"C02XK1JHJG5H"};
    std::optional<std::vector<std::uint8_t>> cpu{std::vector<std::uint8_t>{0xA2, 0x06, 0x09, 0x00}};
    std::vector<CNetworkInterfaceEntry> interfaces{
        {"lo", true, "00:00:00:00:00:00"},
        {"eth0", false, "52:54:00:12:34:56"},
    };
    CStringUtf8 osVersion{"12"};
    std::vector<CScreenSize> screens{{1440, 900}};
};

CNetworkInterfaceEntry iface(const char* name, const char* address, bool loopback = false)
{
    return CNetworkInterfaceEntry{name, loopback, address};
}

} // namespace

TEST(DeviceDescriptionTest, AFullDescriptionListsEveryKeyInOrder)
{
    CFakeDeviceSource machine;
    machine.screens = {{1440, 900}, {1920, 1080}};
    EXPECT_EQ(Vivor::cdm::deviceDescription(machine, Vivor::cdm::kApplicationVersion),
              "platform=M;os=M;os_ver=12;device_id=564D1F2A-0C3B-4E5D-9F60-7A8B9C0D1E2F;mac=52:54:00:12:34:56;"
              "cpu_id=000906A2;motherboard_id=C02XK1JHJG5H;app_ver=1.7.180109;res=1440x900,1920x1080");
}

TEST(DeviceDescriptionTest, MissingIdentifiersLeaveTheirItemsOutAndDeviceIdFallsBackToTheMac)
{
    struct Row
    {
        const char* name;
        bool uuid;
        bool mac;
        bool cpu;
        bool serial;
        bool osVersion;
        bool screens;
        const char* expected;
    };
    const Row rows[] = {
        {"no uuid", false, true, true, true, true, true,
         "platform=M;os=M;os_ver=12;device_id=52:54:00:12:34:56;mac=52:54:00:12:34:56;cpu_id=000906A2;"
         "motherboard_id=C02XK1JHJG5H;app_ver=1.7.180109;res=1440x900"},
        {"no uuid and no interface with an address", false, false, true, true, true, true,
         "platform=M;os=M;os_ver=12;cpu_id=000906A2;motherboard_id=C02XK1JHJG5H;app_ver=1.7.180109;res=1440x900"},
        {"no mac, uuid kept", true, false, true, true, true, true,
         "platform=M;os=M;os_ver=12;device_id=564D1F2A-0C3B-4E5D-9F60-7A8B9C0D1E2F;cpu_id=000906A2;"
         "motherboard_id=C02XK1JHJG5H;app_ver=1.7.180109;res=1440x900"},
        {"nothing at all", false, false, false, false, false, false, "platform=M;os=M;app_ver=1.7.180109;res="},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CFakeDeviceSource machine;
        if (!row.uuid)
            machine.uuid = "";
        if (!row.mac)
            machine.interfaces = {iface("lo", "00:00:00:00:00:00", true), iface("tun0", "")};
        if (!row.cpu)
            machine.cpu.reset();
        if (!row.serial)
            machine.serial = "";
        if (!row.osVersion)
            machine.osVersion = "";
        if (!row.screens)
            machine.screens.clear();
        EXPECT_EQ(Vivor::cdm::deviceDescription(machine, Vivor::cdm::kApplicationVersion), row.expected);
    }
    CFakeDeviceSource machine;
    EXPECT_EQ(Vivor::cdm::deviceDescription(machine, ""),
              "platform=M;os=M;os_ver=12;device_id=564D1F2A-0C3B-4E5D-9F60-7A8B9C0D1E2F;mac=52:54:00:12:34:56;"
              "cpu_id=000906A2;motherboard_id=C02XK1JHJG5H;res=1440x900");
}

TEST(DeviceDescriptionTest, SemicolonsInTheSystemVersionBecomeBlanks)
{
    CFakeDeviceSource machine;
    machine.osVersion = "12;beta;;2";
    const std::string text = Vivor::cdm::deviceDescription(machine, "1").c_str();
    EXPECT_NE(text.find(";os_ver=12 beta  2;device_id="), std::string::npos) << text;
}

TEST(DeviceDescriptionTest, TheMacComesFromWlan0OrTheFirstInterfaceWithAnAddress)
{
    struct Row
    {
        const char* name;
        std::vector<CNetworkInterfaceEntry> interfaces;
        const char* expected;
    };
    const Row rows[] = {
        {"wlan0 wins over earlier ones",
         {iface("lo", "00:00:00:00:00:00", true), iface("eth0", "AA:00:00:00:00:01"), iface("wlan0", "AA:00:00:00:00:02"),
          iface("eth1", "AA:00:00:00:00:03")},
         "AA:00:00:00:00:02"},
        {"first non-loopback with an address",
         {iface("tun0", ""), iface("lo", "00:00:00:00:00:00", true), iface("eth1", "AA:00:00:00:00:03"),
          iface("eth0", "AA:00:00:00:00:01")},
         "AA:00:00:00:00:03"},
        {"wlan0 without an address does not count",
         {iface("eth0", "AA:00:00:00:00:01"), iface("wlan0", "")}, "AA:00:00:00:00:01"},
        {"names are exact", {iface("WLAN0", "AA:00:00:00:00:01"), iface("wlan0x", "AA:00:00:00:00:02")},
         "AA:00:00:00:00:01"},
        {"a loopback named wlan0 is skipped",
         {iface("eth0", "AA:00:00:00:00:01"), iface("wlan0", "AA:00:00:00:00:02", true)}, "AA:00:00:00:00:01"},
        {"only loopback", {iface("lo", "00:00:00:00:00:00", true)}, ""},
        {"no interfaces", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CFakeDeviceSource machine;
        machine.interfaces = row.interfaces;
        EXPECT_EQ(Vivor::cdm::macAddress(machine), row.expected);
    }
}

TEST(DeviceDescriptionTest, TheProcessorSignatureIsEightUpperCaseDigitsOfItsFirstFourBytes)
{
    struct Row
    {
        std::optional<std::vector<std::uint8_t>> value;
        const char* expected;
    };
    const Row rows[] = {
        {std::vector<std::uint8_t>{0x01, 0x00, 0x00, 0x00}, "00000001"},
        {std::vector<std::uint8_t>{0xA7, 0x06, 0x0B, 0x00}, "000B06A7"},
        {std::vector<std::uint8_t>{0xEF, 0xCD, 0xAB, 0x89, 0x55, 0x66}, "89ABCDEF"},
        {std::vector<std::uint8_t>{0x12, 0x34}, "00003412"},
        {std::vector<std::uint8_t>{}, "00000000"},
        {std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        CFakeDeviceSource machine;
        machine.cpu = row.value;
        EXPECT_EQ(Vivor::cdm::cpuSignature(machine), row.expected);
    }
}
