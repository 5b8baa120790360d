#include "cdm/device/DeviceDescription.h"
#include "cdm/device/LinuxDeviceIdentity.h"
#include "cdm/device/ScreenSizesSource.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

using qal::base::CStringUtf8;
using Vivor::cdm::appSpecificMachineUuid;
using Vivor::cdm::CLinuxDeviceFiles;
using Vivor::cdm::CLinuxDeviceIdentitySource;
using Vivor::cdm::cpuSignatureFromCpuInfo;

namespace {

// The app-specific id that systemd derives for this application from the
// machine id 0123456789abcdef0123456789abcdef
// (systemd-id128 machine-id --app-specific=cbf372df79614e3498d2d51657cbc1b6).
constexpr char kKnownMachineId[] = "0123456789abcdef0123456789abcdef";
constexpr char kKnownAppSpecificUuid[] = "7C09A9AB-72A5-43DA-8AF2-46B0FEEE2064";

void writeFile(const QString& path, const std::string& text)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << text;
}

bool isUpperHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Upper-case hexadecimal digits in the given groups, separated by the
// separator, e.g. {8, 4, 4, 4, 12} and '-' for a UUID.
bool matchesHexGroups(const std::string& text, const std::vector<std::size_t>& groups, char separator)
{
    std::size_t pos = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g != 0 && (pos >= text.size() || text[pos++] != separator))
            return false;
        for (std::size_t i = 0; i < groups[g]; ++i, ++pos) {
            if (pos >= text.size() || !isUpperHex(text[pos]))
                return false;
        }
    }
    return pos == text.size();
}

std::string readWholeFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LinuxDeviceIdentityTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char* name) const { return dir.filePath(name); }

    CLinuxDeviceFiles filesIn() const
    {
        CLinuxDeviceFiles files;
        files.machineIdPaths = {path("machine-id").toStdString(), path("dbus-machine-id").toStdString()};
        files.cpuInfoPath = path("cpuinfo").toStdString();
        files.serialNumberPath = path("product_serial").toStdString();
        return files;
    }

    QTemporaryDir dir;
};

TEST_F(LinuxDeviceIdentityTest, TheMachineIdIsSentOnlyAsAnApplicationSpecificUuid)
{
    EXPECT_EQ(appSpecificMachineUuid(kKnownMachineId), kKnownAppSpecificUuid);
    EXPECT_EQ(appSpecificMachineUuid(std::string(kKnownMachineId) + "\n"), kKnownAppSpecificUuid);
    EXPECT_EQ(appSpecificMachineUuid("0123456789ABCDEF0123456789ABCDEF"), kKnownAppSpecificUuid);

    const CStringUtf8 other = appSpecificMachineUuid("fedcba9876543210fedcba9876543210");
    EXPECT_NE(other, kKnownAppSpecificUuid);
    const std::string otherText = other.c_str();
    EXPECT_TRUE(matchesHexGroups(otherText, {8, 4, 4, 4, 12}, '-')) << otherText;
    // Version 4, variant 1.
    EXPECT_EQ(otherText[14], '4');
    EXPECT_NE(std::string("89AB").find(otherText[19]), std::string::npos) << otherText;

    // Nothing that is not a machine id yields an identifier.
    for (const char* bad : {"", "uninitialized\n", "00000000000000000000000000000000",
                            "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                            "0123456789abcdef0123456789abcdeg", "01234567-89ab-cdef-0123-456789abcdef"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(appSpecificMachineUuid(bad), "");
    }
}

TEST_F(LinuxDeviceIdentityTest, TheUuidComesFromTheFirstFileWithAValidMachineId)
{
    CLinuxDeviceIdentitySource source(filesIn());
    EXPECT_EQ(source.platformUuid(), "");

    writeFile(path("dbus-machine-id"), std::string(kKnownMachineId) + "\n");
    EXPECT_EQ(source.platformUuid(), kKnownAppSpecificUuid);

    writeFile(path("machine-id"), "uninitialized\n");
    EXPECT_EQ(source.platformUuid(), kKnownAppSpecificUuid);

    writeFile(path("machine-id"), "fedcba9876543210fedcba9876543210\n");
    EXPECT_EQ(source.platformUuid(), appSpecificMachineUuid("fedcba9876543210fedcba9876543210"));
    EXPECT_EQ(std::string(source.platformUuid().c_str()).find("fedcba"), std::string::npos);
}

TEST_F(LinuxDeviceIdentityTest, ThisMachinesUuidIsNotItsMachineId)
{
    const std::string machineId = readWholeFile("/etc/machine-id");
    const CStringUtf8 uuid = CLinuxDeviceIdentitySource().platformUuid();
    if (appSpecificMachineUuid(machineId).empty())
        GTEST_SKIP() << "no machine id here";
    EXPECT_EQ(uuid, appSpecificMachineUuid(machineId));
    std::string plainUuid;
    for (const char c : std::string(uuid.c_str())) {
        if (c != '-')
            plainUuid += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(machineId.find(plainUuid), std::string::npos);
}

TEST_F(LinuxDeviceIdentityTest, TheProcessorSignatureIsRebuiltFromCpuInfo)
{
    struct Row
    {
        const char* name;
        std::string text;
        std::optional<std::uint32_t> expected;
    };
    const auto block = [](const char* family, const char* model, const char* stepping) {
        return std::string("processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: ") + family +
               "\nmodel\t\t: " + model + "\nmodel name\t: Some CPU @ 3.00GHz\nstepping\t: " + stepping +
               "\nflags\t\t: fpu vme\n\n";
    };
    const Row rows[] = {
        // Family 6, model 0x9E (extended model 9), stepping 10.
        {"intel", block("6", "158", "10"), 0x000906EAu},
        // Family 0x1A = 0xF + 0xB, model 2, stepping 1.
        {"amd zen 5", block("26", "2", "1"), 0x00B00F21u},
        // Family 0x17, model 0x31, stepping 0.
        {"amd zen 2", block("23", "49", "0"), 0x00830F10u},
        {"family 15 itself", block("15", "4", "3"), 0x00000F43u},
        {"old family 5", block("5", "2", "12"), 0x0000052Cu},
        {"only the first processor counts", block("6", "158", "10") + block("6", "85", "4"), 0x000906EAu},
        {"no cpuid fields (arm)", "processor\t: 0\nBogoMIPS\t: 48.00\nCPU implementer\t: 0x41\n\n", std::nullopt},
        {"stepping unknown", block("6", "158", "unknown"), std::nullopt},
        {"stepping out of range", block("6", "158", "16"), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cpuSignatureFromCpuInfo(row.text), row.expected);
    }

    writeFile(path("cpuinfo"), block("6", "158", "10"));
    CLinuxDeviceIdentitySource source(filesIn());
    EXPECT_EQ(Vivor::cdm::cpuSignature(source), "000906EA");
    CLinuxDeviceIdentitySource noFiles(CLinuxDeviceFiles{{}, path("missing").toStdString(), ""});
    EXPECT_EQ(Vivor::cdm::cpuSignature(noFiles), "");
}

#if defined(__x86_64__) || defined(__i386__)
TEST_F(LinuxDeviceIdentityTest, TheRebuiltSignatureMatchesTheProcessorsOwn)
{
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    ASSERT_TRUE(__get_cpuid(1, &eax, &ebx, &ecx, &edx));
    const std::optional<std::uint32_t> rebuilt = cpuSignatureFromCpuInfo(readWholeFile("/proc/cpuinfo"));
    ASSERT_TRUE(rebuilt.has_value());
    // The processor type bits (12 and 13) and the reserved top bits are not
    // shown by the kernel; they are 0 on current processors.
    EXPECT_EQ(*rebuilt, eax & 0x0FFF0FFFu);
}
#endif

TEST_F(LinuxDeviceIdentityTest, TheSerialNumberIsTheTrimmedFileTextWhenReadable)
{
    CLinuxDeviceIdentitySource source(filesIn());
    EXPECT_EQ(source.platformSerialNumber(), "");
    writeFile(path("product_serial"), "  PF2ABCDE\n");
    EXPECT_EQ(source.platformSerialNumber(), "PF2ABCDE");
    writeFile(path("product_serial"), "\xff\xfe\n");
    EXPECT_EQ(source.platformSerialNumber(), "");
}

TEST_F(LinuxDeviceIdentityTest, NetworkInterfacesIncludeTheLoopbackAndWellFormedAddresses)
{
    const auto interfaces = CLinuxDeviceIdentitySource().networkInterfaces();
    bool sawLoopback = false;
    for (const auto& entry : interfaces) {
        SCOPED_TRACE(entry.name.c_str());
        sawLoopback = sawLoopback || entry.isLoopback;
        if (!entry.hardwareAddress.empty()) {
            const std::string address = entry.hardwareAddress.c_str();
            EXPECT_TRUE(matchesHexGroups(address, std::vector<std::size_t>((address.size() + 1) / 3, 2), ':'))
                << address;
            EXPECT_NE(entry.hardwareAddress, "00:00:00:00:00:00");
        }
    }
    EXPECT_TRUE(sawLoopback);
    const std::string mac = Vivor::cdm::macAddress().c_str();
    EXPECT_TRUE(mac.empty() || matchesHexGroups(mac, {2, 2, 2, 2, 2, 2}, ':')) << mac;
}

TEST_F(LinuxDeviceIdentityTest, ThisMachinesDescriptionHasTheFixedFrame)
{
    const std::string text = Vivor::cdm::deviceDescription().c_str();
    EXPECT_EQ(text.rfind("platform=M;os=M;", 0), 0u) << text;
    EXPECT_NE(text.find(";app_ver=1.7.180109;res="), std::string::npos) << text;
    const CStringUtf8 uuid = Vivor::cdm::platformUuid();
    if (!uuid.empty()) {
        EXPECT_NE(text.find(std::string(";device_id=") + uuid.c_str() + ";"), std::string::npos) << text;
    }
}

// The Linux source reports the screens of whatever source the application
// installed, and none before.
class CFixedScreens : public Vivor::cdm::IScreenSizesSource
{
public:
    std::vector<Vivor::cdm::CScreenSize> screenSizes() const override { return {{1280, 800}, {2560, 1440}}; }
};

TEST(LinuxDeviceScreensTest, ScreensComeFromTheInstalledSource)
{
    CLinuxDeviceIdentitySource source;
    EXPECT_TRUE(source.screenSizes().empty());
    Vivor::cdm::installScreenSizesSource(std::make_shared<CFixedScreens>());
    const auto sizes = source.screenSizes();
    Vivor::cdm::installScreenSizesSource(nullptr);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1].width, 2560);
    EXPECT_EQ(sizes[1].height, 1440);
    EXPECT_TRUE(source.screenSizes().empty());
}

} // namespace
