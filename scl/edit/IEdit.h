#pragma once

// The one-line text field of the control library, seen the same way by every
// form whatever the toolkit. Besides what the back ends do on their Qt object
// (text, placeholder, read-only, echo, selection), it owns the input masks:
// one validator at a time for decimal numbers, integers, money amounts,
// e-mail addresses, dashed digit groups, Latin text or hot-key texts, or the
// toolkit's own input mask. It also keeps the value-as-placeholder mode, in
// which the shown amount steps aside as the placeholder while the player
// types a new one, the hot-key capture switch and a background colour.

#include "base/strings/StringUtf8.h"
#include "scl/edit/EditCurrencyFormatter.h"
#include "scl/edit/EditEvents.h"
#include "scl/geometry/Position.h"
#include "scl/static/ControlBitmap.h"

#include <climits>
#include <cstdint>
#include <memory>

class QValidator;

namespace Vivor::scl {

class CFont;
class CImage;
class IWindow;

// The installed mask (IEdit::maskKind).
enum EditMaskKind : std::int32_t {
    emkNone = 0,
    emkFloatNumber = 1,
    emkIntegerNumber = 2,
    emkCurrency = 3,
    emkEmail = 4,
    emkDashedDigits = 5,
    emkLatinText = 6,
    emkHotKey = 7,
    emkInputMask = 8,
};

class IEdit : public CControlBitmap
{
public:
    // A null listener stops the program.
    IEdit(IEditEvents* eventProcessor, bool passwordMode, bool secondCreationFlag);
    ~IEdit() override;
    IEdit(const IEdit&) = delete;
    IEdit& operator=(const IEdit&) = delete;

    // 0 a widgets edit, 1 a Qt Quick edit, anything else none; the caller
    // owns it.
    static IEdit* createInstance(int windowType, IEditEvents* eventProcessor, bool passwordMode,
                                 bool secondCreationFlag);

    // Stores the switch; the back ends change the echo as well.
    virtual void setPasswordMode(bool passwordMode) { m_passwordMode = passwordMode; }
    // The back end builds its Qt object (default drawing exactly when there
    // is no background image), then calls this, which gives a live edit its
    // normal font and its position.
    virtual void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                        const CFont& font, std::uint32_t style, int ctrlId);
    virtual qal::base::CStringUtf8 placeholderText() const = 0;
    virtual void setPlaceholderText(const qal::base::CStringUtf8& text) = 0;
    virtual bool isReadOnly() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    // Calls noteInputMask, then gives the mask to the toolkit.
    virtual void setInputMask(const qal::base::CStringUtf8& mask) = 0;
    virtual int maxLength() const = 0;
    virtual void setMaxLength(int length) = 0;
    // Adds text without reporting.
    virtual void appendText(const qal::base::CStringUtf8& text) = 0;
    virtual void clear() = 0;
    // -1 without a selection.
    virtual int selectionStart() const = 0;
    virtual int selectionEnd() const = 0;
    // Selects from start up to end (not included).
    virtual void setSelection(int start, int end) = 0;
    virtual void selectAll() = 0;
    virtual void deselect() = 0;
    // Installs the current validator, or none, into the Qt object.
    virtual void setValidator() = 0;

    // Loads a non-null background image as one cell, then create.
    void createWithImage(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                         const CFont& font, std::uint32_t style, int ctrlId, const CImage& background);
    static int backgroundImageCount() { return 1; }

    bool isPasswordMode() const { return m_passwordMode; }
    bool secondCreationFlag() const { return m_secondCreationFlag; }

    // Stores the colour (0xAABBGGRR) and re-applies the text style.
    void setBackgroundColor(std::uint32_t color);
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    // Only a colour with some alpha is painted.
    bool hasBackgroundColor() const { return m_backgroundColor > 0xFFFFFFu; }

    // Key presses become hot-key texts while on; the key classes are the
    // back ends' bits. Switches the hot-key mask with it.
    void setHotKeyMode(bool on, int allowedKeys);
    bool isHotKeyMode() const { return m_hotKeyMode; }
    int hotKeyKeys() const { return m_hotKeyKeys; }

    // Called by the back ends: the player's own edits, and the focus.
    void notifyTextChanged();
    void focusGained();
    void focusLost();

    // The masks. Each drops the validator in force; switched on it builds
    // its own and records the mask, switched off it leaves none. An empty
    // locale name means "en".
    void setFloatNumberMask(bool on, const qal::base::CStringUtf8& localeName, int decimals);
    void setIntegerNumberMask(bool on, const qal::base::CStringUtf8& localeName, int bottom = INT_MIN,
                              int top = INT_MAX);
    // Digits and the formatter's separators only (the decimal one only with
    // decimals). A null formatter stops the program.
    void setNumberMaskAsCurrency(bool on, const qal::base::CStringUtf8& localeName,
                                 IEditCurrencyFormatter* currencyFormatter, int decimals);
    void setEmailMask(bool on, const qal::base::CStringUtf8& localeName);
    void setDashedDigitsMask(bool on, const qal::base::CStringUtf8& localeName);
    // Always on "en".
    void setLatinTextMask(bool on, const qal::base::CStringUtf8& localeName = {});
    void setHotKeyMask(bool on, const qal::base::CStringUtf8& localeName);
    // The toolkit's input mask is in force while the mask text is not empty.
    void noteInputMask(const qal::base::CStringUtf8& mask);

    std::int32_t maskKind() const { return m_maskKind; }
    const qal::base::CStringUtf8& maskLocale() const { return m_maskLocale; }
    std::int32_t decimals() const { return m_decimals; }
    std::int32_t bottom() const { return m_bottom; }
    std::int32_t top() const { return m_top; }
    IEditCurrencyFormatter* currencyFormatter() const { return m_currencyFormatter; }
    QValidator* validator() const { return m_validator.get(); }
    const qal::base::CStringUtf8& savedPlaceholder() const { return m_savedPlaceholder; }

    // Set by the forms that show an amount which steps aside while the
    // player types.
    bool valueAsPlaceholder = false;

protected:
    IEditEvents* m_eventProcessor;

private:
    // Every mask operation starts by dropping the validator in force and
    // ends by installing the new one (or none) with the kind it records.
    void dropValidator();
    void installMask(std::unique_ptr<QValidator> validator, std::int32_t kind);

    bool m_passwordMode;
    bool m_secondCreationFlag;
    bool m_hotKeyMode = false;
    std::int32_t m_hotKeyKeys = 1;
    std::uint32_t m_backgroundColor = 0;
    std::int32_t m_maskKind = emkNone;
    qal::base::CStringUtf8 m_maskLocale;
    std::int32_t m_decimals = 0;
    std::int32_t m_bottom = INT_MIN;
    std::int32_t m_top = INT_MAX;
    IEditCurrencyFormatter* m_currencyFormatter = nullptr;
    qal::base::CStringUtf8 m_savedPlaceholder;
    std::unique_ptr<QValidator> m_validator;
};

} // namespace Vivor::scl
