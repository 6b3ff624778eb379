// Which window an owned top-level window stays above on the screen.
#pragma once

#include "platform/core/Types.h"

// The shown top-level window OWNER stands for: its own top-level window when
// that shows, else the first of that window's owners that shows, else the
// top of the shown, captioned windows of OWNER's thread other than OWNED and
// the windows OWNED owns; NULL when nothing shows. A helper window a program
// keeps hidden stands for the program, not for a place on the screen: a
// dialog kept above it would be kept above nothing.
HWND ZulShownOwner(HWND owner, HWND owned = nullptr);
