#include "cdm/device/LinuxDeviceIdentity.h"

#include "cdm/device/ScreenSizesSource.h"

#include <QString>
#include <QSysInfo>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

using TMachineId = std::array<std::uint8_t, 16>;

// This application's id, the message of the machine id's HMAC. Changing it
// changes every device id the server has seen.
constexpr TMachineId kApplicationId = {0xcb, 0xf3, 0x72, 0xdf, 0x79, 0x61, 0x4e, 0x34,
                                       0x98, 0xd2, 0xd5, 0x16, 0x57, 0xcb, 0xc1, 0xb6};

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return text.str();
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<TMachineId> parseMachineId(const std::string& text)
{
    const std::string digits = trimmed(text);
    if (digits.size() != 2 * sizeof(TMachineId))
        return std::nullopt;
    TMachineId id{};
    for (std::size_t i = 0; i < id.size(); ++i) {
        const int high = hexDigit(digits[2 * i]);
        const int low = hexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        id[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    if (std::all_of(id.begin(), id.end(), [](std::uint8_t b) { return b == 0; }))
        return std::nullopt;
    return id;
}

CStringUtf8 uuidText(const TMachineId& id)
{
    std::string text;
    char pair[3];
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>(id[i]));
        text += pair;
    }
    return CStringUtf8(text);
}

CStringUtf8 hardwareAddressText(const unsigned char* bytes, std::size_t count)
{
    // An address of zeros (tunnels and the like) identifies nothing.
    if (std::all_of(bytes, bytes + count, [](unsigned char b) { return b == 0; }))
        return CStringUtf8();
    std::string text;
    char pair[3];
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0)
            text += ':';
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>(bytes[i]));
        text += pair;
    }
    return CStringUtf8(text);
}

} // namespace

CLinuxDeviceIdentitySource::CLinuxDeviceIdentitySource(CLinuxDeviceFiles files) : m_files(std::move(files))
{
}

CStringUtf8 CLinuxDeviceIdentitySource::platformUuid() const
{
    for (const std::string& path : m_files.machineIdPaths) {
        if (const std::optional<std::string> text = readFile(path)) {
            CStringUtf8 uuid = appSpecificMachineUuid(*text);
            if (!uuid.empty())
                return uuid;
        }
    }
    return CStringUtf8();
}

CStringUtf8 CLinuxDeviceIdentitySource::platformSerialNumber() const
{
    const std::optional<std::string> text = readFile(m_files.serialNumberPath);
    if (!text)
        return CStringUtf8();
    const std::string serial = trimmed(*text);
    if (!CStringUtf8::isValidUtf8(serial.data(), serial.data() + serial.size()))
        return CStringUtf8();
    return CStringUtf8(serial);
}

std::optional<std::vector<std::uint8_t>> CLinuxDeviceIdentitySource::cpuSignatureValue() const
{
    const std::optional<std::string> text = readFile(m_files.cpuInfoPath);
    if (!text)
        return std::nullopt;
    const std::optional<std::uint32_t> signature = cpuSignatureFromCpuInfo(*text);
    if (!signature)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(4);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(*signature >> (8 * i));
    return bytes;
}

std::vector<CNetworkInterfaceEntry> CLinuxDeviceIdentitySource::networkInterfaces() const
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> guard(list, freeifaddrs);

    std::vector<std::pair<int, CNetworkInterfaceEntry>> found;
    for (const ifaddrs* item = list; item != nullptr; item = item->ifa_next) {
        if (item->ifa_addr == nullptr || item->ifa_addr->sa_family != AF_PACKET || item->ifa_name == nullptr)
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(item->ifa_addr);
        const std::size_t length = std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr);
        CNetworkInterfaceEntry entry;
        entry.name = CStringUtf8(item->ifa_name);
        entry.isLoopback = (item->ifa_flags & IFF_LOOPBACK) != 0;
        entry.hardwareAddress = hardwareAddressText(link->sll_addr, length);
        found.emplace_back(link->sll_ifindex, std::move(entry));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<CNetworkInterfaceEntry> interfaces;
    interfaces.reserve(found.size());
    for (auto& item : found)
        interfaces.push_back(std::move(item.second));
    return interfaces;
}

CStringUtf8 CLinuxDeviceIdentitySource::osProductVersion() const
{
    return CStringUtf8(QSysInfo::productVersion().toStdString());
}

std::vector<CScreenSize> CLinuxDeviceIdentitySource::screenSizes() const
{
    const std::shared_ptr<const IScreenSizesSource> source = installedScreenSizesSource();
    return source ? source->screenSizes() : std::vector<CScreenSize>();
}

CStringUtf8 appSpecificMachineUuid(const std::string& machineIdText)
{
    const std::optional<TMachineId> machineId = parseMachineId(machineIdText);
    if (!machineId)
        return CStringUtf8();

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (HMAC(EVP_sha256(), machineId->data(), static_cast<int>(machineId->size()), kApplicationId.data(),
             kApplicationId.size(), digest, &digestLength) == nullptr ||
        digestLength < sizeof(TMachineId))
        return CStringUtf8();

    TMachineId uuid{};
    std::copy(digest, digest + uuid.size(), uuid.begin());
    // Version 4, variant 1.
    uuid[6] = static_cast<std::uint8_t>((uuid[6] & 0x0F) | 0x40);
    uuid[8] = static_cast<std::uint8_t>((uuid[8] & 0x3F) | 0x80);
    return uuidText(uuid);
}

std::optional<std::uint32_t> cpuSignatureFromCpuInfo(const std::string& cpuInfoText)
{
    std::optional<std::uint32_t> family;
    std::optional<std::uint32_t> model;
    std::optional<std::uint32_t> stepping;

    std::istringstream lines(cpuInfoText);
    std::string line;
    while (std::getline(lines, line)) {
        if (trimmed(line).empty()) {
            // The first processor's block ends here.
            if (family || model || stepping)
                break;
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = trimmed(line.substr(0, colon));
        const std::string value = trimmed(line.substr(colon + 1));
        std::optional<std::uint32_t>* target = key == "cpu family" ? &family
                                               : key == "model"    ? &model
                                               : key == "stepping" ? &stepping
                                                                   : nullptr;
        if (target == nullptr || target->has_value())
            continue;
        if (value.empty() || value.size() > 9 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        *target = static_cast<std::uint32_t>(std::stoul(value));
    }
    if (!family || !model || !stepping || *stepping > 0xF || *model > 0xFF || *family > 0xFF + 0xF)
        return std::nullopt;

    // The kernel shows the family as base + extended (when the base is 15)
    // and the model with the extended model in its high nibble.
    const std::uint32_t baseFamily = *family >= 0xF ? 0xF : *family;
    const std::uint32_t extendedFamily = *family >= 0xF ? *family - 0xF : 0;
    return *stepping | ((*model & 0xF) << 4) | (baseFamily << 8) | ((*model >> 4) << 16) | (extendedFamily << 20);
}

} // namespace Vivor::cdm
