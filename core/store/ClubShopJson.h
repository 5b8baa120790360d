#pragma once

// Reading the club shop's lists from the reply item of a web API call (the
// reply's "data" array under "data", "products" and its "included" array
// under "data", "included"). Resources without "attributes" are left out;
// unreadable numbers read as 0, missing texts as empty texts.

#include "core/net/WebServicesDataItem.h"
#include "core/store/ClubPurchasingRecords.h"

namespace Vivor::cc {

// One shop product resource; null without "attributes".
std::shared_ptr<CClubPurchasingProduct> parseClubProduct(const CWebServicesDataItem& item);
// The shop products of a reply's "data" item, with the included products that
// each names under "relationships", "included-products" taken from "included".
void parseClubProducts(const CWebServicesDataItem& data, TClubProducts& products);
// The clubs' platform store products, the player's purchases and features.
TClubProducts parseClubStoreProducts(const CWebServicesDataItem& data);
TClubPurchases parseClubPurchases(const CWebServicesDataItem& data);
TClubFeatures parseClubFeatures(const CWebServicesDataItem& data);

} // namespace Vivor::cc
