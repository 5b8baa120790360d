#pragma once

// The widgets back end's one-line edit on a QtCustomLineEdit: the edit
// interface's text rules put on a QLineEdit, its skin background and style
// sheet, and the input-method hints of its masks.

#include "scl/edit/EditImpl.h"
#include "scl/widgets/QtCustomLineEdit.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

class QLineEdit;

namespace Vivor::scl {

class CWidgetEdit : public CEditImpl<CWidgetControl>
{
public:
    CWidgetEdit(IEditEvents* eventProcessor, bool passwordMode, bool secondCreationFlag);

    void setPasswordMode(bool passwordMode) override;
    // The text is a key of the default strings bundle.
    void create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text, const CFont& font,
                std::uint32_t style, int ctrlId) override;
    qal::base::CStringUtf8 placeholderText() const override;
    void setPlaceholderText(const qal::base::CStringUtf8& text) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly) override;
    void setInputMask(const qal::base::CStringUtf8& mask) override;
    int maxLength() const override;
    void setMaxLength(int length) override;
    void appendText(const qal::base::CStringUtf8& text) override;
    // Reports the change, as typing does.
    void clear() override;
    int selectionStart() const override;
    // The length of the selection.
    int selectionEnd() const override;
    // From start, `length` characters.
    void setSelection(int start, int length) override;
    void selectAll() override;
    void deselect() override;
    void setValidator() override;

    void getText(qal::base::CStringUtf8& text) const override;
    using CWidgetControl::setTextPaddings;
    void setTextPaddings(const CTextEdges& paddings) override;
    QString textColorStyleSheet() const override;
    // Not reported as typed.
    void applyText(const qal::base::CStringUtf8& text) override;

    QLineEdit* lineEdit() const;

private:
    // The alignment the position's codes give.
    Qt::Alignment positionAlignment() const;

    CQtOwnerLink<QtCustomLineEdit> m_ownerLink;
};

} // namespace Vivor::scl
