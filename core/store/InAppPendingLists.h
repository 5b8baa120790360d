#pragma once

// What the two in-app purchasing services share for the whole process: the
// web requests waiting for their replies (at most one per request type) and
// the purchases the web API has not confirmed yet, which are also kept in the
// user setting "PendingPurchases" between runs.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Vivor::cc {

struct CInAppPendingRequest
{
    // The store product id of a verification; empty for a product list.
    qal::base::CStringUtf8 productId;
    int requestType = 0;
    // 0 while a verification has not been sent.
    std::uint32_t requestId = 0;
    // The club of a clubs-store verification; 0 otherwise.
    std::uint32_t clubId = 0;
    // The store transaction a verification is for: the one finished when the
    // web API accepts it.
    qal::base::CStringUtf8 transactionId;
};

struct CInAppPendingPurchase
{
    qal::base::CStringUtf8 productId;
    std::uint32_t clubId = 0;
};

std::vector<CInAppPendingRequest>& inAppPendingRequests();
std::vector<CInAppPendingPurchase>& inAppPendingPurchases();

// The text of "PendingPurchases": "<product id>, <club id>" entries joined by ";".
qal::base::CStringUtf8 pendingPurchasesText(const std::vector<CInAppPendingPurchase>& purchases);
// Reads that text back: a piece that splits at "," into exactly two parts with
// a non-empty product id is an entry (an unreadable club id reads as 0);
// other pieces are skipped.
std::vector<CInAppPendingPurchase> parsePendingPurchases(const qal::base::CStringUtf8& text);

} // namespace Vivor::cc
