#pragma once

// The texts of the page commands that embedded web pages send as "vivor://"
// addresses, read without any form: the two command shapes, the address a
// link opens with its pairs, the application page a page asks for, and the
// scripts that answer the page. Everything a page sends reaches a script
// only as a JavaScript string literal, or as digits where the page expects a
// number.

#include "core/app/WebPageUrl.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace Vivor::cc {

// The query of a query-shape command: the text after its first "?"; none
// without a "?".
std::optional<QString> pageCommandQuery(const QString& command);

// The parts of a path-shape command split at every "/", trimmed, the empty
// ones dropped; part 0 is the command word.
QStringList pageCommandParts(const QString& command);

// The page a link command ("open-link", "open-iframe") opens: the "url"
// item's address cut before its own "?", an address starting with "//" over
// https; the address's own query items first, then the command's other
// items except "target".
struct CPageLink
{
    QString address;
    TUrlParams params;
};
// None when the query has no "url" or its address is empty.
std::optional<CPageLink> pageLinkFromQuery(const QString& query);

// The cashier page numbers: "status" 0, "deposit" 1, "cashout" 2,
// "transfer" 3, "exchange" 4, "history" 5, "redeem-codes" 6; any other -1.
std::int32_t cashierPageNumber(const QString& name);

// What "show-application-page" posts: the promotion item first when
// hasPromotion, then the application page with objectId and the page type.
struct CApplicationPageRequest
{
    QString pageType;
    std::int32_t objectId = -1;
    bool hasPromotion = false;
    std::int32_t promotionId = -1;
    QString promotionName;
};
CApplicationPageRequest applicationPageFromQuery(const QString& query);

// A text as a JavaScript string literal (JSON, with the two line separators
// that older engines take as line ends escaped).
QString scriptStringLiteral(const QString& text);

// Whether the text is one or more decimal digits and nothing else.
bool isDecimalDigits(const QString& text);

// The page scripts.
QString storageItemScript(const QString& key, const QString& value);
QString storageItemNullScript(const QString& key);
// The id goes in bare: the caller gives digits only.
QString confirmScript(const QString& id, bool accepted);
QString yesNoAlertResultScript(bool yes);
QString bannerInfoScript(const QString& info);

} // namespace Vivor::cc
