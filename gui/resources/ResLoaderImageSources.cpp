#include "gui/resources/ResLoader.h"

#include "core/app/CoreAppPaths.h"
#include "gui/resources/ImageVariants.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "gui/skinsmanager/TableSkinsManagers.h"
#include "scl/geometry/Position.h"
#include "scl/images/Image.h"
#include "scl/images/ScreenDensity.h"
#include "scl/scaling/Scaler.h"

#include <cmath>
#include <optional>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

constexpr int kLastNumberedVariant = 10;
constexpr const char* kCardTemplateName = "minicard.png";

// One candidate file of the variant search: the image's path and cell size,
// and the file whose size is compared with the target (the image itself,
// or the scaling template's variant) with that size.
struct CVariant
{
    CStringUtf8 path;
    scl::CSize cell;
    CStringUtf8 guide;
    scl::CSize guideSize;
};

CXmlElem firstChild(const CXmlElem& parent, const CStringUtf8& name)
{
    const std::vector<CXmlElem> found = parent.children(name);
    return found.empty() ? CXmlElem() : found.front();
}

bool wider(const scl::CSize& size, const scl::CSize& target)
{
    return size.width > target.width || size.height > target.height;
}

// Chooses among the prepared variants of an image file the one closest to
// the target size. Sizes of the guide files (the image itself, or the
// scaling template beside it) are compared with the target; only sizes are
// read, no pixels.
class CVariantSearch
{
public:
    CVariantSearch(const CResLoader& loader, std::int32_t columns, std::int32_t rows, const scl::CSize& target,
                   bool withTemplate)
        : m_loader(loader), m_columns(columns), m_rows(rows), m_target(target), m_withTemplate(withTemplate)
    {
    }

    // path and guide are the files as named (for a search by the image
    // itself both are the image); referenceWidth is the width the density
    // variants are compared against while nothing better was found.
    std::optional<CVariant> choose(CStringUtf8& path, CStringUtf8& guide, double referenceWidth)
    {
        const int start = chooseAspect(path, guide);
        numberedSearch(path, guide, start);
        if (m_best)
            referenceWidth = bestWidth();
        if (!scl::isHighDensityScreen()) {
            for (int density = 2; density <= 3 && !m_stop; ++density)
                densitySearch(path, guide, density, referenceWidth);
        }
        return m_best;
    }

private:
    const IResDataProvider* provider() const { return m_loader.dataProvider(); }

    bool exists(const CStringUtf8& path) const { return cachedFileExists(m_loader.fullPath(path)); }

    // The aspect variant (or a fallback) replaces the names; the numbered
    // search then starts at the names themselves, else at their variant 1.
    int chooseAspect(CStringUtf8& path, CStringUtf8& guide) const
    {
        std::vector<const char*> suffixes{m_loader.aspectSuffix()};
        for (const char* fallback : aspectFallbackSuffixes(m_loader.scaleMode()))
            suffixes.push_back(fallback);
        for (const char* suffix : suffixes) {
            const CStringUtf8 variant = variantFileName(path, suffix, true);
            if (exists(variant)) {
                path = variant;
                guide = variantFileName(guide, suffix, true);
                return 0;
            }
        }
        return 1;
    }

    // The candidate's sizes; false when one cannot be read.
    bool probe(const CStringUtf8& path, const CStringUtf8& guide, CVariant& out) const
    {
        scl::CSize size;
        if (provider() == nullptr || !provider()->imageSize(path, size))
            return false;
        out.path = path;
        out.cell = scl::CSize(size.width / m_columns, size.height / m_rows);
        out.guide = guide;
        if (!m_withTemplate) {
            out.guideSize = out.cell;
            return true;
        }
        return provider()->imageSize(guide, out.guideSize);
    }

    static CStringUtf8 numbered(const CStringUtf8& path, int n)
    {
        return n == 0 ? path : numberedVariantFileName(path, n);
    }

    void numberedSearch(const CStringUtf8& path, const CStringUtf8& guide, int start)
    {
        for (int n = start; n <= kLastNumberedVariant; ++n) {
            CVariant candidate;
            if (!probe(numbered(path, n), numbered(guide, n), candidate))
                return;
            const bool tooLarge = wider(candidate.guideSize, m_target);
            if (n > 0 && tooLarge)
                return;
            m_best = candidate;
            if (candidate.guideSize == m_target || (n == 0 && tooLarge)) {
                m_stop = true;
                return;
            }
        }
    }

    void densitySearch(const CStringUtf8& path, const CStringUtf8& guide, int density, double referenceWidth)
    {
        const CStringUtf8 suffix = CStringUtf8("@").append(CStringUtf8::fromInt32(density)).append("x");
        std::optional<CVariant> found;
        for (int n = 0; n <= kLastNumberedVariant; ++n) {
            CVariant candidate;
            if (!probe(variantFileName(numbered(path, n), suffix, false),
                       variantFileName(numbered(guide, n), suffix, false), candidate))
                break;
            const bool tooLarge = wider(candidate.guideSize, m_target);
            if (n > 0 && tooLarge) {
                m_stop = true;
                break;
            }
            found = candidate;
            if (candidate.guideSize == m_target || (n == 0 && tooLarge)) {
                m_stop = true;
                break;
            }
        }
        if (!found || found->guideSize.width < 1 || found->guideSize.height < 1)
            return;
        const double reference = m_best && !m_withTemplate ? bestWidth() : referenceWidth;
        const double candidateWidth = found->guideSize.width;
        const double targetWidth = m_target.width;
        if (std::fabs(1.0 - targetWidth / candidateWidth) < std::fabs(1.0 - targetWidth / reference)) {
            const bool stopAlready = m_stop;
            m_best = found;
            if (!stopAlready && !wider(m_target, found->guideSize))
                m_stop = true;
        }
    }

    double bestWidth() const { return m_best->guideSize.width; }

    const CResLoader& m_loader;
    std::int32_t m_columns;
    std::int32_t m_rows;
    scl::CSize m_target;
    bool m_withTemplate;
    std::optional<CVariant> m_best;
    bool m_stop = false;
};

// A proportional scaler from one size to another, rounding.
scl::CScaler proportionalScaler(const scl::CSize& from, const scl::CSize& to)
{
    scl::CScaling rule(scl::CScaling::Proportional, scl::CScaling::Proportional, scl::CScaling::Proportional,
                       scl::CScaling::Proportional);
    rule.roundResults = true;
    return scl::CScaler(from, to, rule);
}

} // namespace

const char* CResLoader::aspectSuffix() const
{
    return aspectSuffixOfMode(m_scaleMode);
}

CStringUtf8 CResLoader::cardsFolder() const
{
    return cachedDirExists(fullPath("../../../cards")) ? CStringUtf8("../../../cards") : CStringUtf8("/Cards");
}

bool CResLoader::loadColorFillImage(const CXmlElem& element, scl::CImage& image) const
{
    scl::CSize size;
    // A fill that names no colour stays transparent.
    std::uint32_t color = 0;
    if (!readColorFill(element, size, color))
        return false;
    image = scl::CImage(size.width, size.height, color);
    return true;
}

bool CResLoader::loadElementImage(const CXmlElem& element, scl::CImage& image, bool& scaled, scl::CSize& size,
                                  const CStringUtf8& sourceOverride, std::int32_t columns, std::int32_t rows) const
{
    scaled = false;
    if (!element || columns < 1 || rows < 1)
        return false;

    if (sourceOverride.empty()) {
        scl::CSize fillSize;
        std::uint32_t color = 0;
        if (readColorFill(element, fillSize, color)) {
            size = fillSize;
            if (!isScaled()) {
                image = scl::CImage(fillSize.width, fillSize.height, color);
                return true;
            }
            scaled = true;
            scl::CScaler scaler = layoutSize();
            scl::CScaling rule;
            if (readScaling(element, rule, "resize"))
                scaler.setScaling(rule);
            scl::CSize cell(fillSize.width / columns, fillSize.height / rows);
            scaler.scaleSize(cell);
            image = scl::CImage(cell.width * columns, cell.height * rows, color);
            return true;
        }
    }

    const CXmlElem parent = element.parent();
    CStringUtf8 path;
    if (!sourceOverride.empty()) {
        path = sourceOverride;
    } else {
        if (!element.hasAttribute("src"))
            return false;
        path = resolvedSource(parent, element.attribute("src").asString());
    }

    const auto load = [this, &image](const CStringUtf8& file) {
        return m_dataProvider != nullptr && m_dataProvider->loadImage(file, image);
    };

    bool loaded = false;
    if (!isScaled()) {
        loaded = load(path);
        if (loaded)
            size = image.sizeRef();
    } else {
        scl::CSize fileSize;
        if (m_dataProvider == nullptr || !m_dataProvider->imageSize(path, fileSize))
            return false;
        size = fileSize;
        const scl::CSize baseCell(fileSize.width / columns, fileSize.height / rows);
        scl::CScaler scaler = layoutSize();
        scl::CScaling rule;
        if (!readScaling(element, rule, "resize")) {
            loaded = load(path);
        } else {
            scaler.setScaling(rule);
            if (rule.templateName.empty()) {
                scl::CSize target = baseCell;
                scaler.scaleSize(target);
                CStringUtf8 guide = path;
                CVariantSearch search(*this, columns, rows, target, false);
                const std::optional<CVariant> best = search.choose(path, guide, baseCell.width);
                if (best) {
                    loaded = load(best->path);
                    scaled = loaded;
                } else {
                    loaded = load(path);
                }
            } else {
                CStringUtf8 guide = rule.templateName;
                if (guide.find(kCardTemplateName) == guide.end()) {
                    if (!isAbsoluteSkinPath(guide)) {
                        CStringUtf8 withOverrides = resourceFolder(parent, true);
                        withOverrides.append(rule.templateName);
                        if (cachedFileExists(fullPath(withOverrides))) {
                            guide = withOverrides;
                        } else {
                            guide = resourceFolder(parent, false);
                            guide.append(rule.templateName);
                        }
                    }
                } else {
                    const CCardBackSkinsManager* cardBack = getClientCardBackSkinsManager().findSkin(0);
                    CStringUtf8 name = cardBack != nullptr ? folderName(getSkinContentPath(*cardBack)) : CStringUtf8();
                    const CStringUtf8 cards = cardsFolder();
                    if (name != "base") {
                        CStringUtf8 folder = cards;
                        folder.append("/back/").append(name);
                        if (!cachedDirExists(fullPath(folder)))
                            name = "base";
                    }
                    guide = cards;
                    guide.append("/back/").append(name).append("/").append(kCardTemplateName);
                }
                scl::CSize guideSize;
                if (m_dataProvider == nullptr || !m_dataProvider->imageSize(guide, guideSize))
                    return load(path);
                scl::CSize target = guideSize;
                scaler.scaleSize(target);
                CVariantSearch search(*this, columns, rows, target, true);
                const std::optional<CVariant> best = search.choose(path, guide, guideSize.width);
                if (best) {
                    loaded = load(best->path);
                    scaled = loaded;
                } else {
                    loaded = load(path);
                }
            }
        }
    }

    if (!loaded || !sourceOverride.empty())
        return loaded;

    if (const CXmlElem pos = firstChild(element, "pos")) {
        scl::CPosition crop = readPosAttributes(pos);
        const scl::CSize design = size;
        size = crop.size();
        if (scaled) {
            const scl::CScaler toFile = proportionalScaler(design, image.sizeRef());
            crop.width /= columns;
            crop.height /= rows;
            toFile.scalePosition(crop);
            crop.width *= columns;
            crop.height *= rows;
        }
        image.setSourceRect(crop);
    }
    if (element.hasAttribute("w") && element.hasAttribute("h")) {
        const scl::CSize given(element.attribute("w").asInt(), element.attribute("h").asInt());
        const scl::CSize design = size;
        size = given;
        scl::CSize target = given;
        if (scaled) {
            target = scl::CSize(given.width / columns, given.height / rows);
            proportionalScaler(design, image.sizeRef()).scaleSize(target);
            target = scl::CSize(target.width * columns, target.height * rows);
        }
        if (target != image.sizeRef()) {
            scl::CImage resized;
            image.scaled(target.width, target.height, resized);
            image = resized;
        }
    }
    return true;
}

} // namespace Vivor::gui
