#include "core/net/WebApiReplyReader.h"

#include "core/net/WebServiceRequestType.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>
#include <QVariant>

#include <cstdio>

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

const char* const kOperationFailed = "error-message.operation-failed";

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

CStringUtf8 numberText(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%0.13g", value);
    return CStringUtf8(buffer);
}

// The integer an envelope's "code" stands for.
int codeValue(const QJsonValue& code)
{
    return code.toVariant().toInt();
}

// Reads an answer's "errors" array: the "detail" texts of its object
// elements, joined by line feeds.
CWebServicesDataItem errorsItem(const QJsonArray& errors)
{
    CStringUtf8 joined;
    bool first = true;
    for (const QJsonValue& element : errors) {
        if (!element.isObject() || !element.toObject().contains(QStringLiteral("detail")))
            continue;
        if (!first)
            joined.append("\n");
        joined.append(webServicesItemFromJson(element.toObject().value(QStringLiteral("detail"))).value());
        first = false;
    }
    CWebServicesDataItem item;
    item.set("error", joined);
    return item;
}

class CTypeRule
{
public:
    CTypeRule(const QJsonObject& answer, CWebServicesDataItem& item) : m_answer(answer), m_item(item) {}

    QJsonValue field(const char* name) const { return m_answer.value(QLatin1String(name)); }
    bool dataIsObject() const { return field("data").isObject(); }
    bool dataIsArray() const { return field("data").isArray(); }
    bool hasErrors() const { return field("errors").isArray(); }

    // The "attributes" object of the data object when there is one, else the data object.
    QJsonObject attributesOrData() const
    {
        const QJsonObject data = field("data").toObject();
        const QJsonValue attributes = data.value(QStringLiteral("attributes"));
        return attributes.isObject() ? attributes.toObject() : data;
    }

    CWebServicesDataItem& data() { return m_item["data"]; }
    void store(CWebServicesDataItem& target, const char* key, const QJsonValue& value)
    {
        target[key] = webServicesItemFromJson(value);
    }
    void storeFrom(const QJsonObject& source, std::initializer_list<const char*> keys)
    {
        CWebServicesDataItem& target = data();
        for (const char* key : keys)
            store(target, key, source.value(QLatin1String(key)));
    }

    // The fall-back of a rule whose condition does not hold.
    bool elseErrors()
    {
        if (!hasErrors())
            return false;
        m_item["data"] = errorsItem(field("errors").toArray());
        return false;
    }

    // Runs the rule of the type; the result is the call's success.
    bool run(int type);

private:
    const QJsonObject& m_answer;
    CWebServicesDataItem& m_item;
};

bool CTypeRule::run(int type)
{
    switch (type) {
    case wsrCanChangeNick:
    case wsrChangeNick:
        if (!dataIsObject())
            return false;
        storeFrom(field("data").toObject(), {"canChange", "remainingPoints", "receivedPoints", "requiredPoints"});
        return true;
    case wsrNicknameAvailabilityCheck:
        if (!dataIsObject())
            return false;
        storeFrom(field("data").toObject(), {"available", "validationCode"});
        return true;
    case wsrFriendsCount:
        if (dataIsObject())
            return false;
        m_item["data"] = webServicesItemFromJson(field("data"));
        return true;
    case wsrOpenChests:
        m_item["data"] = webServicesItemFromJson(field("count"));
        return true;
    case wsrGameEnvironmentSettings:
    case wsrPlayerSetData:
    case wsrAppsFlyerBind:
    case wsrPushNotificationOpened:
        return true;
    case wsrPlayerAccountData:
        m_item["data"] = webServicesItemFromJson(field("data"));
        return true;
    case wsrResendPhoneConfirmationCode:
    case wsrConfirmPhoneNumber:
        m_item["data"] = webServicesItemFromJson(field("messages"));
        return webServicesItemFromJson(field("success")).value() == "true";
    case wsrCalculateChance:
        if (!dataIsArray())
            return false;
        if (m_answer.contains(QStringLiteral("messageId")))
            m_item["messageId"] = webServicesItemFromJson(field("messageId"));
        m_item["data"] = webServicesItemFromJson(field("data"));
        return true;
    case wsrCheckLatLongLocation: {
        if (dataIsObject()) {
            const QJsonObject source = attributesOrData();
            CWebServicesDataItem& target = data();
            store(target, "canLogin", source.value(QStringLiteral("success")));
            store(target, "region", source.value(QStringLiteral("region")));
            store(target, "error", source.value(QStringLiteral("message")));
            return true;
        }
        if (!hasErrors())
            return false;
        CWebServicesDataItem errors = errorsItem(field("errors").toArray());
        errors.set("canLogin", "false");
        m_item["data"] = errors;
        return false;
    }
    case wsrAppStoreProducts:
    case wsrClubsAppStoreProducts:
    case wsrInternalProducts:
    case wsrMyPurchases:
    case wsrMyFeatures:
    case wsrPlayerInternalProducts:
    case wsrClubsInternalProducts:
        if (!dataIsArray())
            return elseErrors();
        store(data(), "products", field("data"));
        if (field("included").isArray())
            store(data(), "included", field("included"));
        return true;
    case wsrAppStoreTransactionVerify:
    case wsrClubsAppStoreTransactionVerify:
    case wsrOneSignalDevice:
    case wsrClubExportResults:
    case wsrTfaType:
    case wsrTfaOperations:
    case wsrUnionExportResults:
        if (hasErrors())
            return elseErrors();
        return true;
    case wsrInternalProductPurchase:
    case wsrPlayerInternalProductPurchase:
    case wsrClubInternalProductPurchase: {
        if (!dataIsObject())
            return elseErrors();
        const QJsonObject source = attributesOrData();
        store(data(), "success", source.value(QStringLiteral("success")));
        store(data(), "productId", source.value(QStringLiteral("product-id")));
        return true;
    }
    case wsrUserBalance:
        if (!dataIsArray())
            return elseErrors();
        store(data(), "balances", field("data"));
        return true;
    case wsrLogin:
        if (!m_answer.contains(QStringLiteral("data")))
            return elseErrors();
        store(data(), "data", field("data"));
        return true;
    case wsrMoneyHistory:
    case wsrBannerPlaces:
        if (!dataIsArray())
            return elseErrors();
        store(data(), "items", field("data"));
        return true;
    case wsrTfaCodeSend:
    case wsrTfaCodeCheck:
        if (!dataIsObject())
            return elseErrors();
        storeFrom(attributesOrData(), {"time-to-next-send", "is-valid"});
        return true;
    case wsrMe:
    case wsrUserProfile:
    case wsrTournamentTrophies:
    case wsrCasinoCategoryList:
    case wsrDefaultAvatar:
    case wsrBalanceV2:
        if (!dataIsObject() && !dataIsArray())
            return elseErrors();
        m_item["data"] = webServicesItemFromJson(field("data"));
        return true;
    case wsrOAuthLogout:
    case wsrPasswordRestore:
    case wsrTournamentInvite:
        if (hasErrors())
            return elseErrors();
        m_item["data"] = webServicesItemFromJson(field("data"));
        return true;
    default:
        return false;
    }
}

// The parsed text when it is a JSON object.
bool parseObject(const CStringUtf8& text, QJsonObject& object)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.c_str(), static_cast<int>(text.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    object = document.object();
    return true;
}

// The item of a failed call that stored nothing: "code" -1 with the client's
// text, and a copy of both under "data".
void setTransferFailure(CWebServicesDataItem& item, const CStringUtf8& text, const TWebApiTextLookup& lookupText)
{
    item.set("code", "-1");
    item.set("error", text.empty() ? lookupText(kOperationFailed) : text);
    CWebServicesDataItem copy;
    copy.set("code", item.getString("code"));
    copy.set("error", item.getString("error"));
    item["data"] = copy;
}

} // namespace

CWebServicesDataItem webServicesItemFromJson(const QJsonValue& value)
{
    CWebServicesDataItem item;
    switch (value.type()) {
    case QJsonValue::Bool:
        item.setValue(value.toBool() ? "true" : "false");
        break;
    case QJsonValue::Double:
        item.setValue(numberText(value.toDouble()));
        break;
    case QJsonValue::String:
        item.setValue(utf8(value.toString()));
        break;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            item[utf8(it.key())] = webServicesItemFromJson(it.value());
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        for (int index = 0; index < array.size(); ++index)
            item[CStringUtf8::fromInt32(index)] = webServicesItemFromJson(array.at(index));
        break;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return item;
}

CStringUtf8 escapeBannerPlacesJson(const QJsonObject& answer)
{
    QByteArray text = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    text.replace("\\\"", "\\\\\"");
    for (const char letter : {'r', 'n', 't', 'v', 'f', 'a', '0'}) {
        const char escaped[] = {'\\', letter, '\0'};
        const char doubled[] = {'\\', '\\', letter, '\0'};
        text.replace(escaped, doubled);
    }
    return CStringUtf8(text.constData(), static_cast<std::size_t>(text.size()));
}

CWebApiReply readWebApiReply(int type, bool transferSucceeded, const CStringUtf8& text,
                             const TWebApiTextLookup& lookupText)
{
    CWebApiReply reply;
    QJsonObject answer;
    const bool isObject = parseObject(text, answer);
    if (isObject)
        reply.m_json = answer;

    if (type == wsrGeneric) {
        if (!isObject) {
            QJsonObject error;
            error.insert(QStringLiteral("detail"), QString::fromUtf8(text.c_str(), static_cast<int>(text.size())));
            reply.m_json = QJsonObject();
            reply.m_json.insert(QStringLiteral("errors"), QJsonArray{error});
        }
        reply.m_succeeded = transferSucceeded;
        return reply;
    }

    bool succeeded = transferSucceeded;
    if (transferSucceeded && type != wsrGameEnvironmentSettings) {
        if (!isObject) {
            succeeded = false;
        } else if (answer.contains(QStringLiteral("code"))) {
            const int code = codeValue(answer.value(QStringLiteral("code")));
            if (code != 0) {
                CStringUtf8 error = webServicesItemFromJson(answer.value(QStringLiteral("error"))).value();
                if (error.empty())
                    error = lookupText(kOperationFailed);
                reply.m_item.set("code", CStringUtf8::fromInt32(code));
                reply.m_item.set("error", error);
                succeeded = false;
            } else {
                reply.m_item.set("code", "0");
                succeeded = CTypeRule(answer, reply.m_item).run(type);
            }
        } else if (type >= wsrCanChangeNick && type <= wsrFriendsCount) {
            succeeded = true;
        } else {
            reply.m_item.set("code", "0");
            succeeded = CTypeRule(answer, reply.m_item).run(type);
        }
        if (succeeded && type == wsrBannerPlaces) {
            reply.m_hasBannerPlacesJson = true;
            reply.m_bannerPlacesJson = escapeBannerPlacesJson(answer);
        }
    }

    if (!transferSucceeded || (!succeeded && reply.m_item.isEmpty()))
        setTransferFailure(reply.m_item, text, lookupText);
    reply.m_succeeded = succeeded;
    return reply;
}

} // namespace Vivor::cc
