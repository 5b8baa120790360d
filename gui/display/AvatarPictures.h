#pragma once

// Players' pictures composed from the current skin: the default avatar, the
// player's own avatar from the avatar cache, the avatar brought to the
// skin's size, the player's initial drawn on the default picture and the
// country flag drawn into its corner. The skin describes them in its
// avatars element ("avatars", or the element a club form names while it
// loads logos; "_xphone" and "_xpad" variants for phones and tablets).
//
// Lookups of missing elements throw the resource loader's EElementNotFound;
// a picture that cannot be loaded stays empty or default. GUI thread only.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <functional>

namespace Vivor::scl {
class CImage;
}

namespace Vivor::gui {

class CResLoader;

// The avatars element name; empty means "avatars". Club forms set their
// own while they load and put the previous one back afterwards.
qal::base::CStringUtf8 getAvatarsElementName();
void setAvatarsElementName(const qal::base::CStringUtf8& name);
// The element name to use with this loader: the phone or tablet variant
// when the skin has it, the set name when the skin has that, else "avatars".
qal::base::CStringUtf8 resolveAvatarsElementName(const CResLoader& loader);

// Where the cached file of an avatar lies, given its path relative to the
// avatars cache ("456/123456.png"); empty when it is not cached. The
// application sets the lookup over its avatar downloader's cache; without
// one no player has a picture of their own.
using AvatarFileLookup = std::function<qal::base::CStringUtf8(const qal::base::CStringUtf8& relativePath)>;
void setAvatarFileLookup(AvatarFileLookup lookup);

void loadDefaultAvatarImage(scl::CImage& image, const CResLoader& loader);
// True when the player's own picture was loaded; the default picture else.
bool loadPlayerAvatarImage(std::uint32_t avatarId, scl::CImage& image, const CResLoader& loader);
// Brings the picture to the skin's avatar size for the element path (the
// own size for the user's own avatar); a picture of another shape is
// scaled to a square and centred on a transparent canvas of that size.
void applyAvatarMinSize(scl::CImage& image, bool own, const qal::base::CStringUtf8& elementPath,
                        const CResLoader& loader);
// Draws the nick's initial into the picture when the skin asks for it.
void loadNickTextSettings(scl::CImage& image, const qal::base::CStringUtf8& nick,
                          const qal::base::CStringUtf8& elementPath, const CResLoader& loader);
// Draws the flag into the avatar where the skin places it; by default its
// bottom right corner at the middle of the avatar's bottom edge, half the
// avatar wide.
void loadAvatarFlagSettings(scl::CImage& avatar, const scl::CImage& flag, const qal::base::CStringUtf8& elementPath,
                            const CResLoader& loader);

// The initial shown for a nick: its first letter or digit in upper case,
// else its first character in upper case, else "?".
qal::base::CStringUtf8 nickInitial(const qal::base::CStringUtf8& nick);

} // namespace Vivor::gui
