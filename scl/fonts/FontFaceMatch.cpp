#include "scl/fonts/FontFaceMatch.h"

#include <QFont>

#include <initializer_list>

namespace Vivor::scl {

namespace {

bool containsAny(const QString& name, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (name.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

void removeAll(QString& name, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        name.remove(QLatin1String(word));
}

// One pass: three blanks become two, as the skins' names have never needed more.
QString tidied(QString name)
{
    name.replace(QLatin1String("  "), QLatin1String(" "));
    return name.trimmed();
}

struct WeightWords
{
    std::initializer_list<const char*> words;
    int weight;
};

// The first row whose words the name holds decides the weight; its words are
// all removed. "ExtraBold" must be looked for before "Bold".
const WeightWords kWeightRows[] = {
    {{"Thin"}, QFont::Light},
    {{"ExtraLight", "Extra Light"}, QFont::Light},
    {{"Light"}, QFont::Light},
    {{"Medium"}, QFont::Normal},
    {{"DemiBold", "Demi Bold", "Demi"}, QFont::DemiBold},
    {{"ExtraBold", "Extra Bold"}, QFont::Bold},
    {{"Bold"}, QFont::Bold},
    {{"Black"}, QFont::Black},
};

} // namespace

QString splitCompactFaceName(const QString& name)
{
    QString split;
    split.reserve(name.size() + 4);
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (i > 0) {
            const QChar previous = name.at(i - 1);
            if (previous.isLetter() && c.isLetter() && previous == previous.toLower() && c == c.toUpper())
                split += QLatin1Char(' ');
        }
        split += c;
    }
    return split;
}

CFontFaceMatch matchFontFace(const QString& face, bool bold, const std::function<bool(const QString&)>& isInstalled)
{
    CFontFaceMatch match;
    match.weight = bold ? QFont::Bold : QFont::Normal;
    QString name = face;
    const auto settle = [&match, &name]() {
        match.family = name;
        return match;
    };
    if (isInstalled(name))
        return settle();

    name = splitCompactFaceName(name);
    if (isInstalled(name))
        return settle();

    // Slant words only go: the italic flag alone makes a font italic.
    if (containsAny(name, {"Italic", "-Ita", "-It"}))
        removeAll(name, {"Italic", "-Ita", "-It"});
    else if (containsAny(name, {"Oblique", "-Obl", "-Ob"}))
        removeAll(name, {"Oblique", "-Obl", "-Ob"});
    else if (containsAny(name, {"Regular", "-Reg"}))
        removeAll(name, {"Regular", "-Reg"});
    name = tidied(name);
    if (isInstalled(name))
        return settle();

    for (const WeightWords& row : kWeightRows) {
        if (containsAny(name, row.words)) {
            removeAll(name, row.words);
            match.weight = row.weight;
            break;
        }
    }
    name = tidied(name);
    if (isInstalled(name))
        return settle();

    if (name.contains(QLatin1String("Book"))) {
        name.remove(QLatin1String("Book"));
        name = tidied(name);
    }
    return settle();
}

} // namespace Vivor::scl
