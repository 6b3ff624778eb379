// Dummy key settings for the connector's tests: a table of 32 lines, a
// password key and a check salt that no real service uses.
#pragma once

#include "connector/BrokerCrypto.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace conntest {

inline std::string KeyLine(int nIndex)
{
    char line[64];
    std::snprintf(line, sizeof(line), "Dummy key line %02d for connector tests.", nIndex);
    return line;
}

inline const char* PasswordKey()
{
    return "00000000-1111-2222-3333-444444444444";
}

inline const char* CheckSalt()
{
    return "DummySalt12345";
}

// Writes the settings file with the given mode; extra lines are appended.
inline void WriteKeys(const std::string& path, const std::string& extra = std::string(), mode_t mode = 0600)
{
    std::string text = "# dummy keys\n";
    for (int i = 0; i < 32; ++i)
        text += "KeyLine" + std::to_string(i) + "=" + KeyLine(i) + "\n";
    text += std::string("PasswordKey=") + PasswordKey() + "\nCheckSalt=" + CheckSalt() + "\n" + extra;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == NULL)
        return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    chmod(path.c_str(), mode);
}

// Acquires the library's encryption object once for the test program, from
// the settings file under a temporary writable root, as Init acquires it.
class KeysEnvironment : public ::testing::Environment {
public:
    explicit KeysEnvironment(bool bWithKeys = true) : m_bWithKeys(bWithKeys) {}
    void SetUp() override
    {
        setenv("ZUL_HOME", m_root.Path().c_str(), 1);
        ZulResetAppPaths();
        mkdir((m_root.Path() + "/Config").c_str(), 0700);
        if (m_bWithKeys)
            WriteKeys(m_root.Path() + "/Config/tsKOR.keys");
        ASSERT_TRUE(AcquireBrokerCrypto());
    }

private:
    zultest::CTempFolder m_root;
    bool m_bWithKeys;
};

} // namespace conntest
