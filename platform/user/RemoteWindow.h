// Windows of other instances of the program, reached through the instance
// channel. A window found there gets a local proxy handle (bit 46 set, from a
// counter of its own, never reused) that the message functions recognise.
#pragma once

#include "platform/core/Types.h"

// Starts this process's end of the channel, so that other instances can find
// its windows; the window system calls it once it runs.
void ZulStartInstanceChannel();

bool ZulIsRemoteWindow(HWND hwnd);
// A top-level window of another instance with that class (and title, when not
// NULL), as that instance's FindWindow sees it; NULL when none has one.
HWND ZulFindRemoteWindow(LPCTSTR cls, LPCTSTR title);
// SendMessage (post FALSE, waiting for the peer's result) or PostMessage to a
// proxy. WM_COPYDATA carries its block, registered messages go by name, plain
// values as numbers; other messages below WM_USER hold pointers and fail. The
// peer takes a plain message only when its window's class allows it
// (ZulAllowRemoteMessage) and refuses others with ERROR_ACCESS_DENIED.
// *ok is FALSE on failure, with the last error set.
LRESULT ZulSendRemote(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, BOOL post, BOOL* ok);
// SendMessageTimeout's form: the peer gives up after timeoutMs as well.
LRESULT ZulSendRemoteTimeout(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT timeoutMs, BOOL* ok);


// Lets windows of class lpszClass take msg from other instances: the class's
// window procedure reads both parameters of msg as values, never as addresses
// (a number from another process points nowhere here). WM_COPYDATA and
// registered messages need no such leave.
BOOL ZulAllowRemoteMessage(LPCTSTR lpszClass, UINT msg);
