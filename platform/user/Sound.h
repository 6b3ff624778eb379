// PlaySound: a WAVE resource of a module or a sound file, played
// asynchronously. Each call is recorded, so a desktop without a sound
// device still tells what would have sounded.
#pragma once

#include "platform/core/Types.h"

#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_NOSTOP 0x0010
#define SND_NOWAIT 0x00002000
#define SND_PURGE 0x0040
#define SND_FILENAME 0x00020000
#define SND_RESOURCE 0x00040004

// TRUE when the sound was found and handed on to be played.
BOOL PlaySound(LPCTSTR pszSound, HMODULE hModule, DWORD fdwSound);

// The calls so far and the last one's sound (a resource id, else 0).
struct CPlayedSounds {
    int nCalls = 0;
    UINT nLastResource = 0;
    DWORD fdwLast = 0;
};
CPlayedSounds GetPlayedSounds();
