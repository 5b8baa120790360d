#pragma once

// Files that only their owner may read: the settings files and the
// installation's secret.

#include <QString>

namespace Vivor::cc {

// Makes sure the file exists with the permissions 0600: a missing file is
// made empty (with its folder, when that is missing too), an existing one
// loses every permission of group and others. False when the file cannot be
// made or its permissions cannot be set.
bool makeOwnerOnlyFile(const QString& path);

// Takes the permissions of group and others from an existing file; true when
// the file is missing or now owner-only.
bool restrictToOwner(const QString& path);

} // namespace Vivor::cc
