/*
 * Checks that CSecretStore keeps named texts in a file with owner-only permissions and reads them
 * back. Set changes just the object, Save writes the file and Load fills a new store from it, so
 * each step uses a fresh store on the same path.
 */
#include "base/SecretStore.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace {

// Keeps only the permission bits. A file that cannot be examined gives 0, which matches no mode
// expected here.
mode_t ModeOf(const std::string& path)
{
    struct stat st = {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

class SecretStoreTest : public ::testing::Test {
protected:
    zultest::CTempFolder m_folder;
    // Built from m_folder, which therefore has to be declared before it.
    std::string m_path = m_folder.File("Config/Secrets.dat");
};

} // namespace

TEST_F(SecretStoreTest, ValuesRoundTripInAPrivateFileOfBase64Lines)
{
    CSecretStore store(m_path);
    store.Set("Password", "p@ss=word\n2");
    store.Set("Key", "密鑰");
    // The equals sign separates name and value in the file, so a name containing one is not
    // written; in a value it is harmless because values are encoded.
    store.Set("Bad=Name", "x");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ModeOf(m_path), 0600u);
    // Lines come out ordered by name, not in the order of the Set calls.
    EXPECT_EQ(zultest::ReadAll(m_path), "Ken=9o+N1OCs\nXbyurjdl=zWKrfk35f8PaPjR=\n");

    CSecretStore again(m_path);
    ASSERT_TRUE(again.Load());
    EXPECT_STREQ(again.Get("Password"), "p@ss=word\n2");
    EXPECT_STREQ(again.Get("Key"), "密鑰");
    again.Set("Key", "");
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(zultest::ReadAll(m_path), "Pajatcdf=bOLjky60v4YaXhS=\n");
}

// A file others may read is not trusted, and the next save makes it private.
TEST_F(SecretStoreTest, AFileOthersMayReadIsIgnoredAndReplacedPrivately)
{
    CSecretStore store(m_path);
    store.Set("Password", "secret");
    ASSERT_TRUE(store.Save());
    // Group read, others read, and group read and write: any one of them makes Load fail and
    // leaves the store without values.
    for (mode_t mode : {0640, 0604, 0660}) {
        ASSERT_EQ(::chmod(m_path.c_str(), mode), 0);
        CSecretStore reader(m_path);
        EXPECT_FALSE(reader.Load()) << std::oct << mode;
        EXPECT_STREQ(reader.Get("Password"), "") << std::oct << mode;
    }
    // This store never loads, so its save replaces the old content: Password is gone and only Key
    // remains.
    CSecretStore writer(m_path);
    writer.Set("Key", "k");
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(ModeOf(m_path), 0600u);
    EXPECT_EQ(zultest::ReadAll(m_path), "Key=aw==\n");
}
