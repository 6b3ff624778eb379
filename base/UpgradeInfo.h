// The 576-byte header in front of an update package's payload: the
// downloader writes it into the temporary ".qv!" file, so a half-finished
// download describes itself, and the update manager reads it back at start-up.
// Integers are little-endian; texts are NUL-terminated except the magic.
#pragma once

#include "platform/afx.h"

#include <cstddef>

#define PACKAGE_HEADER_SIZE 576
#define PACKAGE_MAGIC "QUORVEX!"

enum {
    PACKAGE_STATE_NONE = 0,
    // Payload bytes are in the package file, all or part of them.
    PACKAGE_STATE_COMPLETE = 1,
    // The file is in place at szPath.
    PACKAGE_STATE_SETUP = 2,
};

struct UpgradeInfo {
    UpgradeInfo() { Init(); }
    // All zero but the magic.
    void Init();
    // The magic, over exactly its eight bytes.
    BOOL HasMagic() const;

    DWORD dwLength;
    DWORD dwLength2;
    char szFileTime[16];
    char szAppID[12];
    char szVersion[8];
    char szTag[8];
    char szPath[512];
    char magic[8];
    DWORD dwState;
};
static_assert(offsetof(UpgradeInfo, dwLength2) == 4);
static_assert(offsetof(UpgradeInfo, szFileTime) == 8);
static_assert(offsetof(UpgradeInfo, szAppID) == 24);
static_assert(offsetof(UpgradeInfo, szVersion) == 36);
static_assert(offsetof(UpgradeInfo, szTag) == 44);
static_assert(offsetof(UpgradeInfo, szPath) == 52);
static_assert(offsetof(UpgradeInfo, magic) == 564);
static_assert(offsetof(UpgradeInfo, dwState) == 572);
static_assert(sizeof(UpgradeInfo) == PACKAGE_HEADER_SIZE);
