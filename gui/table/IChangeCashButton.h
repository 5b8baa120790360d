#pragma once

// The table's bet-size button (change-cash button) beside the bet slider: it
// holds one bet-size type for pre-flop play and one for the later streets,
// switches between them at each street, and the table window computes the
// amount from the current type. The player's settings store the types as
// keys ("cbt.min", "cbt.bb", ...). The object is an scl::IButton as well:
// CChangeCashButtonImpl binds the two, over the widget or the quick button.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <map>

namespace Vivor::scl {
class IButtonEvents;
}

namespace Vivor::gui {

// The bet-size types.
enum ChangeCashType : int {
    cctNone = 0,       // no amount: the button shows no text
    cctMin = 1,        // the minimum bet or raise
    cctBank = 2,       // the pot
    cctAllIn = 3,      // all in
    cctBigBlinds = 4,  // the big blind times the button's count; pre-flop only
    cctThird = 5,      // a third of the pot
    cctHalf = 6,       // half the pot
    cctTwoThirds = 7,  // two thirds of the pot
    cctThreeQuarters = 8,
    cctPercent = 9,    // the button's percentage of the pot
};

// Every type 0 to 9 with its key; 0 is "cbt.none".
const std::map<int, qal::base::CStringUtf8>& changeCashTypeKeys();
// The type of a key; "cbt.none" and any text that is no key give 0.
int changeCashTypeFromKey(const qal::base::CStringUtf8& key);
// The key of types 1 to 9; an empty text for 0 and for any other value.
qal::base::CStringUtf8 changeCashKeyFromType(int type);
bool isValidPreFlopType(int type);
bool isValidPostFlopType(int type);
bool isBigBlindsType(int type);

class IChangeCashButton
{
public:
    IChangeCashButton() = default;
    virtual ~IChangeCashButton() = default;

    IChangeCashButton(const IChangeCashButton&) = delete;
    IChangeCashButton& operator=(const IChangeCashButton&) = delete;

    // Kind 0 builds the widget button, 1 the quick button; any other kind
    // none. The click listener is required.
    static IChangeCashButton* createInstance(int kind, scl::IButtonEvents* eventProcessor);

    // Accepted only for the pre-flop or the post-flop type, which becomes
    // current; type 0 clears the button's text.
    bool setType(int type);
    int type() const { return m_type; }

    // A type the street does not allow throws qal::base::ELogicError and
    // stores nothing.
    void setPreFlopType(int type);
    void setPostFlopType(int type);
    int preFlopType() const { return m_preFlopType; }
    int postFlopType() const { return m_postFlopType; }

    // Make the street's type current (type 0 clears the text); both answer
    // true.
    bool switchToPreFlop();
    bool switchToPostFlop();
    bool isPreFlop() const { return m_preFlop; }

    void setPreFlopKey(const qal::base::CStringUtf8& key) { m_preFlopKey = key; }
    void setPostFlopKey(const qal::base::CStringUtf8& key) { m_postFlopKey = key; }
    const qal::base::CStringUtf8& preFlopKey() const { return m_preFlopKey; }
    const qal::base::CStringUtf8& postFlopKey() const { return m_postFlopKey; }

    // The multiple of the big blind for the big-blinds type.
    std::int64_t bigBlindCount() const { return m_bigBlindCount; }
    void setBigBlindCount(std::int64_t count) { m_bigBlindCount = count; }
    // The pot percentage for the percent type.
    std::int64_t percent() const { return m_percent; }
    void setPercent(std::int64_t percent) { m_percent = percent; }

private:
    // Makes the type current; type 0 leaves the button without text.
    void makeCurrent(int type);

    int m_type = cctNone;
    int m_preFlopType = cctNone;
    int m_postFlopType = cctNone;
    qal::base::CStringUtf8 m_preFlopKey{"cbt.none"};
    qal::base::CStringUtf8 m_postFlopKey{"cbt.none"};
    bool m_preFlop = true;
    std::int64_t m_bigBlindCount = 0;
    std::int64_t m_percent = 0;
};

} // namespace Vivor::gui
