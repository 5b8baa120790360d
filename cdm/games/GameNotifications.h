#pragma once

// The notification types the games store and the game handlers post live
// with the data model's other "nt" numbers.

#include "cdm/core/NotificationTypes.h"
