#pragma once

// The Qt Quick back end's one-line edit, over the QML TextField of
// "QtQuickEdit.qml": the edit interface's text, placeholder, password,
// read-only, length, selection and mask operations put on the field's
// properties and methods, a copy and paste menu at a point, and key capture,
// in which a key press becomes the text of a shortcut.

#include "scl/edit/EditImpl.h"
#include "scl/menus/IMenuEvents.h"
#include "scl/quick/edit/TextEditMenu.h"
#include "scl/quick/QuickControl.h"

#include <memory>

class QQuickItem;

namespace Vivor::scl {

class IMenu;
class QtQuickEdit;

class CQuickEdit : public CEditImpl<CQuickControl>, public IMenuEvents
{
public:
    // The commands of the context menu.

    CQuickEdit(IEditEvents* eventProcessor, bool passwordMode, bool secondCreationFlag);
    ~CQuickEdit() override;

    void setPasswordMode(bool passwordMode) override;
    // The text is shown as given.
    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                std::uint32_t style, int ctrlId) override;
    qal::base::CStringUtf8 placeholderText() const override;
    void setPlaceholderText(const qal::base::CStringUtf8& text) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly) override;
    void setInputMask(const qal::base::CStringUtf8& mask) override;
    int maxLength() const override;
    void setMaxLength(int length) override;
    // Not reported as typed.
    void appendText(const qal::base::CStringUtf8& text) override;
    void clear() override;
    int selectionStart() const override;
    // The length of the selection.
    int selectionEnd() const override;
    // From start, `length` characters; nothing for a negative start.
    void setSelection(int start, int length) override;
    void selectAll() override;
    void deselect() override;
    void setValidator() override;

    void getText(qal::base::CStringUtf8& text) const override;
    void destroyWindow() override;
    QString styleSheet() const override;
    // Not reported as typed.
    void applyText(const qal::base::CStringUtf8& text) override;
    // The colour, then the text paddings, then the item's looks.
    void applyTextStyle() override;

    void menuItemSelected(IMenu* menu, IMenuItem* item, int commandId) override;

    // Pops the copy and paste menu up at the global point (the edit's
    // top-left corner when the local point lies outside it); false when no
    // menu could be made.
    bool showContextMenu(const CPoint& globalPos, const CPoint& localPos);
    // The built-in menu once it was asked for.
    IMenu* contextMenu() const { return m_contextMenu.get(); }

    // A key press in key-capture mode; true when the key is used up, false
    // when the field handles it itself.
    bool captureKey(int key, Qt::KeyboardModifiers modifiers);

    QQuickItem* textField() const;

private:
    // The text goes, and the key with it.
    bool clearForKey();

    std::unique_ptr<IMenu> m_contextMenu;
};

} // namespace Vivor::scl
