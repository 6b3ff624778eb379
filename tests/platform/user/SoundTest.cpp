/*
 * Plays sounds by resource and by file name on the headless desktop and reads back what
 * GetPlayedSounds recorded. The count and the last-call fields outlive a single call, so the test
 * compares them with a reading taken just beforehand.
 */
#include "platform/user/Sound.h"

#include "platform/kernel/Module.h"
#include "platform/res/Resources.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

using SoundTest = CHeadlessDesktop;

// Both language packs carry the report sound; without a screen each call is
// only recorded, whatever it asks.
TEST_F(SoundTest, ThePacksReportSoundIsFoundAndEveryCallIsRecorded)
{
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so this probes
    // without loading it. A handle that does come back holds a reference, hence the dlclose. The
    // probe must come before the first PlaySound.
    void* pCanberra = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(pCanberra, nullptr) << "the sound library is opened at the first sound played, not with the platform";
    if (pCanberra != nullptr)
        ::dlclose(pCanberra);
    const UINT kReportSound = 825;
    for (const char* pszPack : { "muVersion.dll", "muVersionTWCN" }) {
        HMODULE hPack = LoadLibrary(pszPack);
        ASSERT_NE(hPack, nullptr) << pszPack;
        const int nBefore = GetPlayedSounds().nCalls;
        EXPECT_TRUE(PlaySound(MAKEINTRESOURCE(kReportSound), hPack, SND_RESOURCE | SND_ASYNC)) << pszPack;
        CPlayedSounds played = GetPlayedSounds();
        EXPECT_EQ(played.nCalls, nBefore + 1);
        EXPECT_EQ(played.nLastResource, kReportSound);
        EXPECT_EQ(played.fdwLast, static_cast<DWORD>(SND_RESOURCE | SND_ASYNC));
        EXPECT_FALSE(PlaySound(MAKEINTRESOURCE(kReportSound + 1), hPack, SND_RESOURCE | SND_ASYNC)) << "no such sound";
    }
    // A play by file name carries no resource id, so nLastResource falls from the 825 left by the
    // loop to 0.
    EXPECT_TRUE(PlaySound("/nonexistent/ring.wav", NULL, SND_FILENAME | SND_ASYNC));
    EXPECT_EQ(GetPlayedSounds().nLastResource, 0u);
    EXPECT_FALSE(PlaySound(NULL, NULL, SND_ASYNC));
}

}
