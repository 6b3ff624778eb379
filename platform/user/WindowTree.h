// Window-tree helpers shared by the window functions. Internal; callers hold
// ZulWindowMutex() unless a function sends messages (those take it themselves).
#pragma once

#include "platform/user/WindowRecord.h"

#include <memory>
#include <vector>

// Puts CHILD into PARENT's z-order after INSERTAFTER (HWND_TOP, HWND_BOTTOM,
// HWND_TOPMOST, HWND_NOTOPMOST or a sibling), keeping topmost windows above the rest.
void ZulLinkWindow(CWindowRecord* parent, const std::shared_ptr<CWindowRecord>& child, HWND insertAfter);
std::shared_ptr<CWindowRecord> ZulUnlinkWindow(CWindowRecord* child);
bool ZulIsDescendant(const CWindowRecord* ancestor, const CWindowRecord* record);
// Visible, with every ancestor visible.
bool ZulIsShown(const CWindowRecord* record);
std::vector<std::shared_ptr<CWindowRecord>> ZulChildrenOf(HWND hwnd);

// The client rectangle Win32 gives a window of these styles (window coordinates in, the same out).
RECT ZulDefaultClientRect(DWORD style, DWORD exStyle, bool hasMenu, const RECT& window);
bool ZulHasMenuBar(const CWindowRecord* record);
// What the system fills in before WM_GETMINMAXINFO: the primary work area, frame outside.
void ZulDefaultMinMax(CWindowRecord* record, MINMAXINFO* info);

// Calls the window procedure of a window whose handle may already be dead.
LRESULT ZulCallRecord(const std::shared_ptr<CWindowRecord>& record, UINT msg, WPARAM wParam, LPARAM lParam);
// The record must stay alive until the call starts; it is not touched after.
LRESULT ZulCallRecord(CWindowRecord* record, UINT msg, WPARAM wParam, LPARAM lParam);

// Focus and activation of the calling thread, for the destroy and hide paths.
void ZulReleaseInputState(CWindowRecord* record);
void ZulActivateOtherWindow(CWindowRecord* record);
// The backend's surfaces follow the z-order of the top-level windows.
// Takes the mutex itself.
void ZulStackSurfaces();
// Top-level windows: the backing image follows the window size.
void ZulSizeBackingImage(CWindowRecord* record);
// The window holds no backing image from now on.
void ZulDropBackingImage(CWindowRecord* record);
