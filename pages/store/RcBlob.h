// The raw-data resources of a module as named contents: load the module,
// list the names, read one content, write or remove contents. Only text
// names are addressed; module and update handles belong to the caller.
#pragma once

#include "platform/afx.h"

// FALSE for an empty name or a handle already set.
BOOL RcLoadModule(LPCTSTR lpszModule, HMODULE& hModule);
BOOL RcFreeModule(HMODULE hModule);
// Adds each text name of the module's raw-data resources to names, without a value.
BOOL RcEnumNames(HMODULE hModule, CMapStringToPtr& names);
// The file is attached to the module's own bytes: read it only, and let it
// go before the module is freed. FALSE, the file unchanged, for a missing
// or empty content.
BOOL RcReadToMemFile(HMODULE hModule, LPCTSTR lpszName, CMemFile& file);
// FALSE for an empty name or a handle already set; existing resources stay.
BOOL RcBeginUpdate(LPCTSTR lpszModule, HANDLE& hUpdate);
// The whole file from its start, language neutral; an empty file removes
// the content of that name.
BOOL RcWriteFromFile(HANDLE hUpdate, LPCTSTR lpszName, CFile& file);
BOOL RcDeleteEntry(HANDLE hUpdate, LPCTSTR lpszName);
// The changes reach the module only here; the handle is closed after.
BOOL RcEndUpdate(HANDLE hUpdate);
