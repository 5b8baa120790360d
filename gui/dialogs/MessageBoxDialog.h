#pragma once

// The skinned message box: an icon, a message text over ruled lines, an
// optional check box, and an OK button or Yes and No buttons. The skin lays
// out up to 100 ruled lines; the lines the text does not need fold away with
// the space under them (the dialog's expanding controls), so the box is as
// tall as its text. It closes with 1 for OK, 5 for Yes and 6 for No; the
// check box's state is left in the message-box data for the caller.

#include "gui/dialogs/WidgetVivorDialog.h"
#include "scl/buttons/IButton.h"
#include "scl/buttons/ICheckBox.h"
#include "scl/window/MessageBoxFormData.h"

#include <memory>
#include <vector>

namespace Vivor::scl {
class CWidgetButton;
class CWidgetCheckBox;
class CWidgetStatic;
} // namespace Vivor::scl

namespace Vivor::gui {

class CMessageBoxDialog : public CWidgetVivorDialog,
                          public scl::CMessageBoxFormData,
                          public scl::IButtonEvents,
                          public scl::ICheckBoxEvents
{
public:
    // The most ruled lines a skin may lay out.
    static constexpr int kMaxLines = 100;
    // The results of the buttons.
    static constexpr int kResultOk = 1;
    static constexpr int kResultYes = 5;
    static constexpr int kResultNo = 6;

    // The kind is the icon row (1 information, 2 warning, 3 critical, 4
    // question); empty button texts take the skin's common texts.
    CMessageBoxDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump, int kind,
                      const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption, bool question,
                      const qal::base::CStringUtf8& checkBoxText, bool checkState,
                      const qal::base::CStringUtf8& positiveText, const qal::base::CStringUtf8& negativeText);
    ~CMessageBoxDialog() override;

    // "/message_box_xphone" on a phone, "/message_box" otherwise; the dialog
    // id is the same.
    qal::base::CStringUtf8 skinPath() const override;
    qal::base::CStringUtf8 dialogId() const override;
    void InitDialog() override;
    void LoadSkin() override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxChecked(scl::ICheckBox* checkBox) override;

    // The index of the first ruled line a text of that height does not need
    // (lines of the given height); 0 for a line height of 0 or less.
    static int firstUnneededLine(int textHeight, int lineHeight);

    // The controls, for the forms that derive from the box.
    scl::IButton* okButton() const;
    scl::IButton* yesButton() const;
    scl::IButton* noButton() const;
    scl::ICheckBox* checkBox() const;
    scl::IStatic* textStatic() const;
    scl::IStatic* iconStatic() const;
    scl::IStatic* bottomStatic() const;
    const std::vector<std::unique_ptr<scl::CWidgetStatic>>& lines() const { return m_lines; }

protected:
    // Loads one of the three buttons from its skin element, with its text
    // and hidden when the box does not use it; other buttons are ignored.
    virtual void loadMessageBoxButton(scl::IButton* button);

private:
    void loadLines();
    void loadIcon();
    // The ruled lines the text does not need, and the check box without a
    // text, fold away under the anchor.
    void foldUnneededLines();

    std::vector<std::unique_ptr<scl::CWidgetStatic>> m_lines;
    std::unique_ptr<scl::CWidgetStatic> m_top;
    std::unique_ptr<scl::CWidgetStatic> m_bottom;
    std::unique_ptr<scl::CWidgetStatic> m_textStatic;
    std::unique_ptr<scl::CWidgetCheckBox> m_checkBox;
    std::unique_ptr<scl::CWidgetButton> m_ok;
    std::unique_ptr<scl::CWidgetButton> m_yes;
    std::unique_ptr<scl::CWidgetButton> m_no;
    std::unique_ptr<scl::CWidgetStatic> m_iconStatic;
};

} // namespace Vivor::gui
