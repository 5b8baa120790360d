#include "core/store/ClubShopJson.h"

#include "base/logging/Logger.h"

#include <QByteArray>

#include <limits>
#include <map>

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

qal::base::logging::CLogger& shopLogger()
{
    static qal::base::logging::CLogger logger("CC.ClubPurchasingService");
    return logger;
}

// The resource's attributes: an object. A resource whose "attributes" is
// missing or a plain value is left out of its list, and the log says so.
const CWebServicesDataItem* attributesOf(const CWebServicesDataItem& resource)
{
    const CWebServicesDataItem* attributes = resource.child("attributes");
    if (attributes != nullptr && attributes->value().empty())
        return attributes;
    QAL_LOG_WARN(shopLogger(), qal::base::concat(qal::base::concat("Shop resource ", resource.getString("id")),
                                                 attributes == nullptr ? " skipped: no \"attributes\""
                                                                       : " skipped: \"attributes\" is no object"));
    return nullptr;
}

const CWebServicesDataItem* childOf(const CWebServicesDataItem& item, const char* first, const char* second)
{
    const CWebServicesDataItem* child = item.child(first);
    return child != nullptr ? child->child(second) : nullptr;
}

// A whole signed decimal number; 0 when the text is no such number.
template <typename T>
T signedNumber(const CStringUtf8& text)
{
    bool ok = false;
    const qlonglong value = QByteArray(text.c_str(), static_cast<int>(text.size())).toLongLong(&ok, 10);
    if (!ok || value < static_cast<qlonglong>(std::numeric_limits<T>::min())
        || value > static_cast<qlonglong>(std::numeric_limits<T>::max()))
        return 0;
    return static_cast<T>(value);
}

} // namespace

std::shared_ptr<CClubPurchasingProduct> parseClubProduct(const CWebServicesDataItem& item)
{
    const CWebServicesDataItem* attributes = attributesOf(item);
    if (attributes == nullptr)
        return nullptr;
    auto product = std::make_shared<CClubPurchasingProduct>();
    product->m_id = item.getUInt("id");
    product->m_name = attributes->getString("name");
    product->m_description = attributes->getString("description");
    product->m_value = attributes->getString("value");
    product->m_type = attributes->getString("type");
    product->m_price = attributes->getString("price");
    product->m_icon = attributes->getString("icon");
    product->m_fastPurchase = attributes->getBool("is-fast-purchase");
    product->m_count = attributes->getString("count");
    product->m_duration = attributes->getString("duration");

    const CStringUtf8& type = product->m_type;
    if (type == "L") {
        product->m_clubLevel = attributes->getString("club-level");
        product->m_managers = attributes->getString("managers");
        product->m_members = attributes->getString("members");
        product->m_unionsAvailable = attributes->getString("unions-available");
    } else if (!type.empty()) {
        const char letter = type.c_str()[0];
        if (letter == 'I' || letter == 'K') {
            product->m_time = attributes->getInt("time");
        } else if (letter == 'T') {
            product->m_smallBlindFrom = signedNumber<std::int64_t>(attributes->getString("small-blind-from"));
            product->m_smallBlindTo = signedNumber<std::int64_t>(attributes->getString("small-blind-to"));
            // A product without "game-type" is kept with no game type: no
            // table matches it.
            if (const CWebServicesDataItem* gameTypes = attributes->child("game-type")) {
                for (const auto& [key, gameType] : gameTypes->children()) {
                    const std::int32_t value = signedNumber<std::int32_t>(gameType.value());
                    if (value != 0)
                        product->m_gameTypes.insert(value);
                }
            }
        }
    }
    return product;
}

void parseClubProducts(const CWebServicesDataItem& data, TClubProducts& products)
{
    products.clear();
    std::map<std::uint32_t, std::shared_ptr<CClubPurchasingProduct>> included;
    if (const CWebServicesDataItem* list = data.child("included")) {
        for (const auto& [key, entry] : list->children())
            if (std::shared_ptr<CClubPurchasingProduct> product = parseClubProduct(entry))
                included[product->m_id] = std::move(product);
    }
    const CWebServicesDataItem* list = data.child("products");
    if (list == nullptr)
        return;
    for (const auto& [key, entry] : list->children()) {
        std::shared_ptr<CClubPurchasingProduct> product = parseClubProduct(entry);
        if (!product)
            continue;
        if (const CWebServicesDataItem* names = childOf(entry, "relationships", "included-products")) {
            if (const CWebServicesDataItem* namesData = names->child("data")) {
                for (const auto& [index, name] : namesData->children()) {
                    const auto found = included.find(name.getUInt("id"));
                    if (found != included.end())
                        product->m_includedProducts.push_back(found->second);
                }
            }
        }
        products.push_back(std::move(product));
    }
}

TClubProducts parseClubStoreProducts(const CWebServicesDataItem& data)
{
    TClubProducts products;
    const CWebServicesDataItem* list = data.child("products");
    if (list == nullptr)
        return products;
    for (const auto& [key, entry] : list->children()) {
        const CWebServicesDataItem* attributes = attributesOf(entry);
        if (attributes == nullptr)
            continue;
        auto product = std::make_shared<CClubPurchasingProduct>();
        product->m_id = entry.getUInt("id");
        product->m_storeProductId = attributes->getUInt("store-product-id");
        product->m_name = attributes->getString("name");
        product->m_description = attributes->getString("description");
        product->m_value = attributes->getString("value");
        product->m_type = attributes->getString("type");
        product->m_icon = attributes->getString("icon");
        products.push_back(std::move(product));
    }
    return products;
}

TClubPurchases parseClubPurchases(const CWebServicesDataItem& data)
{
    TClubPurchases purchases;
    const CWebServicesDataItem* list = data.child("products");
    if (list == nullptr)
        return purchases;
    for (const auto& [key, entry] : list->children()) {
        const CWebServicesDataItem* attributes = attributesOf(entry);
        if (attributes == nullptr)
            continue;
        auto purchase = std::make_shared<CClubPurchase>();
        purchase->m_id = entry.getUInt("id");
        purchase->m_productId = attributes->getUInt("product-id");
        purchase->m_expiration = attributes->getString("expiration");
        purchases.push_back(std::move(purchase));
    }
    return purchases;
}

TClubFeatures parseClubFeatures(const CWebServicesDataItem& data)
{
    TClubFeatures features;
    const CWebServicesDataItem* list = data.child("products");
    if (list == nullptr)
        return features;
    for (const auto& [key, entry] : list->children()) {
        const CWebServicesDataItem* attributes = attributesOf(entry);
        if (attributes == nullptr)
            continue;
        auto feature = std::make_shared<CClubFeature>();
        feature->m_id = entry.getUInt("id");
        const CStringUtf8 type = attributes->getString("type");
        feature->m_type = type.empty() ? 'X' : type.c_str()[0];
        feature->m_name = attributes->getString("name");
        feature->m_icon = attributes->getString("icon");
        feature->m_active = attributes->getBool("is-active");
        feature->m_expirationDate = attributes->getString("expiration-date");
        feature->m_value = attributes->getInt("value");
        feature->m_purchasable = attributes->getBool("can-be-purchased");
        features.push_back(std::move(feature));
    }
    return features;
}

} // namespace Vivor::cc
