// The input masks of line edits: one validator at a time, built for a
// locale by name.

#include "scl/edit/IEdit.h"

#include "config/common/QtText.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace Vivor::scl {

namespace {

const char* const kEmailPattern = R"(\b[a-zA-Z0-9+._-]+@[a-zA-Z0-9._-]+\.[a-zA-Z]{2,4}\b)";
const char* const kDashedDigitsPattern = R"(\b[0-9]+-[0-9]+-[0-9]+\b)";
const char* const kLatinTextPattern = R"(^[a-zA-Z0-9 ~!@#$%^&*()_+|`="';%:?*/,.-]*$)";
const char* const kHotKeyPattern =
    R"(Ctrl\+(Right|Left|Up|Down|Del|PgUp|PgDown|Ins|End|Home|[a-zA-Z\+\-\*\/';\.,`\\=]))";

qal::base::CStringUtf8 effectiveLocaleName(const qal::base::CStringUtf8& name)
{
    return name.empty() ? qal::base::CStringUtf8("en") : name;
}

// The named locale, refusing group separators in numbers.
QLocale maskLocaleNamed(const qal::base::CStringUtf8& name)
{
    QLocale locale(toQString(effectiveLocaleName(name)));
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

std::unique_ptr<QValidator> patternValidator(const QString& pattern, const QLocale& locale)
{
    auto validator = std::make_unique<QRegularExpressionValidator>(QRegularExpression(pattern));
    validator->setLocale(locale);
    return validator;
}

// A separator's characters as literal members of a character class; an
// empty separator adds none.
QString classMembers(const qal::base::CStringUtf8& separator)
{
    return QRegularExpression::escape(toQString(separator));
}

} // namespace

void IEdit::setFloatNumberMask(bool on, const qal::base::CStringUtf8& localeName, int decimals)
{
    dropValidator();
    if (!on) {
        installMask(nullptr, emkNone);
        return;
    }
    auto validator = std::make_unique<QDoubleValidator>();
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setDecimals(decimals);
    validator->setLocale(maskLocaleNamed(localeName));
    m_maskLocale = effectiveLocaleName(localeName);
    m_decimals = decimals;
    installMask(std::move(validator), emkFloatNumber);
}

void IEdit::setIntegerNumberMask(bool on, const qal::base::CStringUtf8& localeName, int bottom, int top)
{
    dropValidator();
    if (!on) {
        installMask(nullptr, emkNone);
        return;
    }
    auto validator = std::make_unique<QIntValidator>();
    validator->setLocale(maskLocaleNamed(localeName));
    if (bottom != INT_MIN)
        validator->setBottom(bottom);
    if (top != INT_MAX)
        validator->setTop(top);
    m_maskLocale = effectiveLocaleName(localeName);
    m_bottom = bottom;
    m_top = top;
    installMask(std::move(validator), emkIntegerNumber);
}

void IEdit::setNumberMaskAsCurrency(bool on, const qal::base::CStringUtf8& localeName,
                                    IEditCurrencyFormatter* currencyFormatter, int decimals)
{
    if (currencyFormatter == nullptr)
        qt_assert_x("setNumberMaskAsCurrency", "currencyFormatter != nullptr", __FILE__, __LINE__);
    dropValidator();
    if (!on) {
        installMask(nullptr, emkNone);
        return;
    }
    QString pattern = QStringLiteral("^[0-9") + classMembers(currencyFormatter->groupSeparator());
    if (decimals >= 1)
        pattern += classMembers(currencyFormatter->decimalSeparator());
    pattern += QStringLiteral("]*$");
    m_maskLocale = effectiveLocaleName(localeName);
    m_decimals = decimals;
    m_currencyFormatter = currencyFormatter;
    installMask(patternValidator(pattern, maskLocaleNamed(localeName)), emkCurrency);
}

void IEdit::setEmailMask(bool on, const qal::base::CStringUtf8& localeName)
{
    dropValidator();
    if (!on) {
        installMask(nullptr, emkNone);
        return;
    }
    m_maskLocale = effectiveLocaleName(localeName);
    installMask(patternValidator(QString::fromLatin1(kEmailPattern), QLocale(toQString(m_maskLocale))), emkEmail);
}

void IEdit::setDashedDigitsMask(bool on, const qal::base::CStringUtf8& localeName)
{
    dropValidator();
    if (!on) {
        installMask(nullptr, emkNone);
        return;
    }
    m_maskLocale = effectiveLocaleName(localeName);
    installMask(patternValidator(QString::fromLatin1(kDashedDigitsPattern), QLocale(toQString(m_maskLocale))),
                emkDashedDigits);
}

void IEdit::setLatinTextMask(bool on, const qal::base::CStringUtf8& /*localeName*/)
{
    dropValidator();
    if (!on) {
        installMask(nullptr, emkNone);
        return;
    }
    m_maskLocale = "en";
    installMask(patternValidator(QString::fromLatin1(kLatinTextPattern), QLocale(QStringLiteral("en"))),
                emkLatinText);
}

void IEdit::setHotKeyMask(bool on, const qal::base::CStringUtf8& localeName)
{
    dropValidator();
    if (!on) {
        installMask(nullptr, emkNone);
        return;
    }
    m_maskLocale = "en";
    installMask(
        patternValidator(QString::fromLatin1(kHotKeyPattern), QLocale(toQString(effectiveLocaleName(localeName)))),
        emkHotKey);
}

void IEdit::noteInputMask(const qal::base::CStringUtf8& mask)
{
    dropValidator();
    installMask(nullptr, mask.empty() ? emkNone : emkInputMask);
}

} // namespace Vivor::scl
