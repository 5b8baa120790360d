#include "scl/hyperlink/LinkHtml.h"

#include "config/common/QtText.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace Vivor::scl {

const char* const defaultLinkAddress = "http://example.com";

namespace {

// Every space as "&nbsp;", so that the link never wraps inside its text.
QString withNonBreakingSpaces(const qal::base::CStringUtf8& escaped)
{
    if (std::string_view(escaped.c_str(), escaped.size()).find(' ') == std::string_view::npos)
        return toQString(escaped);
    const std::vector<qal::base::CStringUtf8> parts = escaped.split(" ");
    QString joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        joined += toQString(parts[i]);
        if (i + 1 < parts.size())
            joined += QStringLiteral("&nbsp;");
    }
    if (escaped.endsWith(" "))
        joined += QStringLiteral("&nbsp;");
    return joined;
}

} // namespace

CLabelLink readLabelLink(const qal::base::CStringUtf8& html)
{
    QTextDocument document;
    document.setHtml(toQString(html));
    CLabelLink link;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            if (fragment.isValid() && fragment.charFormat().isAnchor()) {
                link.address = fromQString(fragment.charFormat().anchorHref());
                link.text = fromQString(block.text());
                break;
            }
        }
        if (!link.text.empty())
            return link;
    }
    link.text = html;
    return link;
}

qal::base::CStringUtf8 composeLinkHtml(const QString& style, const qal::base::CStringUtf8& text,
                                       const qal::base::CStringUtf8& address)
{
    qal::base::CStringUtf8 target = address;
    if (target.empty()) {
        if (!readLabelLink(text).address.empty()) {
            // Texts with links of their own (string tables carry them so) are
            // shown as written.
            return fromQString(QStringLiteral("<style type=text/css>a { %1 }</style>%2").arg(style, toQString(text)));
        }
        target = text;
    }
    QUrl url(toQString(target), QUrl::TolerantMode);
    if (!url.isValid())
        url = QUrl(QString::fromLatin1(defaultLinkAddress));
    const qal::base::CStringUtf8& shown = text.empty() ? target : text;
    const QString escaped = toQString(shown).toHtmlEscaped();
    const QString label = withNonBreakingSpaces(fromQString(escaped));
    // The encoded address can hold "&", which the attribute must carry as
    // "&amp;"; quotes and angle brackets are percent-encoded already.
    const QString href = QString::fromLatin1(url.toEncoded()).toHtmlEscaped();
    return fromQString(
        QStringLiteral("<style type=text/css>a { %1 }</style><a href=\"%2\">%3</a>").arg(style, href, label));
}

} // namespace Vivor::scl
