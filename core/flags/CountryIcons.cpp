#include "core/flags/CountryIcons.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "cdm/stores/Countries.h"
#include "config/common/QtText.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.CountryIcons");

int cellNumber(const CStringUtf8& text)
{
    bool ok = false;
    const int number = toQString(text).toInt(&ok, 10);
    if (!ok)
        throw qal::base::xml::EXmlException(qal::base::concat(CStringUtf8("Not a number: "), text));
    return number;
}

} // namespace

QImage CFlagImageMatrix::cell(int col, int row) const
{
    if (cols <= 0 || rows <= 0 || col < 0 || row < 0 || col >= cols || row >= rows || image.isNull())
        return QImage();
    const int width = image.width() / cols;
    const int height = image.height() / rows;
    return image.copy(col * width, row * height, width, height);
}

CCountryIcons::CCountryIcons(const IFlagSkin& skin, const CStringUtf8& skinPath, const cdm::CCountries& countries)
{
    load(skin, skinPath, countries);
}

void CCountryIcons::clear()
{
    m_images.clear();
    m_defaultImage.reset();
}

void CCountryIcons::load(const IFlagSkin& skin, const CStringUtf8& skinPath, const cdm::CCountries& countries)
{
    clear();
    if (countries.isEmpty() || skinPath.empty() || !skin.hasNode(skinPath))
        return;
    try {
        CFlagImageMatrix matrix;
        if (!skin.loadImageMatrix(skinPath, CStringUtf8("icons"), matrix))
            return;
        int running = 0;
        for (const CFlagRow& row : skin.rows(qal::base::concat(skinPath, "/rows"))) {
            if (!row.code)
                continue;
            const CStringUtf8 code = fromQString(toQString(*row.code).toUpper());
            const int index = row.idx ? cellNumber(*row.idx) : running;
            ++running;
            // A cell outside the matrix is a skin error: the row is skipped.
            if (index < 0 || index >= matrix.rows) {
                QAL_LOG_WARN(s_logger, qal::base::concat(CStringUtf8("Country Icons: no flag cell for "), code));
                continue;
            }
            const bool known = countries.getCountryInfoByCode(code).id != 0;
            if (!known && code != "??")
                continue;
            auto image = std::make_shared<const QImage>(matrix.cell(0, index));
            if (known)
                m_images[code] = std::move(image);
            else
                m_defaultImage = std::move(image);
        }
        QAL_LOG_INFO(s_logger, qal::base::formatText("Country Icons: loaded %1 items",
                                                     static_cast<std::uint64_t>(m_images.size())));
    } catch (const qal::base::xml::EXmlException& error) {
        QAL_LOG_ERROR(s_logger, qal::base::concat(CStringUtf8("Error loading Country Icons: "), error.what()));
    }
}

const TFlagImage& CCountryIcons::getCountryFlagImage(const CStringUtf8& code) const
{
    const auto found = m_images.find(code);
    return found != m_images.end() ? found->second : m_defaultImage;
}

} // namespace Vivor::cc
