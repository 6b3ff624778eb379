// MUSProxy: the window-message side of the login server: the notify window,
// notification records, client registration, numbered calls and the
// connection state.
#pragma once

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "platform/core/Types.h"

BOOL MUSPInit(HWND hWnd, int nMode, LPCSTR pszProxyName);
BOOL MUSPFini();
BOOL MUSSetNotify(HWND hWnd);

// Copies the record behind a notification handle into a 512-byte buffer,
// once; FALSE for a handle that was fetched, expired or never given.
BOOL MUSGetNotify(LPARAM hNotify, BYTE* pRecord, int* pnKind);

long MUSGetNewID(LPCSTR pszAppID);
BOOL MUSRegister(LPCSTR pszAppID, long nClientID);
// Client applications that use the login-server client.
int MUSApCount(LPCSTR pszAppID);

// A numbered announcement to the client applications; every one, this
// program included, receives it as notification kind 3 with the code at 72
// and the formatted text at 76.
BOOL MUSCall(LPCSTR pszName, long nClientID, int nCode, LPCSTR pszFormat, ...);

int MUSGetConnState();
BOOL MUSSetConnState(int nState);

// Login value nFlag, keyed by pszArg where the item takes a key, into a
// buffer of nSize bytes.
BOOL MUSGetUserInfo(int nFlag, char* pBuffer, LPCSTR pszArg, int nSize = 1024);
BOOL MUSSetUserInfo(int nFlag, LPCSTR pszValue, LPCSTR pszArg);

// Starts the program pszExecutable with pszArgs (a command line without the
// program); FALSE when it is not there or does not start.
BOOL MUSWinExec(LPCSTR pszAppID, LPCSTR pszExecutable, LPCSTR pszArgs);
