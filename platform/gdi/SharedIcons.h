// Shared icons, as Win32's LoadIcon gives: DestroyIcon leaves one (a system
// icon, or one a module shares), and only what made it ends it.
#pragma once

#include "platform/core/Types.h"

// ICON made shared, under a new handle that every load of it hands out; ICON's
// own handle is gone.
HICON ZulShareIcon(HICON icon);
BOOL ZulEndSharedIcon(HICON icon);
