#include "outside/muUtil/EncryptEngine.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(EncryptEngine, NothingWorksBeforeInit)
{
    CEncryptEngine engine;
    CString out;
    EXPECT_LT(engine.HashMessage("x", out), 0);
    EXPECT_LT(engine.GenSeed("x", out), 0);
    EXPECT_LT(engine.EncryptMessage("seed", "x", out), 0);
}

TEST(EncryptEngine, MessagesRoundTripUnderTheirSeedOnly)
{
    CEncryptEngine engine;
    ASSERT_EQ(engine.Init(), 0);
    CString seed;
    ASSERT_EQ(engine.GenSeed("20240102-093000" "5E0D7F46-19A3-4c27-B06E-2D95C8F1A047", seed), 0);
    EXPECT_EQ(seed.GetLength(), 64);
    CString again;
    engine.GenSeed("20240102-093000" "5E0D7F46-19A3-4c27-B06E-2D95C8F1A047", again);
    EXPECT_EQ(seed, again);

    CString cipher;
    ASSERT_EQ(engine.EncryptMessage(seed, "密碼 pwd=1&x", cipher), 0);
    EXPECT_EQ(cipher.Find("pwd"), -1);
    CString cipher2;
    engine.EncryptMessage(seed, "密碼 pwd=1&x", cipher2);
    EXPECT_NE(cipher, cipher2);

    CString plain;
    ASSERT_EQ(engine.DecryptMessage(seed, cipher, plain), 0);
    EXPECT_EQ(plain, "密碼 pwd=1&x");
    EXPECT_LT(engine.DecryptMessage("another seed", cipher, plain), 0);
    CString tampered = cipher;
    tampered.SetAt(20, tampered[20] == 'A' ? 'B' : 'A');
    EXPECT_LT(engine.DecryptMessage(seed, tampered, plain), 0);
    EXPECT_LT(engine.DecryptMessage(seed, "short", plain), 0);
}

TEST(EncryptEngine, DataUnderTwoNumbersIsATextTheReceiverOpens)
{
    CEncryptEngine sender;
    ASSERT_EQ(sender.Init(), 0);
    ASSERT_EQ(sender.GenSeed(20240102, 117), 0);
    const char body[] = "a=1&b=\xE4\xB8\xAD";
    BYTE* out = nullptr;
    int length = 0;
    ASSERT_EQ(sender.EncryptData(body, static_cast<int>(std::strlen(body)), &out, &length), 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(out)), static_cast<size_t>(length));

    CEncryptEngine receiver;
    receiver.Init();
    receiver.GenSeed(20240102, 117);
    BYTE* plain = nullptr;
    int plainLength = 0;
    ASSERT_EQ(receiver.DecryptData(out, length, &plain, &plainLength), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(plain), plainLength), body);
    CEncryptEngine::FreeBuffer(plain);
    receiver.GenSeed(20240102, 118);
    EXPECT_LT(receiver.DecryptData(out, length, &plain, &plainLength), 0);
    CEncryptEngine::FreeBuffer(out);
}

TEST(EncryptEngine, HashIsHexSha256)
{
    CEncryptEngine engine;
    engine.Init();
    CString digest;
    ASSERT_EQ(engine.HashMessage("abc", digest), 0);
    EXPECT_EQ(digest, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
