#pragma once

// The placeholder binding of the platform store: this client runs on no
// platform with an in-app store, so it looks no product up and reports no
// purchase. Its product and transaction give fixed answers; nothing in the
// client creates them.

#include "core/store/InAppStore.h"

namespace Vivor::cc {

class CPlaceholderInAppStoreBinding : public IInAppStoreBinding
{
public:
    void requestProducts(CInAppStore& store) override;
};

class CPlaceholderInAppProduct : public CInAppProduct
{
public:
    qal::base::CStringUtf8 productId() const override { return "android.test.purchased"; }
    qal::base::CStringUtf8 title() const override { return "75M"; }
    qal::base::CStringUtf8 description() const override { return "description"; }
    qal::base::CStringUtf8 price() const override { return "$10"; }
};

class CPlaceholderInAppTransaction : public CInAppTransaction
{
public:
    qal::base::CStringUtf8 productId() const override { return "product.purchased"; }
    qal::base::CStringUtf8 transactionId() const override { return "order-1234567890"; }
    int state() const override { return kPurchased; }
    qal::base::CStringUtf8 failureReasonKey() const override
    {
        return "common-string.in-app-transaction.failure-reason.error-occurred";
    }
    qal::base::CStringUtf8 receiptData() const override { return "{}"; }
    void finish() override {}
};

} // namespace Vivor::cc
