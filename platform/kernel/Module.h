// Libraries over dlopen. "x.dll", "x", "libx.so" and full paths in either
// separator form all mean libx.so; a name without a folder is looked for in
// the program's folder, then in lib/ beside it, then where the dynamic
// loader looks. File names match without case, as on Windows.
#pragma once

#include "platform/core/Types.h"

#include <string>

// void (*)() rather than Windows' INT_PTR (*)(): the one function type that
// g++ lets callers cast to their own without -Wcast-function-type.
typedef void(WINAPI* FARPROC)();

#define DONT_RESOLVE_DLL_REFERENCES 0x00000001
#define LOAD_LIBRARY_AS_DATAFILE 0x00000002
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008
#define LOAD_IGNORE_CODE_AUTHZ_LEVEL 0x00000010
#define LOAD_LIBRARY_AS_IMAGE_RESOURCE 0x00000020
#define LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE 0x00000040
#define LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR 0x00000100
#define LOAD_LIBRARY_SEARCH_APPLICATION_DIR 0x00000200
#define LOAD_LIBRARY_SEARCH_USER_DIRS 0x00000400
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800
#define LOAD_LIBRARY_SEARCH_DEFAULT_DIRS 0x00001000

// NULL with ERROR_MOD_NOT_FOUND when no such library loads.
HMODULE LoadLibrary(LPCTSTR lpLibFileName);
// The flags change nothing: a library is always mapped to run.
HMODULE LoadLibraryEx(LPCTSTR lpLibFileName, HANDLE hFile, DWORD dwFlags);
BOOL FreeLibrary(HMODULE hLibModule);
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);

// NULL gives the program; a name gives a library only while it is loaded,
// without counting a reference.
HMODULE GetModuleHandle(LPCTSTR lpModuleName);

// The path in backslash form. Too small a buffer gets the path cut to
// nSize - 1 characters and its NUL; the call then returns nSize with
// ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileName(HMODULE hModule, LPTSTR lpFilename, DWORD nSize);

// The program's folder, native form, without a trailing slash.
std::string ZulProgramFolder();

// Modules that are no shared object: the resource layer's language packs and
// the program's own resources. A hook answers for the names and handles it
// owns; the calls above ask it before the dynamic loader.
struct ZUL_MODULEHOOKS {
    // NULL when NAME is none of its modules; the error is then left alone.
    HMODULE (*pfnLoad)(LPCTSTR name);
    // GetModuleHandle's answer for NAME, NULL when it is not loaded or not its own.
    HMODULE (*pfnFind)(LPCTSTR name);
    // FALSE when the handle is not its own; TRUE once it dropped a reference.
    BOOL (*pfnFree)(HMODULE module);
    // The module's path, native form; FALSE when the handle is not its own.
    BOOL (*pfnFileName)(HMODULE module, std::string& path);
};
// HOOKS must outlive every call; NULL removes it.
void ZulSetModuleHooks(const ZUL_MODULEHOOKS* hooks);
