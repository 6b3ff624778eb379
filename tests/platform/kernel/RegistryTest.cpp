/*
 * Exercises the Win32 registry calls and the store class beneath them, each test on its own
 * temporary folders. The fixture points ZUL_HOME at the place of the writable HKCU.db and
 * ZUL_SHARE at that of the shipped HKLM.db, then resets the application paths. Small helpers wrap
 * the Reg calls, while some tests open CRegistryStore directly to see what the file holds. Tests
 * with several processes start the named child bodies, which answer through exit codes and small
 * files and must agree with the parent on keys and counts.
 */
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Registry.h"
#include "platform/kernel/RegistryStore.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// One value as it goes into the registry and as it must come back, byte for byte.
struct TypedValue {
    const char* name;
    DWORD type;
    // A string with its own length, so NUL bytes inside the data count like others.
    std::string bytes;
};

// The child writes this table and the parent checks against it, so both sides of the process test
// stay in step.
const std::vector<TypedValue>& TypedValues()
{
    // Lengths are given because a plain literal would end at its first NUL. The strings carry
    // their terminator, since a string stored without one reads back a byte longer. "one", "two"
    // and the closing NUL of the list make 4 + 4 + 1 = 9 bytes.
    static const std::vector<TypedValue> values = {
        {"Text", REG_SZ, std::string("\xe5\x83\xb9\xe6\xa0\xbc", 6) + '\0'},
        {"Expand", REG_EXPAND_SZ, std::string("%HOME%\\x\0", 9)},
        {"Count", REG_DWORD, std::string("\x2a\x00\x00\x80", 4)},
        {"Big", REG_QWORD, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)},
        {"Blob", REG_BINARY, std::string("\x00\xff\x00\x10", 4)},
        {"List", REG_MULTI_SZ, std::string("one\0two\0\0", 9)},
        {"Nothing", REG_NONE, std::string()},
    };
    return values;
}

LONG Set(HKEY key, const TypedValue& value)
{
    return RegSetValueEx(key, value.name, 0, value.type, reinterpret_cast<const BYTE*>(value.bytes.data()),
                         static_cast<DWORD>(value.bytes.size()));
}

LONG SetDword(HKEY key, LPCTSTR name, DWORD value)
{
    return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

// Creates or opens the key and leaves closing it to the caller. A failure is recorded without
// ending the test, because a gtest ASSERT cannot stand in a function that returns a value.
HKEY Create(HKEY parent, LPCTSTR path, DWORD* disposition = nullptr)
{
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyEx(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                            nullptr, &key, disposition));
    return key;
}

// Asks for the size with no buffer, then reads into a string of just that size. Any failure of the
// first call gives "<missing>", a deleted key as well as an absent value, so tests that care about
// the error call the API themselves.
std::string Query(HKEY key, LPCTSTR name, DWORD* type = nullptr)
{
    DWORD size = 0;
    if (RegQueryValueEx(key, name, nullptr, type, nullptr, &size) != ERROR_SUCCESS)
        return "<missing>";
    std::string data(size, '\0');
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryValueEx(key, name, nullptr, type, reinterpret_cast<LPBYTE>(data.data()), &size));
    return data;
}

std::vector<std::string> SubKeys(HKEY key)
{
    std::vector<std::string> names;
    char name[256];
    for (DWORD i = 0;; ++i) {
        // The call overwrites size with the name's length, so it has to be set to the full buffer
        // again before each index.
        DWORD size = sizeof(name);
        LONG error = RegEnumKeyEx(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
        // Any error ends the loop, but one other than the end of the list also fails the test.
        if (error != ERROR_SUCCESS) {
            EXPECT_EQ(ERROR_NO_MORE_ITEMS, error);
            break;
        }
        names.emplace_back(name, size);
    }
    return names;
}

// Worked out on every call, so it follows a test that changes ZUL_HOME and resets the paths.
std::string CurrentUserFile()
{
    return ZulWritableRoot() + "/Registry/HKCU.db";
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The unnamed stream closes at the end of the statement, so the bytes are in the file when the
    // function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The file of a sound store that holds 300 values.
std::string StoreOfValues(const std::string& file)
{
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    {
        // The inner block closes the store before the file is read, so the bytes returned do not
        // depend on a log beside it.
        auto store = CRegistryStore::Open(file, true);
        CRegistryStore::Key key;
        bool created = false;
        // A default Key stands for the root, and the path below it is given part by part.
        EXPECT_EQ(ERROR_SUCCESS, store->CreateKey(CRegistryStore::Key(), {"Software", "zulKOR"}, &key, &created));
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ(ERROR_SUCCESS, store->SetValue(key, "Value" + std::to_string(i), REG_SZ, std::string(40, 'v')));
    }
    return ReadBytes(file);
}

// Keeps the permission bits alone. A file that cannot be examined gives 0, which fails a
// comparison with 0600.
unsigned ModeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

class RegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Child processes inherit both variables, which is how they come to open the same registry
        // as the test.
        setenv("ZUL_HOME", m_folder.File("home").c_str(), 1);
        setenv("ZUL_SHARE", m_folder.File("share").c_str(), 1);
        ZulResetAppPaths();
    }
    void TearDown() override
    {
        // Unset first and reset after, so the next test does not go on with paths into this test's
        // folder.
        unsetenv("ZUL_HOME");
        unsetenv("ZUL_SHARE");
        ZulResetAppPaths();
    }

    zultest::CTempFolder m_folder;
};

} // namespace

// Each step that can fail has its own exit code, so the parent's failed expectation tells which
// one it was.
ZUL_TEST_CHILD(WriteTypedValues)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Types", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return 1;
    for (const TypedValue& value : TypedValues()) {
        if (Set(key, value) != ERROR_SUCCESS)
            return 2;
    }
    return RegCloseKey(key) == ERROR_SUCCESS ? 0 : 3;
}

TEST_F(RegistryTest, ValuesKeepTypeAndBytesAcrossProcesses)
{
    // Known missing here before the child makes it.
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Types", 0, KEY_READ, &key));
    ASSERT_EQ(0, zultest::WaitChild(zultest::SpawnChild("WriteTypedValues")));
    // Opened in another case than the child wrote. An answer kept from the failed open above would
    // make this fail.
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "software\\TYPES", 0, KEY_READ, &key));
    for (const TypedValue& value : TypedValues()) {
        // Preset to a type that the table does not hold, so a call that leaves it untouched is
        // noticed.
        DWORD type = 0xdead;
        EXPECT_EQ(value.bytes, Query(key, value.name, &type)) << value.name;
        EXPECT_EQ(value.type, type) << value.name;
    }
    RegCloseKey(key);
}

TEST_F(RegistryTest, QueryFollowsWin32BufferRules)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Sizes");
    // The size passed without the NUL still stores one.
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueEx(key, "Name", 0, REG_SZ, reinterpret_cast<const BYTE*>("abcd"), 4));

    DWORD type = 0;
    DWORD size = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueEx(key, "NAME", nullptr, &type, nullptr, &size));
    // Four characters and the added NUL; a null buffer turns the call into a question about the
    // size.
    EXPECT_EQ(5u, size);
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);

    char small[3] = {'x', 'x', 'x'};
    // Three bytes cannot hold five. The call reports the size needed in place of the size given,
    // so a caller can enlarge the buffer and try again.
    size = sizeof(small);
    EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueEx(key, "Name", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), &size));
    EXPECT_EQ(5u, size);

    char exact[5];
    size = sizeof(exact);
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueEx(key, "Name", nullptr, nullptr, reinterpret_cast<LPBYTE>(exact), &size));
    EXPECT_STREQ("abcd", exact);

    // A buffer without a size is refused, as the call could not know how much it may write.
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegQueryValueEx(key, "Name", nullptr, nullptr, reinterpret_cast<LPBYTE>(exact), nullptr));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueEx(key, "Other", nullptr, nullptr, nullptr, &size));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteValue(key, "name"));
    // The first delete found the value under another case; the second finds nothing left.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteValue(key, "name"));
    RegCloseKey(key);
}

TEST_F(RegistryTest, KeysMatchWithoutCaseAndEnumerateAsSpelled)
{
    for (const char* path : {"SOFTWARE\\zul\\Gamma", "SOFTWARE\\zul\\alpha", "SOFTWARE\\zul\\Beta\\Deep"})
        RegCloseKey(Create(HKEY_CURRENT_USER, path));

    DWORD disposition = 0;
    // The key exists as Gamma, so this opens it and leaves that spelling alone, as the list below
    // shows.
    HKEY again = Create(HKEY_CURRENT_USER, "software\\ZUL\\gamma", &disposition);
    EXPECT_EQ(static_cast<DWORD>(REG_OPENED_EXISTING_KEY), disposition);
    RegCloseKey(again);
    HKEY fresh = Create(HKEY_CURRENT_USER, "Software\\ZUL\\Delta", &disposition);
    EXPECT_EQ(static_cast<DWORD>(REG_CREATED_NEW_KEY), disposition);
    RegCloseKey(fresh);

    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\ZUL", 0, KEY_ALL_ACCESS, &key));
    // Sorted without regard to case. By plain byte values alpha would come last, after the names
    // that begin with capitals.
    EXPECT_EQ((std::vector<std::string>{"alpha", "Beta", "Delta", "Gamma"}), SubKeys(key));

    char name[5];
    DWORD size = sizeof(name);
    // Index 2 is Delta, whose five letters need six bytes with the NUL, one more than name has.
    EXPECT_EQ(ERROR_MORE_DATA, RegEnumKeyEx(key, 2, name, &size, nullptr, nullptr, nullptr, nullptr));
    size = sizeof(name);
    // Four subkeys take the indexes 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumKeyEx(key, 4, name, &size, nullptr, nullptr, nullptr, nullptr));

    // A value renamed only in case keeps its first spelling.
    DWORD one = 1;
    // ZED writes to the value made as Zed, which leaves two values and not three.
    for (const char* value : {"Zed", "alpha", "ZED"})
        SetDword(key, value, one);
    std::vector<std::string> values;
    for (DWORD i = 0;; ++i) {
        char valueName[16];
        DWORD nameSize = sizeof(valueName);
        if (RegEnumValue(key, i, valueName, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        values.emplace_back(valueName);
    }
    EXPECT_EQ((std::vector<std::string>{"alpha", "Zed"}), values);

    DWORD subKeys = 0, maxSubKey = 0, valueCount = 0, maxValueName = 0, maxValue = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subKeys, &maxSubKey, nullptr,
                                             &valueCount, &maxValueName, &maxValue, nullptr, nullptr));
    EXPECT_EQ(4u, subKeys);
    // Name lengths leave out the NUL: alpha, Delta and Gamma have five letters, as has the value
    // name alpha. The longest data is a DWORD of four bytes.
    EXPECT_EQ(5u, maxSubKey);
    EXPECT_EQ(2u, valueCount);
    EXPECT_EQ(5u, maxValueName);
    EXPECT_EQ(4u, maxValue);
    RegCloseKey(key);

    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\zul\\Missing", 0, KEY_READ, &key));
    // key still held the handle closed above, so null shows that a failed open clears it.
    EXPECT_EQ(nullptr, key);
}

TEST_F(RegistryTest, DeletesTreesAndRefusesKeysWithSubkeys)
{
    DWORD one = 1;
    // The last three are siblings whose names begin like Tree. They catch a delete that goes by a
    // bare prefix, by a pattern in which _ fits any character, or by a range that runs past the
    // backslash, which ] directly follows in ASCII.
    for (const char* path : {"Software\\Tree\\A\\B", "Software\\Tree\\A\\C", "Software\\Tree\\D", "Software\\Tree2",
                             "Software\\Tree_x", "Software\\Tree]x"}) {
        HKEY key = Create(HKEY_CURRENT_USER, path);
        SetDword(key, "v", one);
        RegCloseKey(key);
    }
    HKEY software = Create(HKEY_CURRENT_USER, "Software");
    HKEY deep = nullptr;
    // Opened before the delete, to see later what becomes of a handle whose key has gone.
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(software, "tree\\a\\b", 0, KEY_ALL_ACCESS, &deep));

    // A still has B and C below it, and this call removes a key only when nothing is below it. C
    // is such a key and goes.
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteKey(software, "Tree\\A"));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteKey(software, "Tree\\A\\C"));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteTree(software, "TREE"));
    // Unlike the first call, this one finds no key of that name and says so.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteTree(software, "Tree"));
    EXPECT_EQ((std::vector<std::string>{"Tree2", "Tree]x", "Tree_x"}), SubKeys(software));

    // The open handle of a deleted key fails cleanly.
    EXPECT_EQ(ERROR_KEY_DELETED, SetDword(deep, "v", one));
    EXPECT_EQ("<missing>", Query(deep, "v"));
    HKEY below = nullptr;
    // Nothing can be made below a deleted key, so the lost part of the path does not come back
    // through an old handle.
    EXPECT_EQ(ERROR_KEY_DELETED, RegCreateKeyEx(deep, "x", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &below, nullptr));

    // A key made again under the old name starts empty, and is not the old handle's key.
    HKEY remade = Create(HKEY_CURRENT_USER, "Software\\Tree\\A\\B");
    EXPECT_EQ("<missing>", Query(remade, "v"));
    EXPECT_EQ(ERROR_KEY_DELETED, SetDword(deep, "v", one));
    // A null subkey means the handle's own key. It fails although the path exists again, so the
    // handle is tied to the key it opened and not to the name.
    EXPECT_EQ(ERROR_KEY_DELETED, RegOpenKeyEx(deep, nullptr, 0, KEY_READ, &below));
    RegCloseKey(remade);
    // A handle to a deleted key must still be closed, and closing works once; after that the
    // handle is unknown.
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(deep));
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(deep));

    // Without a subkey, what is below goes and the key stays.
    EXPECT_EQ(ERROR_SUCCESS, SHDeleteKey(software, "Tree"));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteTree(software, nullptr));
    EXPECT_TRUE(SubKeys(software).empty());
    // Writing through the same handle shows that Software itself outlived the removal of what was
    // below it.
    EXPECT_EQ(ERROR_SUCCESS, SetDword(software, "v", one));
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteKey(HKEY_CURRENT_USER, ""));
    RegCloseKey(software);
}

TEST_F(RegistryTest, AccessAndRootsAsWin32Answers)
{
    RegCloseKey(Create(HKEY_CURRENT_USER, "Software\\Access"));
    HKEY reader = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Access", 0, KEY_READ, &reader));
    DWORD one = 1;
    // The access asked for at opening decides, even though the key itself can be written through a
    // handle with more rights.
    EXPECT_EQ(ERROR_ACCESS_DENIED, SetDword(reader, "v", one));
    RegCloseKey(reader);

    // No HKLM database in the share folder: empty and read-only.
    HKEY machine = nullptr;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &machine));
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software", 0, nullptr, 0, KEY_ALL_ACCESS,
                                                  nullptr, &machine, nullptr));
    // A number that is neither a predefined root nor an opened key is refused before any path is
    // looked up.
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegOpenKeyEx(reinterpret_cast<HKEY>(0x7777), "x", 0, KEY_READ, &machine));
    // Closing a predefined root is accepted, so callers need not tell it from an opened key.
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(HKEY_CURRENT_USER));
}

// As the XML stores do: the damaged file is kept under a timestamped name and
// the settings start afresh, with the user told once.
TEST_F(RegistryTest, ADamagedStoreIsSetAsideForAFreshOne)
{
    std::string sound = StoreOfValues(m_folder.File("sound.db"));
    std::string garbage(4096, '\0');
    // A fixed formula gives the same bytes on every run: 7, 138, then 269 cut to 13, and so on.
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>(i * 131 + 7);
    const struct {
        const char* what;
        // The second case begins as a sound file does and lacks its later half, so a look at the
        // beginning alone would not find the damage.
        std::string bytes;
    } cases[] = {{"garbage", garbage}, {"cut short", sound.substr(0, sound.size() / 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own home, so the fresh store made for the first is not met by the
        // second.
        std::string home = m_folder.File(std::string("home-") + c.what);
        WriteBytes(home + "/Registry/HKCU.db", c.bytes);
        // The log belongs to the damaged file. Left in place, it would lie beside the fresh store
        // under the name of that store's own log.
        WriteBytes(home + "/Registry/HKCU.db-wal", "journal");
        setenv("ZUL_HOME", home.c_str(), 1);
        ZulResetAppPaths();

        // This first use of the registry finds the damage, and it must already succeed on the
        // fresh store.
        HKEY key = Create(HKEY_CURRENT_USER, "Software\\zulKOR");
        EXPECT_EQ(ERROR_SUCCESS, SetDword(key, "Lang", 2));
        EXPECT_EQ(std::string("\2\0\0\0", 4), Query(key, "Lang"));
        RegCloseKey(key);
        EXPECT_EQ(0600u, ModeOf(CurrentUserFile()));

        std::string aside = ZulTakeRegistrySetAside();
        // A search held to position 0 tests for a prefix: the new name is the old path, a dot,
        // something that varies, and .bad.
        EXPECT_EQ(0u, aside.rfind(CurrentUserFile() + ".", 0)) << aside;
        EXPECT_TRUE(aside.ends_with(".bad")) << aside;
        // Compared inside EXPECT_TRUE, so a failure prints the note and not thousands of raw
        // bytes.
        EXPECT_TRUE(c.bytes == ReadBytes(aside)) << "the damaged bytes are kept";
        EXPECT_EQ("journal", ReadBytes(aside + "-wal"));
        // Taking the name also clears it, so the second case cannot pass on the name left by the
        // first.
        EXPECT_EQ("", ZulTakeRegistrySetAside()) << "told once";
    }
}

// Shipped data is never set aside: calls on it fail as a damaged database.
TEST_F(RegistryTest, ADamagedShippedStoreAnswersBadDb)
{
    std::string file = m_folder.File("share/Registry/HKLM.db");
    WriteBytes(file, std::string(4096, 'x'));
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_BADDB, RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &key));
    // Even a query that asks for neither data nor size reports the damage and does not pass for a
    // success.
    EXPECT_EQ(ERROR_BADDB, RegQueryValueEx(HKEY_LOCAL_MACHINE, "v", nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(std::string(4096, 'x') == ReadBytes(file)) << "shipped data is left as it is";
    // One entry in the folder means that neither a renamed copy nor a new log was put beside the
    // shipped file.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_folder.File("share/Registry")), {}));
}

// The settings are the user's own, whatever the umask or an older store's mode.
TEST_F(RegistryTest, TheStoreIsReadableByTheUserOnly)
{
    // With this mask a file made in the usual way would come out as 0644, so 0600 has to be the
    // store's own doing.
    mode_t mask = umask(022);
    RegCloseKey(Create(HKEY_CURRENT_USER, "Software\\New"));
    EXPECT_EQ(0600u, ModeOf(CurrentUserFile()));

    std::string older = m_folder.File("older/Registry/HKCU.db");
    StoreOfValues(older);
    // Stands for a store made with wider rights; the next use through the API has to narrow them.
    chmod(older.c_str(), 0644);
    setenv("ZUL_HOME", m_folder.File("older").c_str(), 1);
    ZulResetAppPaths();
    RegCloseKey(Create(HKEY_CURRENT_USER, "Software\\Older"));
    EXPECT_EQ(0600u, ModeOf(older));
    // The mask belongs to the whole process, so it is put back for the tests that follow.
    umask(mask);
}

TEST_F(RegistryTest, LocalMachineReadsTheShippedDatabase)
{
    std::string folder = m_folder.File("share/Registry");
    ASSERT_EQ(0, std::system(("mkdir -p '" + folder + "'").c_str()));
    {
        // Built through the store class, since the API refuses to create keys under HKLM. The
        // block closes it before the API opens the file.
        auto shipped = CRegistryStore::Open(folder + "/HKLM.db", true);
        CRegistryStore::Key key;
        bool created = false;
        ASSERT_EQ(ERROR_SUCCESS, shipped->CreateKey(CRegistryStore::Key(), {"Software", "zulKOR"}, &key, &created));
        ASSERT_EQ(ERROR_SUCCESS, shipped->SetValue(key, "Edition", REG_SZ, std::string("TW\0", 3)));
    }
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\ZULKOR", 0, KEY_READ, &key));
    EXPECT_EQ(std::string("TW\0", 3), Query(key, "edition"));
    RegCloseKey(key);
}

TEST_F(RegistryTest, ThreadsWriteTheirOwnValues)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Threads");
    std::vector<std::thread> threads;
    for (DWORD t = 0; t < 4; ++t) {
        // All threads share one handle, and each writes its own value. t is captured by value
        // because the loop goes on changing it while the threads run.
        threads.emplace_back([key, t] {
            std::string name = "Thread" + std::to_string(t);
            for (DWORD i = 0; i < 50; ++i) {
                DWORD value = t * 1000 + i;
                SetDword(key, name.c_str(), value);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (DWORD t = 0; t < 4; ++t) {
        DWORD value = 0;
        DWORD size = sizeof(value);
        EXPECT_EQ(ERROR_SUCCESS, RegQueryValueEx(key, ("Thread" + std::to_string(t)).c_str(), nullptr, nullptr,
                                                 reinterpret_cast<LPBYTE>(&value), &size));
        // A thread writes in rising order, so its last value must stand: thread 3 ends at 3049.
        // The results of the single writes are not checked, and this reading covers the last one.
        EXPECT_EQ(t * 1000 + 49, value);
    }
    RegCloseKey(key);
}

// Gives 0 for a missing value, a failed read, or data longer than four bytes. The shared value it
// is used for starts at 1000, so 0 there means a failure.
DWORD QueryDword(HKEY key, LPCTSTR name)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    return RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &size) == ERROR_SUCCESS
        ? value
        : 0;
}

// Both writers loop this often and the parent works out its expected count from it.
const DWORD kSharedWrites = 20;

// Waits a minute or more and then looks once again, so a file that comes during the last sleep
// still counts. It sees that the file exists, not that its contents are complete.
bool AwaitFile(const std::string& path)
{
    for (int nWait = 0; nWait < 60000 && !std::filesystem::exists(path); ++nWait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::filesystem::exists(path);
}

// Args: a new user's folder, the writer (1 or 2). Both write a value of
// their own and the shared "Last" at every round; once both are done, each
// tells how many values it reads and what of "Last".
ZUL_TEST_CHILD(WriteAlongside)
{
    const std::string& home = args.at(0);
    const DWORD writer = static_cast<DWORD>(std::stoul(args.at(1)));
    const std::string other = writer == 1 ? "2" : "1";
    // The home is set here because the parent's own ZUL_HOME names another folder.
    setenv("ZUL_HOME", home.c_str(), 1);
    ZulResetAppPaths();
    // Both open the new store at once, as two terminals of a new user do.
    std::ofstream(home + "/ready" + args.at(1)) << "1";
    if (!AwaitFile(home + "/ready" + other))
        return 2;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Shared", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) != ERROR_SUCCESS) {
        // Written on failure too, or the other writer would wait out its whole time for this one.
        std::ofstream(home + "/done" + args.at(1)) << "1";
        return 1;
    }
    int nFailed = 0;
    for (DWORD i = 0; i < kSharedWrites; ++i) {
        // The names hold the writer's number, as in W1-0 and W2-0, so neither process overwrites
        // the other's values. Each failed write adds 1 to nFailed.
        nFailed += SetDword(key, ("W" + std::to_string(writer) + "-" + std::to_string(i)).c_str(), i) != ERROR_SUCCESS;
        nFailed += SetDword(key, "Last", writer * 1000 + i) != ERROR_SUCCESS;
    }
    std::ofstream(home + "/done" + args.at(1)) << "1";
    // Counting starts when both have finished writing, so the two must read the same state.
    if (!AwaitFile(home + "/done" + other))
        return 2;
    DWORD nValues = 0;
    RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &nValues, nullptr, nullptr, nullptr,
        nullptr);
    // The form is the count, a space and the last value, such as "41 2019"; the parent compares
    // this text as a whole.
    std::ofstream(home + "/read" + args.at(1)) << nValues << " " << QueryDword(key, "Last");
    RegCloseKey(key);
    return nFailed == 0 ? 0 : 3;
}

// Runs until it is killed. Each blob is one byte repeated, so a mixture of two writes would show,
// and neighbouring rounds differ, so no round merely sets the value to what it already holds.
ZUL_TEST_CHILD(WriteInLoop)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Crash", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return 1;
    for (unsigned round = 0;; ++round) {
        std::string blob(4096, static_cast<char>(round & 0xff));
        RegSetValueEx(key, "Blob", 0, REG_BINARY, reinterpret_cast<const BYTE*>(blob.data()),
                      static_cast<DWORD>(blob.size()));
    }
}

// Two terminals of one user write the one registry at once, from its
// making on: no value is lost, and both read the shared one as the last
// writer left it. The two meet at the making only now and then, so a new
// user is made several times.
TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNoValue)
{
    // The last round is 19, so the shared value ends as 1019 or 2019, depending on which process
    // wrote last.
    const std::string lasts[] = {std::to_string(1000 + kSharedWrites - 1), std::to_string(2000 + kSharedWrites - 1)};
    // Twenty values from each writer and the shared one make 41. The space is the one the child
    // puts after the count.
    const std::string values = std::to_string(2 * kSharedWrites + 1) + " ";
    for (int nUser = 0; nUser < 100; ++nUser) {
        SCOPED_TRACE(nUser);
        const std::string home = m_folder.File("user" + std::to_string(nUser));
        // Made before the children start, as they put their marker files straight into it.
        std::filesystem::create_directory(home);
        const pid_t first = zultest::SpawnChild("WriteAlongside", {home, "1"});
        const pid_t second = zultest::SpawnChild("WriteAlongside", {home, "2"});
        EXPECT_EQ(0, zultest::WaitChild(first));
        EXPECT_EQ(0, zultest::WaitChild(second));
        const std::string read = zultest::ReadAll(home + "/read1");
        EXPECT_TRUE(read == values + lasts[0] || read == values + lasts[1]) << read;
        // Either writer may have been last, but both must have read the same result.
        EXPECT_EQ(zultest::ReadAll(home + "/read2"), read);
    }
}

TEST_F(RegistryTest, KilledWriterLeavesOldOrNewValue)
{
    for (int run = 0; run < 4; ++run) {
        pid_t child = zultest::SpawnChild("WriteInLoop");
        ASSERT_GT(child, 0);
        // Kill it while it writes: once the value is there, and a little later each run.
        HKEY key = nullptr;
        // The open shows that the key exists, while its value may not be written yet. From the
        // second run on the key is there from the run before, so the wait can end at once.
        for (int wait = 0; wait < 2000 && key == nullptr; ++wait) {
            if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Crash", 0, KEY_READ, &key) != ERROR_SUCCESS) {
                key = nullptr;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        ASSERT_NE(nullptr, key);
        RegCloseKey(key);
        // The delays are 5, 25, 45 and 65 milliseconds, so the kill falls at different points of
        // the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 20 * run));
        kill(child, SIGKILL);
        // A child ended by a signal is reported as 128 plus its number, here 137.
        EXPECT_EQ(128 + SIGKILL, zultest::WaitChild(child));

        auto store = CRegistryStore::Open(CurrentUserFile(), true);
        ASSERT_NE(nullptr, store);
        DWORD type = 0;
        std::string data;
        CRegistryStore::Key crash;
        ASSERT_TRUE(store->Find("software\\crash", &crash));
        LONG error = store->GetValue(crash, "blob", &type, &data);
        // A missing value is a valid outcome, as the kill may come between making the key and the
        // first write. Any other error means that the file suffered.
        ASSERT_TRUE(error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND) << error;
        if (error == ERROR_SUCCESS) {
            EXPECT_EQ(static_cast<DWORD>(REG_BINARY), type);
            ASSERT_EQ(4096u, data.size());
            // Every byte must equal the first one; a value partly replaced by the next would not.
            EXPECT_EQ(std::string(4096, data[0]), data);
        }
    }
}

// Its statements stay prepared between calls: a look-up after a change, or
// after another store on the same file changed it, reads the change, and the
// store still closes its file.
TEST_F(RegistryTest, KeptStatementsReadEachChange)
{
    const std::string file = m_folder.File("kept/HKCU.db");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    auto store = CRegistryStore::Open(file, true);
    // A second connection to the same file, which stands for another process.
    auto other = CRegistryStore::Open(file, true);
    CRegistryStore::Key key;
    bool created = false;
    ASSERT_EQ(ERROR_SUCCESS, store->CreateKey(CRegistryStore::Key(), {"Software", "Kept"}, &key, &created));
    DWORD type = 0;
    std::string data;
    for (const std::string value : {"one", "two", "three"}) {
        ASSERT_EQ(ERROR_SUCCESS, store->SetValue(key, "Name", REG_SZ, value));
        ASSERT_EQ(ERROR_SUCCESS, store->GetValue(key, "name", &type, &data));
        // The store gives back the three bytes as they were set. The NUL that RegSetValueEx adds
        // to a string comes from the layer above.
        EXPECT_EQ(data, value);
        CRegistryStore::Key seen;
        ASSERT_TRUE(other->Find(key.path, &seen));
        ASSERT_EQ(ERROR_SUCCESS, other->GetValue(seen, "NAME", &type, &data));
        EXPECT_EQ(data, value);
    }
    // A Key got from one store also serves another store on the same file.
    ASSERT_EQ(ERROR_SUCCESS, other->SetValue(key, "Name", REG_SZ, "four"));
    ASSERT_EQ(ERROR_SUCCESS, store->GetValue(key, "Name", &type, &data));
    EXPECT_EQ(data, "four");
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, store->GetValue(key, "Missing", &type, &data));
    // Both must close before the check, since the log is shared and either of them could still
    // hold it.
    store.reset();
    other.reset();
    // Closed: no journal is left beside the file.
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
}

// A value set to what it holds writes nothing: the log stays as it was and
// the key keeps its time. Another type or other bytes are written.
TEST_F(RegistryTest, AValueSetToWhatItHoldsWritesNothing)
{
    const std::string file = m_folder.File("same/HKCU.db");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    auto store = CRegistryStore::Open(file, true);
    CRegistryStore::Key key;
    bool created = false;
    ASSERT_EQ(ERROR_SUCCESS, store->CreateKey(CRegistryStore::Key(), {"Software", "Same"}, &key, &created));
    ASSERT_EQ(ERROR_SUCCESS, store->SetValue(key, "Name", REG_SZ, std::string("one\0", 4)));
    // Pairs the size of the log with the key's time of last writing, so a write shows in either.
    // The store has to stay open meanwhile, as the log does not outlast it.
    auto written = [&] {
        CRegistryStore::KeyInfo info;
        EXPECT_EQ(ERROR_SUCCESS, store->QueryInfo(key, &info));
        return std::make_pair(std::filesystem::file_size(file + "-wal"), info.lastWrite);
    };
    const auto before = written();
    // Another case of the name does not count as a change either.
    ASSERT_EQ(ERROR_SUCCESS, store->SetValue(key, "NAME", REG_SZ, std::string("one\0", 4)));
    EXPECT_EQ(written(), before);
    struct Case {
        DWORD type;
        std::string data;
    } changes[] = {{REG_EXPAND_SZ, std::string("one\0", 4)}, {REG_EXPAND_SZ, std::string("one", 3)}};
    for (const Case& c : changes) {
        // Taken anew for each change, so the second is not measured against the state before the
        // first.
        const auto was = written();
        ASSERT_EQ(ERROR_SUCCESS, store->SetValue(key, "Name", c.type, c.data));
        EXPECT_NE(written(), was);
        DWORD type = 0;
        std::string data;
        ASSERT_EQ(ERROR_SUCCESS, store->GetValue(key, "Name", &type, &data));
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(data, c.data);
    }
}

// What a store has looked up, found or missing, it answers again only while
// nobody has written: not this store, nor another connection to its file.
TEST_F(RegistryTest, RememberedLookUpsFollowEveryWriter)
{
    const std::string file = m_folder.File("remembered/HKCU.db");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    auto reader = CRegistryStore::Open(file, true);
    auto other = CRegistryStore::Open(file, true);
    const CRegistryStore::Key root;
    const std::string path = "software\\remembered";
    // The reader first writes for itself, then the other connection writes for it. Both passes
    // must look the same from the reader's side.
    for (CRegistryStore* writer : {reader.get(), other.get()}) {
        SCOPED_TRACE(writer == reader.get() ? "the same store" : "another connection");
        CRegistryStore::Key seen;
        // Looking in vain first gives the reader a miss to remember, which the new key must then
        // overrule.
        ASSERT_FALSE(reader->Find(path, &seen));
        CRegistryStore::Key made;
        bool created = false;
        ASSERT_EQ(ERROR_SUCCESS, writer->CreateKey(root, {"Software", "Remembered"}, &made, &created));
        ASSERT_TRUE(reader->Find(path, &seen));
        // The same serial shows that the look-up led to the very key that was made.
        EXPECT_EQ(made.serial, seen.serial);

        DWORD type = 0;
        std::string data;
        // The same for a value: the miss comes first, then the value appears, changes and goes
        // again.
        EXPECT_EQ(ERROR_FILE_NOT_FOUND, reader->GetValue(seen, "Name", &type, &data));
        for (const std::string value : {"one", "two"}) {
            ASSERT_EQ(ERROR_SUCCESS, writer->SetValue(made, "NAME", REG_SZ, value));
            ASSERT_EQ(ERROR_SUCCESS, reader->GetValue(seen, "name", &type, &data));
            EXPECT_EQ(value, data);
        }
        ASSERT_EQ(ERROR_SUCCESS, writer->DeleteValue(made, "Name"));
        EXPECT_EQ(ERROR_FILE_NOT_FOUND, reader->GetValue(seen, "Name", &type, &data));

        ASSERT_EQ(ERROR_SUCCESS, writer->SetValue(made, "Name", REG_SZ, "three"));
        // Read just before the delete, so the reader would have "three" at hand if it failed to
        // notice the change.
        ASSERT_EQ(ERROR_SUCCESS, reader->GetValue(seen, "Name", &type, &data));
        ASSERT_EQ(ERROR_SUCCESS, writer->DeleteKey(path, true, false));
        // The error tells a deleted key from a key that lacks the value.
        EXPECT_EQ(ERROR_KEY_DELETED, reader->GetValue(seen, "Name", &type, &data));
        EXPECT_FALSE(reader->KeyExists(seen));
        // The path is missing again, as the start of the next pass requires.
        EXPECT_FALSE(reader->Find(path, &seen));
    }

    // More values than a key's first read takes at once.
    CRegistryStore::Key many;
    bool created = false;
    ASSERT_EQ(ERROR_SUCCESS, other->CreateKey(root, {"Software", "Many"}, &many, &created));
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(ERROR_SUCCESS, other->SetValue(many, "Value" + std::to_string(i), REG_SZ, std::to_string(i)));
    DWORD type = 0;
    std::string data;
    // The last of them in the order of their names.
    ASSERT_EQ(ERROR_SUCCESS, reader->GetValue(many, "VALUE99", &type, &data));
    EXPECT_EQ("99", data);
    // A miss beyond the 300 values, numbered 0 to 299, which the other connection's write must
    // overrule as well.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, reader->GetValue(many, "Value300", &type, &data));
    ASSERT_EQ(ERROR_SUCCESS, other->SetValue(many, "Value300", REG_SZ, "300"));
    ASSERT_EQ(ERROR_SUCCESS, reader->GetValue(many, "Value300", &type, &data));
    EXPECT_EQ("300", data);
}

// Two handles of one key, and the key deleted from its parent.
TEST_F(RegistryTest, AHandleReadsWhatAnotherWrote)
{
    HKEY first = Create(HKEY_CURRENT_USER, "Software\\Handles");
    HKEY second = Create(HKEY_CURRENT_USER, "software\\HANDLES");
    ASSERT_EQ(ERROR_SUCCESS, SetDword(first, "Count", 1));
    // The number 1 as its four bytes, lowest first.
    EXPECT_EQ(std::string("\x01\0\0\0", 4), Query(second, "Count"));
    ASSERT_EQ(ERROR_SUCCESS, SetDword(second, "Count", 2));
    EXPECT_EQ(std::string("\x02\0\0\0", 4), Query(first, "Count"));

    HKEY child = Create(first, "Child");
    ASSERT_EQ(ERROR_SUCCESS, SetDword(child, "Count", 3));
    EXPECT_EQ(std::string("\x03\0\0\0", 4), Query(child, "Count"));
    // Deleted by path from the root, while three handles to the key and its child stay open.
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTree(HKEY_CURRENT_USER, "Software\\Handles"));
    DWORD size = 0;
    EXPECT_EQ(ERROR_KEY_DELETED, RegQueryValueEx(child, "Count", nullptr, nullptr, nullptr, &size));
    HKEY again = nullptr;
    // The handle's own key has gone, so the answer is that and not that Child was not found.
    EXPECT_EQ(ERROR_KEY_DELETED, RegOpenKeyEx(first, "Child", 0, KEY_READ, &again));
    for (HKEY key : {first, second, child})
        RegCloseKey(key);
}
