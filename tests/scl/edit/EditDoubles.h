#pragma once

// A line edit over a real QLineEdit for the edit tests: the widgets back
// end's contracts, kept to what the tests look at. Its text setter blocks the
// edit's signals, so only typed edits report; focus changes reach the edit's
// focus handling.

#include "config/common/QtText.h"
#include "scl/control/ControlImpl.h"
#include "scl/edit/EditImpl.h"

#include "scl/window/WindowDoubles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <string>
#include <vector>

namespace editdoubles {

using namespace Vivor::scl;
using qal::base::CStringUtf8;

// A control whose text is its line edit's.
class CTestEditControl : public CControlImpl<windowdoubles::CTestWindow>
{
public:
    QLineEdit* lineEdit() const { return isWindow() ? qobject_cast<QLineEdit*>(qObject()) : nullptr; }

    CStringUtf8 toolTip() const override { return m_toolTip; }
    void setToolTip(const CStringUtf8& text) override { m_toolTip = text; }
    void getText(CStringUtf8& text) const override
    {
        text = lineEdit() != nullptr ? Vivor::fromQString(lineEdit()->text()) : CStringUtf8();
    }
    void setText(const CStringUtf8& text) override { applyText(text); }
    // The edit's own setter ends here, as on the widgets back end.
    void applyText(const CStringUtf8& text) override
    {
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setText(Vivor::toQString(text));
    }

private:
    CStringUtf8 m_toolTip;
};

class CTestEdit;

// Hands the line edit's focus changes to the edit.
class CFocusRelay : public QObject
{
public:
    explicit CFocusRelay(CTestEdit& edit) : m_edit(edit) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CTestEdit& m_edit;
};

class CTestEdit : public CEditImpl<CTestEditControl>
{
public:
    CTestEdit(IEditEvents* listener, bool passwordMode, bool secondFlag)
        : CEditImpl(listener, passwordMode, secondFlag), m_focusRelay(*this)
    {
    }

    void setPasswordMode(bool passwordMode) override
    {
        IEdit::setPasswordMode(passwordMode);
        if (lineEdit() != nullptr)
            lineEdit()->setEchoMode(passwordMode ? QLineEdit::Password : QLineEdit::Normal);
    }

    void create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                std::uint32_t style, int ctrlId) override
    {
        setDefaultDrawing(m_images.isEmpty());
        setStyle(style);
        QLineEdit* edit = makeLineEdit(parent);
        edit->setText(Vivor::toQString(text));
        postCreateWindow(edit, ctrlId);
        IEdit::create(parent, position, text, font, style, ctrlId);
    }

    // A new style: the Qt object is destroyed and built again.
    void recreate(IWindow* parent, std::uint32_t newStyle)
    {
        const int id = dlgCtrlID();
        SavedParams saved = destroyAndSaveParams(newStyle);
        setDefaultDrawing(m_images.isEmpty());
        postCreateControlAndRestoreParams(makeLineEdit(parent), id, saved);
    }

    CStringUtf8 placeholderText() const override { return Vivor::fromQString(lineEdit()->placeholderText()); }
    void setPlaceholderText(const CStringUtf8& text) override
    {
        lineEdit()->setPlaceholderText(Vivor::toQString(text));
    }
    bool isReadOnly() const override { return lineEdit()->isReadOnly(); }
    void setReadOnly(bool readOnly) override { lineEdit()->setReadOnly(readOnly); }
    void setInputMask(const CStringUtf8& mask) override
    {
        noteInputMask(mask);
        lineEdit()->setInputMask(Vivor::toQString(mask));
    }
    int maxLength() const override { return lineEdit()->maxLength(); }
    void setMaxLength(int length) override { lineEdit()->setMaxLength(length); }
    void appendText(const CStringUtf8& text) override
    {
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setText(lineEdit()->text() + Vivor::toQString(text));
    }
    void clear() override
    {
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->clear();
    }
    int selectionStart() const override { return lineEdit()->selectionStart(); }
    int selectionEnd() const override { return lineEdit()->selectionEnd(); }
    void setSelection(int start, int end) override { lineEdit()->setSelection(start, end - start); }
    void selectAll() override { lineEdit()->selectAll(); }
    void deselect() override { lineEdit()->deselect(); }
    void setValidator() override
    {
        ++validatorInstalls;
        lineEdit()->setValidator(validator());
    }

    int validatorInstalls = 0;

private:
    QLineEdit* makeLineEdit(IWindow* parent)
    {
        auto* edit = new QLineEdit(parent != nullptr ? qobject_cast<QWidget*>(parent->qObject()) : nullptr);
        edit->setEchoMode(isPasswordMode() ? QLineEdit::Password : QLineEdit::Normal);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { notifyTextChanged(); });
        edit->installEventFilter(&m_focusRelay);
        return edit;
    }

    CFocusRelay m_focusRelay;
};

inline bool CFocusRelay::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        m_edit.focusGained();
    else if (event->type() == QEvent::FocusOut)
        m_edit.focusLost();
    return false;
}

// Records what the edit reports.
class CEditListener : public IEditEvents
{
public:
    void editTextChanged(IEdit* edit) override { events.push_back(describe("text", edit)); }
    void editFocusGained(IEdit* edit) override { events.push_back(describe("in", edit)); }
    void editFocusLost(IEdit* edit) override { events.push_back(describe("out", edit)); }

    std::vector<std::string> events;
    IEdit* expectedEdit = nullptr;

private:
    std::string describe(const char* what, IEdit* edit) const
    {
        return edit == expectedEdit ? what : std::string(what) + " from another edit";
    }
};

// Types the text key by key as the player would; the edit refuses what its
// validator refuses.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &release);
    }
}

// A money format with the given separators: amounts are digits with the
// group separator every three places.
class CTestCurrencyFormatter : public IEditCurrencyFormatter
{
public:
    CTestCurrencyFormatter(const char* group, const char* decimal) : m_group(group), m_decimal(decimal) {}

    CStringUtf8 groupSeparator() override { return m_group; }
    CStringUtf8 decimalSeparator() override { return m_decimal; }
    CStringUtf8 toNumberText(const CStringUtf8& text) override
    {
        QString plain = Vivor::toQString(text);
        if (!m_group.empty())
            plain.remove(Vivor::toQString(m_group));
        return Vivor::fromQString(plain);
    }
    CStringUtf8 formatAmount(const CStringUtf8& text) override
    {
        const QString plain = Vivor::toQString(toNumberText(text));
        bool ok = false;
        const qlonglong value = plain.toLongLong(&ok);
        if (!ok)
            return {};
        QString digits = QString::number(value);
        for (int i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, Vivor::toQString(m_group));
        return Vivor::fromQString(digits);
    }

private:
    CStringUtf8 m_group;
    CStringUtf8 m_decimal;
};

} // namespace editdoubles
