// Whether a text can be the name of a file or folder on every system the
// user's folders travel to: the check and its message to the user.
#pragma once

#include "platform/afx.h"

// The message the check shows, from the resource layer; "%s" takes the name.
#define MUUTIL_IDS_BADFILENAME 35080

class CCheckFileName {
public:
    // Not empty, no control character and none of \ / : * ? " < > |, not
    // "." or "..", no blank or period at its end, and no device name (CON,
    // PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with any extension). With
    // bReport a refused name is shown to the user, over hOwner.
    static BOOL IsValidName(LPCTSTR lpszName, HWND hOwner = NULL, BOOL bReport = TRUE);
};
