#include "gui/display/AvatarPictures.h"

#include "base/errors/Exception.h"
#include "config/common/CommonHelpers.h"
#include "config/common/QtText.h"
#include "core/app/UiIdiom.h"
#include "gui/resources/ResLoader.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/graphics/GraphicsText.h"
#include "scl/images/Image.h"

#include <QChar>
#include <QString>
#include <QVector>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

constexpr const char* kDefaultAvatarsElement = "avatars";

CStringUtf8& avatarsElementName()
{
    static CStringUtf8 name;
    return name;
}

AvatarFileLookup& avatarFileLookup()
{
    static AvatarFileLookup lookup;
    return lookup;
}

CStringUtf8 rooted(const CStringUtf8& name)
{
    return qal::base::concatenate("/", name);
}

bool isInitialCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c);
}

CStringUtf8 upperCased(char32_t c)
{
    return fromQString(QString::fromUcs4(&c, 1).toUpper());
}

} // namespace

CStringUtf8 getAvatarsElementName()
{
    return avatarsElementName();
}

void setAvatarsElementName(const CStringUtf8& name)
{
    avatarsElementName() = name;
}

CStringUtf8 resolveAvatarsElementName(const CResLoader& loader)
{
    const CStringUtf8 name = avatarsElementName().empty() ? CStringUtf8(kDefaultAvatarsElement) : avatarsElementName();
    if (cc::isPhoneIdiom()) {
        const CStringUtf8 phone = concat(name, "_xphone");
        if (loader.hasNode(rooted(phone)))
            return phone;
    } else if (cc::isTabletIdiom()) {
        const CStringUtf8 pad = concat(name, "_xpad");
        if (loader.hasNode(rooted(pad)))
            return pad;
    }
    if (loader.hasNode(rooted(name)))
        return name;
    return CStringUtf8(kDefaultAvatarsElement);
}

void setAvatarFileLookup(AvatarFileLookup lookup)
{
    avatarFileLookup() = std::move(lookup);
}

void loadDefaultAvatarImage(scl::CImage& image, const CResLoader& loader)
{
    loader.loadImage(rooted(resolveAvatarsElementName(loader)), image, "default_avatar", CStringUtf8());
}

bool loadPlayerAvatarImage(std::uint32_t avatarId, scl::CImage& image, const CResLoader& loader)
{
    image.clear();
    const CStringUtf8 file = avatarFileLookup() ? avatarFileLookup()(common::avatarImagePath(avatarId)) : CStringUtf8();
    if (!file.empty())
        image.load(file, scl::CPosition());
    const bool own = !image.isNull();
    if (!own)
        loadDefaultAvatarImage(image, loader);
    return own;
}

void applyAvatarMinSize(scl::CImage& image, bool own, const CStringUtf8& elementPath, const CResLoader& loader)
{
    if (image.isNull())
        return;
    scl::CPosition size;
    bool found = false;
    const CStringUtf8 avatarsPath = concat(elementPath, "/avatars");
    try {
        found = loader.loadPos(avatarsPath, size, own ? "own-avatar-min-size" : "avatar-min-size");
        if (own && !found)
            found = loader.loadPos(avatarsPath, size, "avatar-min-size");
    } catch (const qal::base::xml::EXmlException&) {
        // A skin without the sizes keeps what was read.
    }
    // Only a size the skin states in full brings the picture to it.
    if (!found || !size.widthGiven || !size.heightGiven)
        return;
    const int width = size.width;
    const int height = size.height;
    if (width <= 0 || height <= 0) {
        // Nothing to bring the picture to: it stays as it is.
        return;
    }
    scl::CImage result;
    const double ratio = static_cast<double>(width) / height;
    const double imageRatio = static_cast<double>(image.width()) / image.height();
    if (std::fabs(ratio - imageRatio) <= 0.01) {
        image.scaled(width, height, result);
    } else {
        const int side = std::min(width, height);
        image.scaled(side, side, result);
        if (width > side || height > side) {
            scl::CImage square(result);
            square.extended((width - side) / 2, width, (height - side) / 2, height, result);
        }
    }
    image = result;
}

CStringUtf8 nickInitial(const CStringUtf8& nick)
{
    const QVector<uint> characters = toQString(nick).toUcs4();
    for (const uint c : characters) {
        if (isInitialCharacter(static_cast<char32_t>(c)))
            return upperCased(static_cast<char32_t>(c));
    }
    if (!characters.isEmpty()) {
        const CStringUtf8 first = upperCased(static_cast<char32_t>(characters.front()));
        if (!first.empty())
            return first;
    }
    return CStringUtf8("?");
}

void loadNickTextSettings(scl::CImage& image, const CStringUtf8& nick, const CStringUtf8& elementPath,
                          const CResLoader& loader)
{
    if (image.isNull())
        return;
    CXmlElem element = loader.node(rooted(resolveAvatarsElementName(loader)));
    const qal::base::xml::CXmlAttr use = element.findAttribute("use-nick-abbreviation");
    if (use.isNull() || !use.asBool())
        return;
    if (!elementPath.empty() && loader.hasNode(concat(elementPath, "/font")))
        element = loader.node(elementPath);
    scl::CFont font;
    loader.readFont(element, font, "font");
    const int width = image.width();
    const int height = image.height();
    scl::CPosition position(width / 2, height / 2, width, height, scl::haCenter, scl::vaMiddle);
    position.widthGiven = true;
    position.heightGiven = true;
    scl::CGraphicsText text(nickInitial(nick), position);
    text.setFont(font);
    text.drawTo(image);
}

void loadAvatarFlagSettings(scl::CImage& avatar, const scl::CImage& flag, const CStringUtf8& elementPath,
                            const CResLoader& loader)
{
    if (avatar.isNull() || flag.isNull())
        return;
    CXmlElem element = loader.node(rooted(resolveAvatarsElementName(loader)));
    if (!elementPath.empty() && loader.hasNode(elementPath))
        element = loader.node(elementPath);

    scl::CPosition position;
    bool read = false;
    if (element.hasChild("flag")) {
        const CXmlElem flagElement = element.child("flag");
        if (flagElement.hasChild("pos"))
            read = loader.readPos(flagElement.child("pos"), position, "pos");
    }
    if (!read) {
        position.x = avatar.width() / 2;
        position.y = avatar.height();
        position.hAlign = scl::haRight;
        position.vAlign = scl::vaBottom;
    }

    int width = position.width;
    int height = position.height;
    const double flagWidth = flag.width();
    const double flagHeight = flag.height();
    if (position.widthGiven && position.heightGiven) {
        // As the skin gives them.
    } else if (position.widthGiven) {
        height = common::roundToInt(width * flagHeight / flagWidth);
    } else if (position.heightGiven) {
        width = common::roundToInt(height * flagWidth / flagHeight);
    } else {
        width = avatar.width() / 2;
        height = common::roundToInt(width * flagHeight / flagWidth);
    }
    position.width = width;
    position.height = height;

    scl::CImage scaled;
    flag.scaled(width, height, scaled);
    scaled.copyToWithOpacity(position.left(), position.top(), avatar, 255);
}

} // namespace Vivor::gui
