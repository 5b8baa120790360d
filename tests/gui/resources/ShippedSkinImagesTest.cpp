#include "gui/resources/ResDataProvider.h"
#include "gui/resources/ResLoader.h"
#include "gui/skins/NLSTagProvider.h"

#include "gui/SkinTestFolders.h"
#include "scl/images/Image.h"
#include "gui/resources/LoaderFixture.h"
#include "support/ShippedFonts.h"

#include <QDirIterator>
#include <QImage>
#include <QPixmap>
#include <QProcessEnvironment>

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace shippedskinimagestest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::gui;

QString skinsFolder()
{
    return Vivor::toQString(skintest::shippedContentFolder()) + QStringLiteral("skins_mobile");
}

// The name of the element's parent; empty at the root.
std::string parentName(const TiXmlElement* element)
{
    const TiXmlNode* parent = element->Parent();
    return parent != nullptr && parent->ToElement() != nullptr ? parent->Value() : std::string();
}

// Every element with a "src" attribute below the element, depth first. The
// image of a card set ("cards/set/img") lies in the base cards skin's face
// folder, "../../../cards/face/base/" seen from the skin.
void forEachSource(const TiXmlElement* element, const std::function<void(const std::string&)>& visit)
{
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (const char* source = child->Attribute("src")) {
            const bool cardSet = parentName(child) == "set" && parentName(child->Parent()->ToElement()) == "cards";
            visit(cardSet ? std::string("../../../cards/face/base/") + source : std::string(source));
        }
        forEachSource(child, visit);
    }
}

// The share of pixels that are not fully transparent.
double coverage(const QImage& image)
{
    qint64 opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ++opaque;
        }
    }
    return image.isNull() ? 0.0 : static_cast<double>(opaque) / (image.width() * image.height());
}

// Every picture a shipped layout names exists in its skin, renders at a
// size above zero and is not blank. With CLIENT_SKIN_RENDER_DIR set, the
// renders are written there as PNG files for a look.
TEST(ShippedSkinImagesTest, EveryPictureALayoutNamesRenders)
{
    loaderfixture::ensureWidgetsApplication();
    testsupport::ensureShippedFonts("gui_resources_tests");
    const QString renderFolder = QProcessEnvironment::systemEnvironment().value(QStringLiteral("CLIENT_SKIN_RENDER_DIR"));
    int layouts = 0;
    int pictures = 0;
    QDirIterator files(skinsFolder(), {QStringLiteral("res.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString layoutPath = files.next();
        ++layouts;
        const CStringUtf8 skin = Vivor::fromQString(QFileInfo(layoutPath).path());
        TiXmlDocument document;
        ASSERT_TRUE(document.LoadFile(layoutPath.toUtf8().constData(), TIXML_ENCODING_UTF8))
            << layoutPath.toStdString() << ": " << document.ErrorDesc();
        ASSERT_NE(document.RootElement(), nullptr);

        CResFSDataProviderWithNLS provider;
        provider.setRootPath(skin);
        forEachSource(document.RootElement(), [&](const std::string& sourceText) {
            const char* source = sourceText.c_str();
            ++pictures;
            Vivor::scl::CImage image;
            ASSERT_TRUE(provider.loadImage(source, image)) << skin.c_str() << " " << source;
            EXPECT_GT(image.width(), 0) << source;
            EXPECT_GT(image.height(), 0) << source;
            const QImage rendered = image.pixmap().toImage();
            EXPECT_GT(coverage(rendered), 0.05) << skin.c_str() << " " << source;
            if (!renderFolder.isEmpty()) {
                QString name = QDir(skinsFolder()).relativeFilePath(Vivor::toQString(skin)) + QLatin1Char('_') +
                               QString::fromUtf8(source);
                name.replace(QLatin1Char('/'), QLatin1Char('_'));
                rendered.save(renderFolder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
            }
        });
    }
    EXPECT_EQ(layouts, 9);
    EXPECT_GT(pictures, 9);
}

} // namespace
} // namespace shippedskinimagestest
