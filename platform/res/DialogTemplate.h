// A dialog template as the resource files give it: positions and sizes in
// dialog units of the dialog's font, styles as Win32 numbers.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

struct ZUL_DIALOGITEMTEMPLATE {
    // A system class ("Button", "Edit", ...) or a registered one.
    CString strClass;
    // For an icon or bitmap control a resource name, "#<id>" for a number.
    CString strText;
    int nId = 0;
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
};

struct ZUL_DIALOGTEMPLATE {
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    CString strCaption;
    // Resource name of the menu, "#<id>" for a number; empty for none.
    CString strMenu;
    CString strClass;
    // With DS_SETFONT: the face and its size in points.
    WORD wPointSize = 0;
    WORD wWeight = 0;
    BOOL bItalic = FALSE;
    CString strFaceName;
    // In tab order, as in the file.
    std::vector<ZUL_DIALOGITEMTEMPLATE> items;
};
