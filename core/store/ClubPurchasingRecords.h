#pragma once

// The club shop's records as the web API lists them: shop products of clubs,
// unions and the player, the player's purchases and the player's features,
// and the names of the six lists the club purchasing service keeps.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Vivor::cc {

enum ClubPurchasingServiceEntityType : std::int32_t {
    cpetInAppStoreProducts = 1,
    cpetInternalProducts = 2,
    cpetPurchases = 3,
    cpetFeatures = 4,
    cpetPlayerProducts = 5,
    cpetClubsProducts = 6,
};

class CClubPurchasingProduct
{
public:
    // By the first letter of the type: 1 'M' (chips exchange); 2 'I', 'K',
    // 'O', 'P', 'Q', 'R', 'S', 'T', 'V' (table goods and items); 3 'L' (club
    // levels); 0 any other letter or no type.
    int category() const;

    std::uint32_t m_id = 0;
    std::uint32_t m_storeProductId = 0;
    qal::base::CStringUtf8 m_name;
    qal::base::CStringUtf8 m_description;
    qal::base::CStringUtf8 m_value;
    qal::base::CStringUtf8 m_type;
    qal::base::CStringUtf8 m_price;
    qal::base::CStringUtf8 m_icon;
    qal::base::CStringUtf8 m_duration;
    qal::base::CStringUtf8 m_clubLevel;
    qal::base::CStringUtf8 m_managers;
    qal::base::CStringUtf8 m_members;
    qal::base::CStringUtf8 m_unionsAvailable;
    std::int32_t m_time = 0;
    qal::base::CStringUtf8 m_count;
    bool m_fastPurchase = false;
    std::vector<std::shared_ptr<CClubPurchasingProduct>> m_includedProducts;
    std::set<std::int32_t> m_gameTypes;
    std::int64_t m_smallBlindFrom = 0;
    std::int64_t m_smallBlindTo = 0;
};

// Whether the letter is one of category 2.
bool isTableGoodsLetter(char letter);

struct CClubPurchase
{
    std::uint32_t m_id = 0;
    std::uint32_t m_productId = 0;
    qal::base::CStringUtf8 m_expiration;
};

struct CClubFeature
{
    std::uint32_t m_id = 0;
    // 'X' when the web API gives no type.
    char m_type = 'X';
    qal::base::CStringUtf8 m_name;
    qal::base::CStringUtf8 m_icon;
    bool m_active = false;
    qal::base::CStringUtf8 m_expirationDate;
    std::int32_t m_value = 0;
    bool m_purchasable = false;
};

using TClubProducts = std::vector<std::shared_ptr<CClubPurchasingProduct>>;
using TClubPurchases = std::vector<std::shared_ptr<CClubPurchase>>;
using TClubFeatures = std::vector<std::shared_ptr<CClubFeature>>;

} // namespace Vivor::cc
