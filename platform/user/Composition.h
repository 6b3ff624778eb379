// The input method's composition as the backends report it: the focus
// window hears WM_IME_STARTCOMPOSITION when a preedit begins, and
// WM_IME_ENDCOMPOSITION when it is committed (before the committed text's
// WM_CHARs) or cancelled. Both travel with the keys, in order. Internal to
// platform_ui.
#pragma once

#include "platform/core/Types.h"

#include <string>

class CComposition {
public:
    // The platform's preedit text for TOPLEVEL; empty: the composition was cancelled.
    static void Preedit(HWND topLevel, const std::string& utf8);
    // The platform committed text: the composition ends first.
    static void Commit(HWND topLevel, const std::string& utf8);
    // SetFocus moves the focus from OLD to NEW: the EIMES_ flags of OLD may
    // commit the composition into it, those of NEW may cancel it, at once.
    static void FocusMoving(HWND hwndOld, HWND hwndNew);
    static bool IsComposing();
    // EM_SETIMESTATUS and EM_GETIMESTATUS of any window.
    static LRESULT SetStatus(HWND hwnd, WPARAM type, LPARAM flags);
    static LRESULT GetStatus(HWND hwnd, WPARAM type);
};
