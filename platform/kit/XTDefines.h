// The toolkit's numbers: the styles, flags and themes its classes take.
#pragma once

// Resize dialog, buttons and themes.
// CXTResize flags.
#define XT_RESIZE_NOSIZEICON 0x0004 // no size grip in the corner
// CXTButton::SetXButtonStyle.
#define BS_XT_FLAT 0x0001
#define BS_XT_SEMIFLAT 0x0002
#define BS_XT_TWOROWS 0x0004 // image above the text
#define BS_XT_SHOWFOCUS 0x0010
#define BS_XT_THEMED 0x1000 // drawn by the theme's own look
// XTThemeManager()->SetTheme.
#define XT_THEME_DEFAULT 0
#define XT_THEME_OFFICEXP 1
#define XT_THEME_OFFICE2003 2
