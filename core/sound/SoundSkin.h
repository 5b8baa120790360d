#pragma once

// What the sound providers read of a skin: whether it has an element, an
// element's attribute, and where a file it names lies (in the skin itself or
// in the default skin). The skins library supplies the real skins; the table
// skins come from the table skins managers.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cc {

class ISoundSkin
{
public:
    virtual ~ISoundSkin() = default;
    virtual bool hasNode(const qal::base::CStringUtf8& path) const = 0;
    // Throws the XML layer's exception when the element or the attribute is
    // missing.
    virtual qal::base::CStringUtf8 nodeAttribute(const qal::base::CStringUtf8& path,
                                                 const qal::base::CStringUtf8& name) const = 0;
    // The file's path among the skin's own files, and among the default skin's.
    virtual qal::base::CStringUtf8 skinFilePath(const qal::base::CStringUtf8& file) const = 0;
    virtual qal::base::CStringUtf8 defaultSkinFilePath(const qal::base::CStringUtf8& file) const = 0;
};

// The skins the providers are built on.
class ISoundSkinSource
{
public:
    virtual ~ISoundSkinSource() = default;
    virtual const ISoundSkin* clientSkin() const = 0;
    // The table skin of the id (the manager falls back to skin 0), from the
    // Chinese poker table skins when chinese is set.
    virtual const ISoundSkin* tableSkin(std::int32_t skinId, bool chinese) const = 0;
    // The program-wide switch for Chinese poker table skins.
    virtual bool useChineseTableSkins() const = 0;
};

// The program's skins; set by the skins library when it starts, null before.
void setSoundSkinSource(const ISoundSkinSource* source);
const ISoundSkinSource* soundSkinSource();

} // namespace Vivor::cc
