#pragma once

// One product of the in-app offer: what the operator's web API lists, with
// the platform store's product of the same store id attached once the store
// has found it.

#include "base/strings/StringUtf8.h"
#include "core/store/InAppStore.h"

#include <cstdint>
#include <memory>

namespace Vivor::cc {

class CInAppPurchasingProduct
{
public:
    // The store's texts when its product is attached, else the web API's.
    qal::base::CStringUtf8 title() const { return m_storeProduct ? m_storeProduct->title() : m_name; }
    qal::base::CStringUtf8 description() const
    {
        return m_storeProduct ? m_storeProduct->description() : m_description;
    }
    qal::base::CStringUtf8 price() const { return m_storeProduct ? m_storeProduct->price() : m_price; }

    std::uint32_t m_id = 0;
    qal::base::CStringUtf8 m_storeProductId;
    // '_': no money type.
    char m_moneyType = '_';
    qal::base::CStringUtf8 m_name;
    qal::base::CStringUtf8 m_description;
    qal::base::CStringUtf8 m_price;
    std::shared_ptr<CInAppProduct> m_storeProduct;
};

} // namespace Vivor::cc
