#pragma once

// What the input panels and the input dialog ask for: one or two fields,
// each with its label, its value, its limits and its input mask, and the
// texts of the form around them. Plain values, copied into every panel and
// dialog that uses them.

#include "base/strings/StringUtf8.h"

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor::forms {

// The input masks of a field (CInputFieldParams::maskKind); any other value
// is no mask.
enum InputMaskKind : std::int32_t {
    imkNone = 0,
    imkDecimalNumber = 1,
    imkInteger = 2,
    imkEmail = 4,
    imkDashedDigits = 5,
    imkLatinText = 6,
};

struct CInputFieldParams
{
    // Translation key of the field's label.
    qal::base::CStringUtf8 labelKey;
    // Filled before showing, read back after closing with OK.
    qal::base::CStringUtf8 value;
    // Set on the edit box when above 0.
    std::int32_t maxLength = -1;
    std::int32_t maskKind = imkNone;
    // Bounds of the integer mask; the extremes mean no bound.
    std::int32_t minimum = INT_MIN;
    std::int32_t maximum = INT_MAX;
    // Decimals of the number mask; a negative value means 2.
    std::int32_t decimals = -1;
    // An empty value is accepted.
    bool optional = false;
    // Translation key of the field's name in the required-value message.
    qal::base::CStringUtf8 nameKey;
};

struct CInputPanelParams
{
    // The product's title and the common button texts, the field as the
    // only one.
    static constexpr const char* kDefaultCaptionKey = "Kestrav Vivor Clubs Edition";
    static constexpr const char* kDefaultOkKey = "common-string.button.ok";
    static constexpr const char* kDefaultCancelKey = "common-string.button.cancel";

    CInputPanelParams() = default;
    explicit CInputPanelParams(CInputFieldParams field)
        : captionKey(kDefaultCaptionKey), okKey(kDefaultOkKey), cancelKey(kDefaultCancelKey)
    {
        fields.push_back(std::move(field));
    }

    // Empty lets the input dialog choose it.
    qal::base::CStringUtf8 skinPath;
    // Window title and message box caption.
    qal::base::CStringUtf8 captionKey;
    qal::base::CStringUtf8 okKey;
    qal::base::CStringUtf8 cancelKey;
    // The message of an empty required field; "%1" is the field's name.
    qal::base::CStringUtf8 requiredTemplateKey;
    // The first drives the first edit box, the second the second.
    std::vector<CInputFieldParams> fields;
};

} // namespace Vivor::forms
