#pragma once

// The skins of one kind installed in the content folder: below
// "skins_mobile", one folder per kind and one folder per skin, each skin
// recognised by its "description.xml". The default skin "base" is listed
// first, the others by their folder paths. A skin whose description cannot
// be read is left out and logged; the scan goes on with the next folder.
// GUI thread only.

#include "base/strings/StringUtf8.h"

#include <vector>

namespace Vivor::gui {

struct CSkinDescription
{
    // Full path of the skin folder, "/" separated.
    qal::base::CStringUtf8 folder;
    // The "value" of the description's "title" element.
    qal::base::CStringUtf8 title;
    // The "src" of its "setup" element.
    qal::base::CStringUtf8 setupSource;
};

class CSkinsList
{
public:
    // kindFolder is the folder of the kind below "skins_mobile", e.g. "felt".
    explicit CSkinsList(const qal::base::CStringUtf8& kindFolder);

    // Forgets the skins and scans the kind's folder below the content root.
    void rescan(const qal::base::CStringUtf8& root);
    // Scans again below the root of the last scan.
    void refresh();

    const std::vector<CSkinDescription>& skins() const noexcept { return m_skins; }
    const qal::base::CStringUtf8& root() const noexcept { return m_root; }
    const qal::base::CStringUtf8& kindFolder() const noexcept { return m_kindFolder; }
    const qal::base::CStringUtf8& defaultSkinName() const noexcept { return m_defaultSkinName; }

    // The position of the skin whose folder equals the path, ignoring the
    // case of ASCII letters; -1 when there is none.
    int indexOfFolder(const qal::base::CStringUtf8& path) const;
    // The kind's folder below the root, and its default skin's folder.
    qal::base::CStringUtf8 kindPath() const;
    qal::base::CStringUtf8 defaultSkinPath() const;
    // Whether the path lies inside the kind's folder.
    bool ownsPath(const qal::base::CStringUtf8& path) const;

    // Appends the skin of the folder when it has a description; a folder
    // without one is not a skin and is passed over. A description that cannot
    // be read throws the XML layer's exception and adds nothing.
    void readSkinDescription(const qal::base::CStringUtf8& folder);

private:
    void sortSkins();

    std::vector<CSkinDescription> m_skins;
    qal::base::CStringUtf8 m_root;
    qal::base::CStringUtf8 m_kindFolder;
    qal::base::CStringUtf8 m_defaultSkinName;
};

// "skins_mobile": the folder of all skins below the content folder.
inline constexpr const char* kSkinsFolderName = "skins_mobile";

// The program's lists, one per kind, made on first use.
CSkinsList& getClientSkinsList();
CSkinsList& getClientBackgroundSkinsList();
CSkinsList& getTableSkinsList();
CSkinsList& getTableBackgroundSkinsList();
CSkinsList& getFeltSkinsList();
CSkinsList& getCardsSkinsList();
CSkinsList& getCardBackSkinsList();

class CSkinsHolder
{
public:
    // Whether the path starts with the content path taken as a folder (with
    // a "/" or "\" at its end added when it has none), byte for byte.
    static bool IsPartOfSkin(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& contentPath);
};

} // namespace Vivor::gui
