#include "scl/richedit/IRichEdit.h"

#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/fonts/Font.h"
#include "scl/hyperlink/IHyperLink.h"
#include "scl/window/IWindow.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>

using qal::base::CStringUtf8;

namespace Vivor::scl {

IRichEdit::IRichEdit(IRichEditEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    if (m_eventProcessor == nullptr)
        qt_assert_x("IRichEdit", "m_eventProcessor != nullptr", __FILE__, __LINE__);
}

IRichEdit::~IRichEdit() = default;

IRichEdit* IRichEdit::createInstance(int windowingSubsystem, IRichEditEvents* eventProcessor)
{
    return Factory::create(windowingSubsystem, eventProcessor);
}

void IRichEdit::create(IWindow* /*parent*/, const CPosition& position, const CStringUtf8& /*text*/,
                       const CFont& font, std::uint32_t /*style*/, int /*dlgCtrlID*/)
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    window->setFont(font);
    setTextColor(font.color());
    CTRL(this)->setPosition(position);
}

void IRichEdit::addImageResource(const CStringUtf8& name, const CImage& image)
{
    m_namedImages[name] = image;
}

void IRichEdit::toggleBlockHighlight()
{
    m_nextBlockOdd = !m_nextBlockOdd;
}

void IRichEdit::onTextChanged()
{
    if (m_eventProcessor != nullptr)
        m_eventProcessor->richEditTextChanged(this);
    ensureTextVisible();
}

void IRichEdit::onContextMenuRequested(const CPoint& globalPos, const CPoint& localPos)
{
    m_eventProcessor->richEditContextMenuRequested(this, globalPos, localPos);
}

void IRichEdit::onLinkClicked(const CStringUtf8& url)
{
    if (m_eventProcessor != nullptr && m_eventProcessor->richEditLinkClicked(this, url))
        return;
    IHyperLink::openInBrowser(QUrl(toQString(url), QUrl::TolerantMode));
}

void IRichEdit::setTextColorAt(unsigned index, std::uint32_t color)
{
    if (index < m_textColors.size())
        m_textColors[index] = color;
}

std::uint32_t IRichEdit::textColorAt(unsigned index) const
{
    return index < m_textColors.size() ? m_textColors[index] : 0;
}

void IRichEdit::setBackgroundColor(std::uint32_t color)
{
    m_backgroundColor = color;
    IWindow* window = WIN(this);
    if (window->isWindow())
        window->applyTextStyle();
}

void IRichEdit::createWithImage(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                                const CFont& font, const CImage& image, std::uint32_t style, int dlgCtrlID)
{
    setSingleImage(image);
    create(parent, position, text, font, style, dlgCtrlID);
}

void IRichEdit::appendTextWithImages(const CStringUtf8& text)
{
    std::vector<CStringUtf8> names;
    names.reserve(m_namedImages.size());
    for (const auto& entry : m_namedImages)
        names.push_back(entry.first);
    appendTextAndImages(text, findImageNames(text, names));
}

CStringUtf8 IRichEdit::textInRange(const std::pair<int, int>& range) const
{
    CStringUtf8 text;
    textRange(text, range.first, range.first + range.second);
    return text;
}

CStringUtf8 IRichEdit::formattedText() const
{
    CStringUtf8 text;
    formattedText(text);
    return text;
}

CStringUtf8 IRichEdit::plainTextWithImageNames(const IRichEdit& richEdit, const QTextCursor& cursor)
{
    const QString html = cursor.hasSelection() ? cursor.selection().toHtml() : toQString(richEdit.formattedText());
    return fromQString(plainTextFromRichHtml(html));
}

} // namespace Vivor::scl
