#include "scl/richedit/RichTextImageNames.h"

#include "config/common/QtText.h"

#include <QVector>

#include <algorithm>

namespace Vivor::scl {

void removeTagRuns(QString& text, const QString& opening, const QString& closing, bool keepImages)
{
    static const QString imageTag = QStringLiteral("<img");
    int from = 0;
    for (;;) {
        const int start = text.indexOf(opening, from);
        if (start < 0)
            return;
        if (keepImages && text.indexOf(imageTag, from) == start) {
            const int tagEnd = text.indexOf(QLatin1Char('>'), from);
            if (tagEnd < 0)
                return;
            from = tagEnd + 1;
            continue;
        }
        const int end = text.indexOf(closing, start);
        if (end < 0)
            return;
        text.remove(start, end + closing.size() - start);
    }
}

QString plainTextFromRichHtml(const QString& html)
{
    QString text = html;
    const int body = text.indexOf(QLatin1String("<body"));
    if (body > 0)
        text.remove(0, body);
    const int bodyEnd = text.indexOf(QLatin1String("</body>"));
    if (bodyEnd >= 0)
        text.truncate(bodyEnd);

    const QString source = QStringLiteral("src=\"");
    const QString quote = QStringLiteral("\"");
    const QString tagOpen = QStringLiteral("<");
    const QString tagClose = QStringLiteral(">");
    // Every tag but the images goes; each image keeps only its source name.
    removeTagRuns(text, tagOpen, tagClose, true);
    removeTagRuns(text, tagOpen, source, false);
    removeTagRuns(text, quote, tagClose, false);
    for (int at = text.indexOf(source); at >= 0; at = text.indexOf(source))
        text.remove(at, source.size());
    removeTagRuns(text, quote, tagClose, false);

    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    while (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);

    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    return text;
}

std::vector<CImageRef> findImageNames(const qal::base::CStringUtf8& text,
                                      const std::vector<qal::base::CStringUtf8>& names)
{
    // Code points, so that positions and lengths count characters.
    QVector<uint> work = toQString(text).toUcs4();
    std::vector<CImageRef> found;
    for (const qal::base::CStringUtf8& name : names) {
        const QVector<uint> needle = toQString(name).toUcs4();
        if (needle.isEmpty())
            continue;
        auto from = work.begin();
        for (;;) {
            const auto at = std::search(from, work.end(), needle.begin(), needle.end());
            if (at == work.end())
                break;
            CImageRef ref;
            ref.position = at - work.begin();
            ref.length = needle.size();
            ref.name = name;
            found.push_back(ref);
            // Blanked out, so that later names cannot claim it again.
            std::fill(at, at + needle.size(), uint(' '));
            from = at + needle.size();
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CImageRef& a, const CImageRef& b) { return a.position < b.position; });
    return found;
}

} // namespace Vivor::scl
