// SHBrowseForFolder: our own folder dialog on the tree view control. An item
// id list here holds one item: the folder's path in the system's form; it is
// the caller's to free with CoTaskMemFree.
#pragma once

#include "platform/kernel/TaskMemory.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

typedef struct _SHITEMID {
    USHORT cb;
    BYTE abID[1];
} SHITEMID;

typedef struct _ITEMIDLIST {
    SHITEMID mkid;
} ITEMIDLIST, *LPITEMIDLIST;
typedef const ITEMIDLIST* LPCITEMIDLIST;
typedef ITEMIDLIST* PIDLIST_ABSOLUTE;
typedef const ITEMIDLIST* PCIDLIST_ABSOLUTE;

typedef int(CALLBACK* BFFCALLBACK)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

typedef struct _browseinfoA {
    HWND hwndOwner;
    PCIDLIST_ABSOLUTE pidlRoot;
    LPSTR pszDisplayName;
    LPCSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
} BROWSEINFOA, *PBROWSEINFOA, *LPBROWSEINFOA, BROWSEINFO, *LPBROWSEINFO;

#define BIF_RETURNONLYFSDIRS 0x00000001
#define BIF_DONTGOBELOWDOMAIN 0x00000002
#define BIF_STATUSTEXT 0x00000004
#define BIF_RETURNFSANCESTORS 0x00000008
#define BIF_EDITBOX 0x00000010
#define BIF_VALIDATE 0x00000020
#define BIF_NEWDIALOGSTYLE 0x00000040
#define BIF_USENEWUI (BIF_NEWDIALOGSTYLE | BIF_EDITBOX)
#define BIF_NONEWFOLDERBUTTON 0x00000200

// Told to the callback.
#define BFFM_INITIALIZED 1
#define BFFM_SELCHANGED 2
#define BFFM_VALIDATEFAILED 3
// Sent to the dialog by the callback.
#define BFFM_SETSTATUSTEXT (WM_USER + 100)
#define BFFM_ENABLEOK (WM_USER + 101)
#define BFFM_SETSELECTION (WM_USER + 102)

// The dialog's controls.
#define ZUL_IDC_FOLDERTREE 0x3741
#define ZUL_IDC_FOLDERTITLE 0x3742
#define ZUL_IDC_FOLDERSTATUS 0x3743

// NULL on Cancel.
PIDLIST_ABSOLUTE SHBrowseForFolder(LPBROWSEINFO lpbi);
BOOL SHGetPathFromIDList(PCIDLIST_ABSOLUTE pidl, LPSTR pszPath);
// The id list of a folder path, for pidlRoot; NULL for a path that is no folder.
PIDLIST_ABSOLUTE ILCreateFromPath(LPCSTR pszPath);
void ILFree(PIDLIST_ABSOLUTE pidl);
