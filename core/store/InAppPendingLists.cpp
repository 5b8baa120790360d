#include "core/store/InAppPendingLists.h"

#include <QByteArray>
#include <QList>

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

// An unsigned 32-bit decimal after optional blanks; 0 when the text is empty
// or not such a number.
std::uint32_t clubIdOf(const CStringUtf8& text)
{
    bool ok = false;
    const qulonglong value = QByteArray(text.c_str(), static_cast<int>(text.size())).trimmed().toULongLong(&ok, 10);
    return ok && value <= UINT32_MAX ? static_cast<std::uint32_t>(value) : 0;
}

} // namespace

std::vector<CInAppPendingRequest>& inAppPendingRequests()
{
    static std::vector<CInAppPendingRequest> requests;
    return requests;
}

std::vector<CInAppPendingPurchase>& inAppPendingPurchases()
{
    static std::vector<CInAppPendingPurchase> purchases;
    return purchases;
}

CStringUtf8 pendingPurchasesText(const std::vector<CInAppPendingPurchase>& purchases)
{
    CStringUtf8 text;
    for (std::size_t index = 0; index < purchases.size(); ++index) {
        if (index != 0)
            text.append(";");
        text.append(purchases[index].productId);
        text.append(", ");
        text.append(CStringUtf8::fromUInt32(purchases[index].clubId));
    }
    return text;
}

std::vector<CInAppPendingPurchase> parsePendingPurchases(const CStringUtf8& text)
{
    std::vector<CInAppPendingPurchase> purchases;
    if (text.empty())
        return purchases;
    // Empty parts count: "id," is an entry with club 0, ",5" has no product id.
    const QByteArray bytes(text.c_str(), static_cast<int>(text.size()));
    for (const QByteArray& piece : bytes.split(';')) {
        const QList<QByteArray> parts = piece.split(',');
        if (parts.size() != 2 || parts[0].isEmpty())
            continue;
        purchases.push_back({CStringUtf8(parts[0].constData(), static_cast<std::size_t>(parts[0].size())),
                             clubIdOf(CStringUtf8(parts[1].constData(), static_cast<std::size_t>(parts[1].size())))});
    }
    return purchases;
}

} // namespace Vivor::cc
