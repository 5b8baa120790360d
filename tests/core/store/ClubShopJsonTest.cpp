#include "core/store/ClubShopJson.h"

#include "core/net/WebApiReplyReader.h"
#include "core/net/WebServiceRequestType.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vivor::cc;
using qal::base::CStringUtf8;

namespace clubshopjsontest {
namespace {

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// The "data" item of a reply text as the web API requestor reads it for the type.
CWebServicesDataItem replyData(int type, const char* json)
{
    const CWebApiReply reply = readWebApiReply(type, true, json, [](const CStringUtf8& key) { return key; });
    EXPECT_TRUE(reply.m_succeeded) << json;
    const CWebServicesDataItem* data = reply.m_item.child("data");
    return data != nullptr ? *data : CWebServicesDataItem();
}

std::string gameTypes(const CClubPurchasingProduct& product)
{
    std::string text;
    for (std::int32_t type : product.m_gameTypes)
        text += std::to_string(type) + ",";
    return text;
}

// The fields of a product that depend on its type, in one line.
std::string typedFields(const CClubPurchasingProduct& product)
{
    return "level=" + str(product.m_clubLevel) + " managers=" + str(product.m_managers)
           + " members=" + str(product.m_members) + " unions=" + str(product.m_unionsAvailable)
           + " time=" + std::to_string(product.m_time) + " sb=" + std::to_string(product.m_smallBlindFrom) + ".."
           + std::to_string(product.m_smallBlindTo) + " games=" + gameTypes(product);
}

// Every type-dependent attribute present, so that each row shows which ones its type reads.
std::string productWithType(const char* type)
{
    return std::string(R"({"data":[{"id":"11","attributes":{"type":")") + type
           + R"(","name":"N","club-level":"3","managers":"2","members":"50","unions-available":"1","time":30,)"
             R"("small-blind-from":"10","small-blind-to":200,"game-type":[4,4,0,"x",7]}}]})";
}

TEST(ClubShopJsonTest, TypeDecidesWhichAttributesAreReadAndTheCategory)
{
    struct Row
    {
        const char* type;
        int category;
        const char* fields;
    };
    const Row rows[] = {
        {"L", 3, "level=3 managers=2 members=50 unions=1 time=0 sb=0..0 games="},
        {"LX", 3, "level= managers= members= unions= time=0 sb=0..0 games="},
        {"K", 2, "level= managers= members= unions= time=30 sb=0..0 games="},
        {"KB", 2, "level= managers= members= unions= time=30 sb=0..0 games="},
        {"I", 2, "level= managers= members= unions= time=30 sb=0..0 games="},
        {"T", 2, "level= managers= members= unions= time=0 sb=10..200 games=4,7,"},
        {"M", 1, "level= managers= members= unions= time=0 sb=0..0 games="},
        {"P", 2, "level= managers= members= unions= time=0 sb=0..0 games="},
        {"J", 0, "level= managers= members= unions= time=0 sb=0..0 games="},
        {"U", 0, "level= managers= members= unions= time=0 sb=0..0 games="},
        {"", 0, "level= managers= members= unions= time=0 sb=0..0 games="},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("type \"") + row.type + "\"");
        TClubProducts products;
        parseClubProducts(replyData(wsrPlayerInternalProducts, productWithType(row.type).c_str()), products);
        ASSERT_EQ(1u, products.size());
        EXPECT_EQ(11u, products[0]->m_id);
        EXPECT_EQ(row.category, products[0]->category());
        EXPECT_EQ(row.fields, typedFields(*products[0]));
    }
}

TEST(ClubShopJsonTest, CategoryTwoLettersAreExactlyThoseOfTableGoods)
{
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (isTableGoodsLetter(letter))
            letters += letter;
    EXPECT_EQ("IKOPQRSTV", letters);
}

TEST(ClubShopJsonTest, CommonAttributesAndUnreadableValues)
{
    TClubProducts products;
    parseClubProducts(replyData(wsrClubsInternalProducts, R"({"data":[
        {"id":"5","attributes":{"name":"Time bank","description":"30 s","value":"30","type":"K","price":"100",
         "icon":"http://x/k.png","duration":"7d","count":"3","is-fast-purchase":true,"time":"soon"}},
        {"id":"not a number","attributes":{"type":"T","is-fast-purchase":"yes","small-blind-from":"low"}}]})"),
                      products);
    ASSERT_EQ(2u, products.size());
    const CClubPurchasingProduct& first = *products[0];
    EXPECT_EQ("Time bank|30 s|30|K|100|http://x/k.png|7d|3", str(first.m_name) + "|" + str(first.m_description) + "|"
                                                                 + str(first.m_value) + "|" + str(first.m_type) + "|"
                                                                 + str(first.m_price) + "|" + str(first.m_icon) + "|"
                                                                 + str(first.m_duration) + "|" + str(first.m_count));
    EXPECT_TRUE(first.m_fastPurchase);
    EXPECT_EQ(0, first.m_time);
    // A 'T' product without "game-type" is kept, with no game type.
    const CClubPurchasingProduct& second = *products[1];
    EXPECT_EQ(0u, second.m_id);
    EXPECT_FALSE(second.m_fastPurchase);
    EXPECT_EQ(0, second.m_smallBlindFrom);
    EXPECT_TRUE(second.m_gameTypes.empty());
}

TEST(ClubShopJsonTest, IncludedProductsAreSharedAndTheLaterOfOneIdWins)
{
    TClubProducts products;
    parseClubProducts(replyData(wsrInternalProducts, R"({
      "data":[
        {"id":"1","attributes":{"name":"Pack A","type":"M"},
         "relationships":{"included-products":{"data":[{"id":"20"},{"id":"21"},{"id":"99"},{"id":"22"}]}}},
        {"id":"2","type":"products"},
        {"id":"3","attributes":{"name":"Pack B","type":"M"},
         "relationships":{"included-products":{"data":[{"id":"20"}]}}}],
      "included":[
        {"id":"20","attributes":{"name":"Early","type":"K"}},
        {"id":"21","attributes":{"name":"Sticker","type":"P"}},
        {"id":"20","attributes":{"name":"Late","type":"K"}},
        {"id":"22"}]})"),
                      products);
    ASSERT_EQ(2u, products.size());
    std::string names;
    for (const auto& included : products[0]->m_includedProducts)
        names += str(included->m_name) + ",";
    EXPECT_EQ("Late,Sticker,", names);
    ASSERT_EQ(1u, products[1]->m_includedProducts.size());
    EXPECT_EQ(products[0]->m_includedProducts[0], products[1]->m_includedProducts[0]);
}

TEST(ClubShopJsonTest, ResourcesWithoutAnAttributesObjectAreLeftOutAndLogged)
{
    qal::test::CLogCapture::configureAll();
    qal::test::CLogCapture::clear();
    TClubProducts products;
    parseClubProducts(replyData(wsrPlayerInternalProducts, R"({"data":[
        {"id":"1"},
        {"id":"2","attributes":"broken"},
        {"id":"3","attributes":{"name":"Kept"}}]})"),
                      products);
    ASSERT_EQ(1u, products.size());
    EXPECT_EQ(3u, products[0]->m_id);
    const std::vector<std::string> expected = {"Shop resource 1 skipped: no \"attributes\"",
                                               "Shop resource 2 skipped: \"attributes\" is no object"};
    EXPECT_EQ(expected, qal::test::CLogCapture::messages("CC.ClubPurchasingService"));
}

TEST(ClubShopJsonTest, StoreProductsPurchasesAndFeatures)
{
    const TClubProducts store = parseClubStoreProducts(replyData(wsrClubsAppStoreProducts, R"({"data":[
        {"id":"4","attributes":{"store-product-id":"77","name":"Gold","description":"D","value":"5","type":"M",
         "icon":"http://x/g.png","price":"ignored"}},
        {"id":"5"}]})"));
    ASSERT_EQ(1u, store.size());
    EXPECT_EQ("4 77 Gold D 5 M http://x/g.png []",
              std::to_string(store[0]->m_id) + " " + std::to_string(store[0]->m_storeProductId) + " "
                  + str(store[0]->m_name) + " " + str(store[0]->m_description) + " " + str(store[0]->m_value) + " "
                  + str(store[0]->m_type) + " " + str(store[0]->m_icon) + " [" + str(store[0]->m_price) + "]");

    const TClubPurchases purchases = parseClubPurchases(replyData(wsrMyPurchases, R"({"data":[
        {"id":"8","attributes":{"product-id":"12","expiration":"2027-01-01T00:00:00Z"}},
        {"id":"9","attributes":{"product-id":"x"}}]})"));
    ASSERT_EQ(2u, purchases.size());
    EXPECT_EQ("8 12 2027-01-01T00:00:00Z", std::to_string(purchases[0]->m_id) + " "
                                               + std::to_string(purchases[0]->m_productId) + " "
                                               + str(purchases[0]->m_expiration));
    EXPECT_EQ(0u, purchases[1]->m_productId);

    const TClubFeatures features = parseClubFeatures(replyData(wsrMyFeatures, R"({"data":[
        {"id":"1","attributes":{"type":"RABBIT","name":"Rabbit","icon":"i","is-active":true,
         "expiration-date":"2027-02-02","value":3,"can-be-purchased":false}},
        {"id":"2","attributes":{"name":"No type","value":"many","is-active":"true","can-be-purchased":true}},
        {"id":"3","attributes":{"type":""}}]})"));
    ASSERT_EQ(3u, features.size());
    EXPECT_EQ('R', features[0]->m_type);
    EXPECT_EQ("Rabbit i 2027-02-02",
              str(features[0]->m_name) + " " + str(features[0]->m_icon) + " " + str(features[0]->m_expirationDate));
    EXPECT_TRUE(features[0]->m_active);
    EXPECT_EQ(3, features[0]->m_value);
    EXPECT_FALSE(features[0]->m_purchasable);
    EXPECT_EQ('X', features[1]->m_type);
    EXPECT_EQ(0, features[1]->m_value);
    // The JSON text "true" reads like the boolean.
    EXPECT_TRUE(features[1]->m_active);
    EXPECT_TRUE(features[1]->m_purchasable);
    EXPECT_EQ('X', features[2]->m_type);
}

TEST(ClubShopJsonTest, ReplyWithoutListsGivesEmptyLists)
{
    const CWebServicesDataItem nothing;
    TClubProducts products(1);
    parseClubProducts(nothing, products);
    EXPECT_TRUE(products.empty());
    EXPECT_TRUE(parseClubStoreProducts(nothing).empty());
    EXPECT_TRUE(parseClubPurchases(nothing).empty());
    EXPECT_TRUE(parseClubFeatures(nothing).empty());
}

} // namespace
} // namespace clubshopjsontest
