// The version resource of a module file, as Win32's version API reads it. The
// resource layer reads version records and installs itself as the loader;
// until it does, every call fails with ERROR_RESOURCE_DATA_NOT_FOUND.
#pragma once

#include "platform/core/Types.h"

#include <string>
#include <utility>
#include <vector>

// Win32 spells the length pointer of VerQueryValue so.
typedef UINT* PUINT;

#define VS_FFI_SIGNATURE 0xFEEF04BDu
#define VS_FFI_STRUCVERSION 0x00010000u

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

// What a loader hands back for one file. String keys are
// "<language><code page>\<name>" in hexadecimal, as in "040404B0\CompanyName".
struct ZUL_VERSIONRECORD {
    VS_FIXEDFILEINFO fixed{};
    std::vector<std::pair<WORD, WORD>> translations;
    std::vector<std::pair<std::string, std::string>> strings;
};

// FALSE when the file has no version record; the loader may set the error,
// which is ERROR_RESOURCE_TYPE_NOT_FOUND otherwise.
typedef BOOL (*FILEVERSIONLOADER)(LPCTSTR lpszFileName, ZUL_VERSIONRECORD& record);
void SetFileVersionLoader(FILEVERSIONLOADER loader);

DWORD GetFileVersionInfoSize(LPCTSTR lptstrFilename, LPDWORD lpdwHandle);
// Too small a buffer fails with ERROR_INSUFFICIENT_BUFFER.
BOOL GetFileVersionInfo(LPCTSTR lptstrFilename, DWORD dwHandle, DWORD dwLen, LPVOID lpData);
// "\" gives the VS_FIXEDFILEINFO, "\VarFileInfo\Translation" the language and
// code-page pairs, "\StringFileInfo\<lang cp>\<name>" a text, its length
// counting the NUL. Names match without case.
BOOL VerQueryValue(LPCVOID pBlock, LPCTSTR lpSubBlock, LPVOID* lplpBuffer, PUINT puLen);
