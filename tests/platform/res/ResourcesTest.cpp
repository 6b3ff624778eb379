/*
 * Feeds resource scripts to the parser and checks what comes out, first through CResourceModule
 * directly and then through Win32 calls such as LoadLibrary, LoadString and LoadIcon on whole
 * packs. Scripts and pictures are mostly written to a temporary folder first, because the loader
 * resolves file names against it. A failed load must report file and line, and several tests then
 * look up what was read before the fault. Others pin down when picture bytes are read, how they
 * are shared and how long handles live. Modules are reference counted and the resource handle is
 * global, so tests that touch them must restore them.
 */
#include "platform/res/ResourceModule.h"
#include "platform/res/Resources.h"

#include "platform/afx.h"
#include "platform/test/TempFolder.h"
#include "platform/user/Menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <utility>
#include <vector>

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk when the call
// returns. Binary mode keeps "\r\n" and picture bytes unchanged.
void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A 2 x 1 BMP, 24 bits: one red pixel, one blue.
std::string TinyBmp()
{
    const unsigned char bytes[] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0,
        0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF,
        0, 0, 0, 0};
    // The length is passed explicitly because the data contains zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The raw literal hands backslashes and doubled quotes to the parser untouched, so "\n" and "" are
// resolved there and not by the C++ compiler. String 1 exists in two languages, 2 just in Chinese
// and 3 just in neutral, which is what the lookup test relies on. The resources after the string
// tables stand under the neutral language.
const char kFixture[] = R"rc(#define IDD_LOGIN 100
#define IDC_USER 1001
#define IDR_MAIN 200
#define ID_FILE_OPEN 0xE101
LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
STRINGTABLE
BEGIN
    1 "登入"
    2, "line\none ""quoted"""
END
LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL
STRINGTABLE
BEGIN
    1 "neutral"
    3 "only neutral"
END
IDD_LOGIN DIALOGEX 0, 0, 180, 60
STYLE DS_MODALFRAME | WS_POPUP
CAPTION "登入"
FONT 9, "新細明體"
BEGIN
    LTEXT "帳號", IDC_STATIC, 7, 7, 40, 8
    EDITTEXT IDC_USER, 50, 7, 80, 12, ES_PASSWORD | NOT WS_BORDER
    DEFPUSHBUTTON "確定", IDOK, 7, 40, 50, 14
    CONTROL "", 1002, "msctls_progress32", WS_BORDER, 60, 40, 50, 14, WS_EX_STATICEDGE
END
IDR_MAIN MENU
BEGIN
    POPUP "檔案(&F)"
    BEGIN
        MENUITEM "開啟(&O)\tCtrl+O", ID_FILE_OPEN
        MENUITEM SEPARATOR
        MENUITEM "結束", 57665, GRAYED
    END
END
IDR_MAIN ACCELERATORS
BEGIN
    "O", ID_FILE_OPEN, VIRTKEY, CONTROL
    VK_F5, 32771, VIRTKEY
END
57 BITMAP "tiny.bmp"
3000 TEXTFILE "layout.txt"
141 RCDATA "layout.txt"
OFFICE2007AQUA.INI TEXTFILE "layout.txt"
)rc";

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both files must exist before LoadText, since the script names them and a file that
        // cannot be read fails the load.
        WriteFile(m_folder.File("tiny.bmp"), TinyBmp());
        WriteFile(m_folder.File("layout.txt"), "a,b\r\n");
        std::string error;
        ASSERT_TRUE(m_module.LoadText(kFixture, "fixture.rc", m_folder.Path(), error)) << error;
    }

    zultest::CTempFolder m_folder;
    CResourceModule m_module;
};

// 0x0404 is Traditional Chinese, which the fixture defines; 0x0804 is Simplified Chinese, which it
// does not. String 1 under 0x0804 therefore falls back to neutral, while string 2 has no neutral
// text either and comes from the Chinese table.
TEST_F(ResourcesTest, StringsPickTheLanguageThenNeutralThenAny)
{
    EXPECT_STREQ(*m_module.FindString(1, 0x0404), "登入");
    EXPECT_STREQ(*m_module.FindString(1, 0x0804), "neutral");
    EXPECT_STREQ(*m_module.FindString(2, 0x0804), "line\none \"quoted\"");
    EXPECT_STREQ(*m_module.FindString(3, 0x0404), "only neutral");
    // An id that no table defines gives a null pointer, so callers must check before
    // dereferencing.
    EXPECT_EQ(m_module.FindString(4, 0x0404), nullptr);
}

TEST_F(ResourcesTest, DialogControlsGetRcDefaultStyles)
{
    const CResourceEntry* entry = m_module.Find(CResourceModule::Key(RT_DIALOG), CResourceModule::Key(MAKEINTRESOURCE(100)), 0);
    ASSERT_NE(entry, nullptr);
    const ZUL_DIALOGTEMPLATE& dialog = entry->dialog;
    // The script writes just DS_MODALFRAME (0x80) and WS_POPUP (0x80000000). The CAPTION statement
    // adds WS_CAPTION, and the FONT statement adds DS_SETFONT (0x40).
    EXPECT_EQ(dialog.dwStyle, DWORD(0x80 | 0x80000000u | WS_CAPTION | 0x40));
    EXPECT_STREQ(dialog.strFaceName, "新細明體");
    EXPECT_EQ(dialog.wPointSize, 9);
    ASSERT_EQ(dialog.items.size(), 4u);
    EXPECT_STREQ(dialog.items[0].strClass, "Static");
    // The fixture never defines IDC_STATIC, so its value of -1 has to come from the loader.
    EXPECT_EQ(dialog.items[0].nId, -1);
    EXPECT_EQ(dialog.items[0].dwStyle, DWORD(WS_CHILD | WS_VISIBLE | WS_GROUP));
    // ES_PASSWORD added, the default border taken away, the tab stop kept.
    EXPECT_EQ(dialog.items[1].dwStyle, DWORD(WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0x20));
    // DEFPUSHBUTTON brings BS_DEFPUSHBUTTON (0x1) and the tab stop without the script naming them;
    // IDOK in the next check is 1.
    EXPECT_EQ(dialog.items[2].dwStyle, DWORD(WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0x1));
    EXPECT_EQ(dialog.items[2].nId, 1);
    EXPECT_STREQ(dialog.items[3].strClass, "msctls_progress32");
    // The extended style comes last in a CONTROL line, after the four coordinates:
    // WS_EX_STATICEDGE is 0x20000.
    EXPECT_EQ(dialog.items[3].dwExStyle, 0x20000u);
    EXPECT_EQ(dialog.items[3].cx, 50);
}

TEST_F(ResourcesTest, FileResourcesKeepTheirBytesWhateverTheirType)
{
    // A name with a dot needs no quotes, and is found in any case.
    const std::pair<LPCTSTR, LPCTSTR> cases[] = {{RT_RCDATA, MAKEINTRESOURCE(141)},
        {"TEXTFILE", MAKEINTRESOURCE(3000)}, {"TEXTFILE", "Office2007Aqua.ini"}};
    for (const auto& [type, name] : cases) {
        const CResourceEntry* entry = m_module.Find(CResourceModule::Key(type), CResourceModule::Key(name), 0x0404);
        ASSERT_NE(entry, nullptr) << CResourceModule::Key(name);
        // The line ending must still be "\r\n": file data is not treated as text, even under a
        // type named TEXTFILE.
        EXPECT_EQ(std::string(entry->bytes.begin(), entry->bytes.end()), "a,b\r\n");
    }
}

TEST_F(ResourcesTest, AcceleratorsReadAsRcDoes)
{
    const CResourceEntry* entry =
        m_module.Find(CResourceModule::Key(RT_ACCELERATOR), CResourceModule::Key(MAKEINTRESOURCE(200)), 0);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->accelerators.size(), 2u);
    EXPECT_EQ(entry->accelerators[0].key, 'O');
    // CONTROL in the script becomes FCONTROL next to FVIRTKEY, so this entry means Ctrl+O.
    EXPECT_EQ(entry->accelerators[0].fVirt, FVIRTKEY | FCONTROL);
    EXPECT_EQ(entry->accelerators[0].cmd, 0xE101);
    // VK_F5 is 0x74; the parser has to know the virtual key names as well as quoted characters.
    EXPECT_EQ(entry->accelerators[1].key, 0x74);
}

TEST(ResourceParserTest, FaultsNameTheFileAndLine)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"STRINGTABLE\nBEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n", "x.rc:4: string 1 defined twice"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\"\n 3 \"b\"\n 5 \"c\"\nEND\n", "x.rc:5: string 5 defined twice"},
        {"STRINGTABLE\nBEGIN\n 1 \"a\n", "x.rc:3: unterminated text"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n LTEXT \"a\", 2, 0, 0, 5, 5, WS_NOSUCH\nEND\n", "x.rc:3: unknown name"},
        {"1 BITMAP \"missing.png\"\n", "x.rc:1: cannot read"},
        {"STRINGTABLE\nBEGIN\n 1 \"a\"\n", "x.rc:3: missing END"},
        {"#if 1\n", "x.rc:1: unknown directive #if"},
        {"1 MENU\nBEGIN\n MENUITEM \"a\"\nEND\n", "x.rc:4: expected ','"},
    };
    zultest::CTempFolder folder;
    for (const Case& c : cases) {
        // A new module for each case keeps strings of an earlier case from counting as duplicates.
        CResourceModule module;
        std::string error;
        EXPECT_FALSE(module.LoadText(c.text, "x.rc", folder.Path(), error)) << c.text;
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test; the message may go on with details after the expected part.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

std::string Repeated(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Fuzzed language packs: nesting that would exhaust the stack, numbers beyond 32 bits.
TEST(ResourceParserTest, DeepNestingAndWideNumbersAreParseErrors)
{
    const std::string deepMenu = "1 MENU\nBEGIN\n" + Repeated("POPUP \"p\"\nBEGIN\n", 10000) + Repeated("END\n", 10001);
    const std::string deepStyle =
        "1 DIALOG 0, 0, 10, 10\nSTYLE " + Repeated("(", 30000) + "1" + Repeated(")", 30000) + "\nBEGIN\nEND\n";
    // 0x100000000 is one more than 32 bits can hold. The limit applies to a #define too, even if
    // nothing uses the name.
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {deepMenu, "x.rc:131: nested more than 64 deep at 'POPUP'"},
        {deepStyle, "x.rc:2: nested more than 64 deep at '('"},
        {"1 DIALOG 0, 0, 10, 10\nSTYLE 0x100000000\n", "x.rc:2: number out of range"},
        {"#define WIDE 99999999999\n", "x.rc:1: number out of range"},
    };
    zultest::CTempFolder folder;
    for (const Case& c : cases) {
        CResourceModule module;
        std::string error;
        EXPECT_FALSE(module.LoadText(c.text, "x.rc", folder.Path(), error));
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

TEST(ResourceParserTest, NumbersWrapAsRcReadsThem)
{
    // Minus signs do not count as nesting, so 30001 of them parse; being odd in number, they leave
    // -1. The 32 parentheses stay below the nesting limit of 64 and leave 4.
    const std::string text = "#define LOW -0x80000000\n"
                             "1 DIALOGEX -0x80000000, LOW, 10, 10\n"
                             "STYLE -0x80000000\n"
                             "EXSTYLE " + Repeated("-", 30001) + "1\n"
                             "BEGIN\n"
                             "    CONTROL \"\", 2, \"Static\", NOT -(-0x80000000), 0, 0, 0xFFFFFFFF, "
        + Repeated("(", 32) + "4" + Repeated(")", 32) + "\n"
                             "END\n";
    zultest::CTempFolder folder;
    CResourceModule module;
    std::string error;
    ASSERT_TRUE(module.LoadText(text, "x.rc", folder.Path(), error)) << error;
    const CResourceEntry* entry =
        module.Find(CResourceModule::Key(RT_DIALOG), CResourceModule::Key(MAKEINTRESOURCE(1)), 0);
    ASSERT_NE(entry, nullptr);
    // The low 16 bits of 0x80000000 are all zero, which agrees with the 0 expected for both
    // coordinates.
    EXPECT_EQ(entry->dialog.x, 0);
    EXPECT_EQ(entry->dialog.y, 0);
    EXPECT_EQ(entry->dialog.dwStyle, 0x80000000u);
    // -1 wraps to all 32 bits set.
    EXPECT_EQ(entry->dialog.dwExStyle, 0xFFFFFFFFu);
    ASSERT_EQ(entry->dialog.items.size(), 1u);
    // The double minus gives 0x80000000 again, and NOT takes that bit out of the default styles.
    // The defaults do not contain it, so they remain as they were.
    EXPECT_EQ(entry->dialog.items[0].dwStyle, DWORD(WS_CHILD | WS_VISIBLE) & ~0x80000000u);
    // 0xFFFFFFFF is accepted as an unsigned number and reads back as -1 in a signed field.
    EXPECT_EQ(entry->dialog.items[0].cx, -1);
    EXPECT_EQ(entry->dialog.items[0].cy, 4);
}

// A pack's texts are read in place; an included file's must stay as long.
TEST(ResourceParserTest, IncludedTextsAndEscapesReadAsTheyStand)
{
    zultest::CTempFolder folder;
    // The header brings defines and a string table of its own. The including script uses IDS_PLAIN
    // after the #include, so defines must carry over from an included file.
    WriteFile(folder.File("names.h"), "#define IDS_PLAIN 7\n#define IDS_SAME IDS_PLAIN\nSTRINGTABLE\nBEGIN\n"
                                      "    8 \"from the header\"\nEND\n");
    // The C++ compiler halves the backslashes first: the parser sees \t, doubled quotes and \\,
    // and has to turn them into a tab, single quotes marks and one backslash.
    const std::string text = "#include \"names.h\"\nSTRINGTABLE\nBEGIN\n"
                             "    IDS_PLAIN \"plain 文字\"\n"
                             "    9 \"tab\\there \"\"q\"\" \\\\ end\"\n"
                             "    10 \"\"\n"
                             "END\n";
    CResourceModule module;
    std::string error;
    ASSERT_TRUE(module.LoadText(text, folder.File("x.rc"), folder.Path(), error)) << error;
    EXPECT_STREQ(*module.FindString(7, 0), "plain 文字");
    EXPECT_STREQ(*module.FindString(8, 0), "from the header");
    EXPECT_STREQ(*module.FindString(9, 0), "tab\there \"q\" \\ end");
    EXPECT_STREQ(*module.FindString(10, 0), "");

    WriteFile(folder.File("bad.h"), "// one\nSTRINGTABLE\nBEGIN\n    1 \"a\\q\"\nEND\n");
    CResourceModule broken;
    EXPECT_FALSE(broken.LoadText("\n#include \"bad.h\"\n", folder.File("x.rc"), folder.Path(), error));
    EXPECT_EQ(error, folder.File("bad.h") + ":4: unknown escape \\q");
}

// The drawing tools' cursors of every colour set are the same pictures.
TEST(ResourceParserTest, AFileNamedTwiceGivesEachItsBytes)
{
    zultest::CTempFolder folder;
    WriteFile(folder.File("tiny.bmp"), TinyBmp());
    // The first three resources share one file; the fourth names a missing one, so that the load
    // fails after the others have been read.
    const std::string text = "101 CURSOR \"tiny.bmp\" 15, 15\n"
                             "12030 CURSOR \"tiny.bmp\" 3, 4\n"
                             "5 BITMAP \"tiny.bmp\"\n"
                             "6 BITMAP \"gone.bmp\"\n";
    CResourceModule module;
    std::string error;
    EXPECT_FALSE(module.LoadText(text, "x.rc", folder.Path(), error));
    // The message gives the full path that was tried and then the name as the script has it.
    EXPECT_EQ(error, "x.rc:4: cannot read " + folder.File("gone.bmp") + " at 'gone.bmp'");
    const std::string cursor = CResourceModule::Key(RT_GROUP_CURSOR);
    // Numeric names are looked up as "#" followed by the decimal id.
    const CResourceEntry* first = module.Find(cursor, "#101", 0);
    const CResourceEntry* second = module.Find(cursor, "#12030", 0);
    const CResourceEntry* bitmap = module.Find(CResourceModule::Key(RT_BITMAP), "#5", 0);
    ASSERT_TRUE(first != nullptr && second != nullptr && bitmap != nullptr);
    for (const CResourceEntry* entry : {first, second, bitmap})
        EXPECT_EQ(std::string(entry->Bytes().begin(), entry->Bytes().end()), TinyBmp());
    // The hot spot belongs to the resource and not to the file, so sharing the bytes must not
    // share it: the first cursor has 15, 15 in the script.
    EXPECT_EQ(second->hotSpot.x, 3);
    EXPECT_EQ(second->hotSpot.y, 4);
}

// A pack's pictures are read at their first use, each file once for all the
// resources that name it; one gone since the load fails there, by name.
TEST(ResourcePacksTest, APictureIsReadAtItsFirstUseOnce)
{
    zultest::CTempFolder folder;
    // At load time this file is no picture at all. The load must succeed regardless, because a
    // pack does not look into its pictures yet.
    WriteFile(folder.File("tiny.bmp"), "not read at the load");
    WriteFile(folder.File("gone.bmp"), TinyBmp());
    WriteFile(folder.File("a.rc"), "5 BITMAP \"tiny.bmp\"\n6 ICON \"tiny.bmp\"\n7 BITMAP \"gone.bmp\"\n");
    HMODULE pack = LoadLibrary(folder.Path().c_str());
    ASSERT_NE(pack, nullptr);
    // Swapping in the real picture after the load and removing the other file shows which moment
    // counts: resource 5 must see the new bytes, resource 7 must fail.
    WriteFile(folder.File("tiny.bmp"), TinyBmp());
    std::remove(folder.File("gone.bmp").c_str());

    HBITMAP bitmap = LoadBitmap(pack, MAKEINTRESOURCE(5));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info = {};
    ASSERT_TRUE(GetObject(bitmap, sizeof info, &info));
    EXPECT_EQ(info.bmWidth, 2);
    DeleteObject(bitmap);
    // By now the bytes are held in memory, so this change on disk must not show.
    WriteFile(folder.File("tiny.bmp"), "written after the first use");
    HRSRC first = FindResource(pack, MAKEINTRESOURCE(5), RT_BITMAP);
    // A resource written as ICON is found under RT_GROUP_ICON, and one written as CURSOR under
    // RT_GROUP_CURSOR.
    HRSRC second = FindResource(pack, MAKEINTRESOURCE(6), RT_GROUP_ICON);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    // Equal pointers, not just equal contents: both resources refer to the same block in memory.
    EXPECT_EQ(LockResource(LoadResource(pack, first)), LockResource(LoadResource(pack, second)));
    EXPECT_EQ(SizeofResource(pack, second), TinyBmp().size());

    // The missing picture is asked for three times below, yet the captured output must hold a
    // single line, so the failure is remembered and reported once.
    testing::internal::CaptureStderr();
    SetLastError(0);
    EXPECT_EQ(LoadBitmap(pack, MAKEINTRESOURCE(7)), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    // The entry itself is still found, since the script defined it; what fails is getting at its
    // bytes, which gives null and a size of 0.
    HRSRC gone = FindResource(pack, MAKEINTRESOURCE(7), RT_BITMAP);
    EXPECT_EQ(LockResource(LoadResource(pack, gone)), nullptr);
    EXPECT_EQ(SizeofResource(pack, gone), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "resources: cannot read the picture " + folder.File("gone.bmp") + "\n");
    EXPECT_TRUE(FreeLibrary(pack));
}

// LoadIcon makes a module's icon once and hands out that icon again, which
// DestroyIcon leaves and the module's end ends; LoadImage without LR_SHARED
// makes one of the caller's own.
TEST(ResourcePacksTest, LoadIconMakesAModulesIconOnce)
{
    zultest::CTempFolder folder;
    WriteFile(folder.File("tiny.bmp"), TinyBmp());
    WriteFile(folder.File("a.rc"), "5 ICON \"tiny.bmp\"\n6 CURSOR \"tiny.bmp\" 1, 0\n");
    HMODULE pack = LoadLibrary(folder.Path().c_str());
    ASSERT_NE(pack, nullptr);
    // Copying serves as a probe: a handle that no longer names an icon cannot be copied. The copy
    // is destroyed at once so that the probe leaves nothing behind.
    auto alive = [](HICON icon) {
        HICON copy = CopyIcon(icon);
        return copy != nullptr && DestroyIcon(copy);
    };
    HICON shared = LoadIcon(pack, MAKEINTRESOURCE(5));
    ASSERT_NE(shared, nullptr);
    // The call reports success although the shared icon stays, so the return value alone does not
    // tell whether an icon is gone.
    EXPECT_TRUE(DestroyIcon(shared));
    EXPECT_TRUE(alive(shared));
    EXPECT_EQ(LoadIcon(pack, MAKEINTRESOURCE(5)), shared);
    EXPECT_EQ(LoadImage(pack, MAKEINTRESOURCE(5), IMAGE_ICON, 0, 0, LR_SHARED), shared);
    // The size is part of what identifies a shared icon: 4 x 4 gives a second handle, and asking
    // for that size again gives the same one.
    HICON larger = static_cast<HICON>(LoadImage(pack, MAKEINTRESOURCE(5), IMAGE_ICON, 4, 4, LR_SHARED));
    EXPECT_NE(larger, shared);
    EXPECT_EQ(LoadImage(pack, MAKEINTRESOURCE(5), IMAGE_ICON, 4, 4, LR_SHARED), larger);
    HANDLE cursor = LoadImage(pack, MAKEINTRESOURCE(6), IMAGE_CURSOR, 0, 0, LR_SHARED);
    EXPECT_EQ(LoadImage(pack, MAKEINTRESOURCE(6), IMAGE_CURSOR, 0, 0, LR_SHARED), cursor);

    HICON own = static_cast<HICON>(LoadImage(pack, MAKEINTRESOURCE(5), IMAGE_ICON, 0, 0, 0));
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    // Without LR_SHARED the caller owns the icon, and here DestroyIcon really ends it.
    EXPECT_TRUE(DestroyIcon(own));
    EXPECT_FALSE(alive(own));

    EXPECT_TRUE(FreeLibrary(pack));
    // Freeing the last reference to the pack ends its shared icons of either size, so handles from
    // LoadIcon must not outlive the module.
    EXPECT_FALSE(alive(shared));
    EXPECT_FALSE(alive(larger));
}

TEST(ResourceParserTest, AFolderReadsItsResourceFilesInNameOrder)
{
    zultest::CTempFolder folder;
    // b.rc is written before a.RC but must be read after it: the duplicate is then reported in
    // b.rc, and string 1 keeps the text "a".
    WriteFile(folder.File("b.rc"), "STRINGTABLE\nBEGIN\n    1 \"b\"\n    2 \"b\"\nEND\n");
    // One pack names another's pictures, with either separator.
    ASSERT_EQ(mkdir(folder.File("pics").c_str(), 0755), 0);
    WriteFile(folder.File("pics/tiny.bmp"), TinyBmp());
    // lang.h names strings.h without a folder, and that file exists just in pics, so an include is
    // resolved next to the file that contains it.
    WriteFile(folder.File("pics/lang.h"), "#include \"strings.h\"\n");
    WriteFile(folder.File("pics/strings.h"), "STRINGTABLE\nBEGIN\n    3 \"included\"\nEND\n");
    // The last part of the temporary folder's path lets the script step out with ".." and come
    // back in by name.
    const std::string self = folder.Path().substr(folder.Path().rfind('/') + 1);
    // The upper-case extension must count as a resource file too. After the C++ compiler the
    // script holds two backslashes, which the parser reads as one separator.
    WriteFile(folder.File("a.RC"), "#include \"pics/lang.h\"\nSTRINGTABLE\nBEGIN\n    1 \"a\"\nEND\n"
                                   "5 BITMAP \"pics\\\\tiny.bmp\"\n6 BITMAP \"../" + self + "/pics/tiny.bmp\"\n");
    WriteFile(folder.File("notes.txt"), "not a resource file");
    // A folder named like a resource file holds none, as an empty file.
    ASSERT_EQ(mkdir(folder.File("sub.rc").c_str(), 0755), 0);
    CResourceModule module;
    std::string error;
    EXPECT_FALSE(module.LoadFolder(folder.Path(), error));
    EXPECT_EQ(error, folder.File("b.rc") + ":3: string 1 defined twice");
    // What was read before the fault stays available although LoadFolder returned false.
    EXPECT_STREQ(*module.FindString(1, 0), "a");
    EXPECT_STREQ(*module.FindString(3, 0), "included");
    for (const char* name : {"#5", "#6"}) {
        const CResourceEntry* entry = module.Find(CResourceModule::Key(RT_BITMAP), name, 0);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(std::string(entry->Bytes().begin(), entry->Bytes().end()), TinyBmp());
    }

    // A link to nowhere is listed in the folder but cannot be opened. b.rc is removed first, as
    // its duplicate would otherwise end the load before c.rc.
    ASSERT_EQ(symlink("nowhere", folder.File("c.rc").c_str()), 0);
    std::remove(folder.File("b.rc").c_str());
    CResourceModule unreadable;
    EXPECT_FALSE(unreadable.LoadFolder(folder.Path(), error));
    EXPECT_EQ(error, folder.File("c.rc") + ": unreadable");
    EXPECT_STREQ(*unreadable.FindString(1, 0), "a");
}

// A folder of many files is read by several threads: it gives what reading
// its files in turn gives, and a resource two far-apart files define fails
// as it would then, naming the later file and keeping what came before.
TEST(ResourceParserTest, AFolderOfManyFilesReadsAsItsFilesInTurn)
{
    zultest::CTempFolder folder;
    WriteFile(folder.File("tiny.bmp"), TinyBmp());
    std::vector<std::string> texts;
    for (int i = 0; i < 200; ++i) {
        char name[16];
        // Padding to three digits makes name order the same as number order; without it f10.rc
        // would sort before f2.rc.
        std::snprintf(name, sizeof name, "f%03d.rc", i);
        std::string text = "#define IDS_ONE " + std::to_string(1000 + i) + "\n";
        // Files with an even number set Traditional Chinese and the others stay neutral, so a
        // language that leaked from one file into the next would make the lookups below fail.
        text += i % 2 == 0 ? "LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL\n" : "";
        // Each file defines the same name IDS_ONE with another value, which works just if defines
        // do not cross between files. For i = 3 the strings are 1003 and 5003.
        text += "STRINGTABLE\nBEGIN\n    IDS_ONE \"s" + std::to_string(i) + "\"\n    " + std::to_string(5000 + i) +
            " \"t\"\nEND\n";
        text += std::to_string(300 + i) + " DIALOGEX 0, 0, 80, 40\nCAPTION \"d" + std::to_string(i) +
            "\"\nBEGIN\n    LTEXT \"x\", -1, 1, 1, 20, 8\nEND\n";
        text += std::to_string(700 + i) + " BITMAP \"tiny.bmp\"\n";
        if (i == 7)
            text += "VS_VERSION_INFO VERSIONINFO\nFILEVERSION 1,2,3,4\nBEGIN\nEND\n";
        WriteFile(folder.File(name), text);
        texts.push_back(text);
    }
    CResourceModule inParts;
    std::string error;
    ASSERT_TRUE(inParts.LoadFolder(folder.Path(), error)) << error;
    CResourceModule inTurn;
    // The same texts loaded one after another into a single module are the yardstick for the
    // folder load.
    for (size_t i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(inTurn.LoadText(texts[i], "f" + std::to_string(i), folder.Path(), error)) << error;
    const std::string dialog = CResourceModule::Key(RT_DIALOG);
    const std::string bitmap = CResourceModule::Key(RT_BITMAP);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        // This repeats the choice made when the files were written, so each lookup asks for the
        // language its resource was defined in.
        const WORD language = i % 2 == 0 ? 0x0404 : 0;
        for (UINT nId : {1000u + i, 5000u + i}) {
            const CString* text = inParts.FindString(nId, language);
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(*text, *inTurn.FindString(nId, language));
        }
        const CResourceEntry* box = inParts.FindExact(dialog, "#" + std::to_string(300 + i), language);
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->dialog.strCaption, "d" + CString(std::to_string(i).c_str()));
        ASSERT_EQ(box->dialog.items.size(), 1u);
        const CResourceEntry* picture = inParts.FindExact(bitmap, "#" + std::to_string(700 + i), language);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Bytes(), inTurn.FindExact(bitmap, "#" + std::to_string(700 + i), language)->Bytes());
    }
    // The list of names has to match too, including its order, so joining the parts must not
    // depend on which thread finished first.
    EXPECT_EQ(inParts.Names(dialog), inTurn.Names(dialog));
    // One file out of the 200 carries the version record, and it must survive the joining.
    ASSERT_NE(inParts.Version(), nullptr);

    // String 5003 was first defined by f003.rc, also in neutral, so the clash spans files far
    // apart in the folder.
    WriteFile(folder.File("f190.rc"), "STRINGTABLE\nBEGIN\n    5003 \"again\"\nEND\n");
    CResourceModule clashing;
    EXPECT_FALSE(clashing.LoadFolder(folder.Path(), error));
    EXPECT_EQ(error, folder.File("f190.rc") + ":3: string 5003 defined twice");
    // f189.rc comes before the fault and its string is kept; f191.rc comes after it, and nothing
    // of it may appear even if a thread had already read it.
    EXPECT_STREQ(*clashing.FindString(5189, 0), "t");
    EXPECT_EQ(clashing.FindString(5191, 0), nullptr);
}

// Each file of a folder starts afresh: the defines and the language of one are not the next one's.
TEST(ResourceParserTest, AFolderFileStartsWithNoDefinesInTheNeutralLanguage)
{
    zultest::CTempFolder folder;
    WriteFile(folder.File("tiny.bmp"), TinyBmp());
    // a.rc sets both a define and a language. b.rc then checks that the language is neutral again,
    // and c.rc that IDB_TINY is unknown again.
    WriteFile(folder.File("a.rc"), "#define IDB_TINY 5\nLANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL\n"
                                   "IDB_TINY BITMAP \"tiny.bmp\"\n");
    WriteFile(folder.File("b.rc"), "7 BITMAP \"tiny.bmp\"\n");
    WriteFile(folder.File("c.rc"), "STRINGTABLE\nBEGIN\n    IDB_TINY \"x\"\nEND\n");
    CResourceModule module;
    std::string error;
    EXPECT_FALSE(module.LoadFolder(folder.Path(), error));
    EXPECT_EQ(error, folder.File("c.rc") + ":3: unknown name at 'IDB_TINY'");
    const std::string bitmap = CResourceModule::Key(RT_BITMAP);
    const CResourceEntry* first = module.FindExact(bitmap, "#5", 0x0404);
    const CResourceEntry* second = module.FindExact(bitmap, "#7", 0);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    // The two files name the same picture and must give the same bytes, although their resources
    // are in different languages.
    EXPECT_EQ(first->Bytes(), second->Bytes());
    EXPECT_EQ(second->Bytes().size(), TinyBmp().size());
}

// The packs and the program's module through the Win32 calls, on the shipped files.
TEST(ResourcePacksTest, LanguagePacksAreModulesWithVersionRecords)
{
    // The library name works with and without ".dll". The block name joins the language and the
    // code page in hex: 0404 is Traditional Chinese and 04B0 is 1200, Unicode.
    struct Case {
        const char* library;
        const char* block;
        const char* company;
    } cases[] = {
        {"muVersion.dll", "040404B0", "祖爾資訊股份有限公司"},
        {"muVersionTWCN", "080404B0", "祖尔资讯股份有限公司"},
    };
    for (const Case& c : cases) {
        HMODULE module = LoadLibrary(c.library);
        ASSERT_NE(module, nullptr) << c.library;
        // Loading a pack again returns the same handle and adds a reference. That is why two
        // FreeLibrary calls succeed at the end of the loop and the third fails.
        EXPECT_EQ(LoadLibrary(c.library), module);
        char path[1024];
        ASSERT_GT(GetModuleFileName(module, path, sizeof path), 0u);
        DWORD size = GetFileVersionInfoSize(path, nullptr);
        ASSERT_GT(size, 0u) << path;
        std::vector<BYTE> block(size);
        ASSERT_TRUE(GetFileVersionInfo(path, 0, size, block.data()));
        LPVOID value = nullptr;
        UINT length = 0;
        // The value is addressed by a path inside the version block, with the language and code
        // page as its middle part.
        std::string key = std::string("\\StringFileInfo\\") + c.block + "\\CompanyName";
        ASSERT_TRUE(VerQueryValue(block.data(), key.c_str(), &value, &length));
        EXPECT_STREQ(static_cast<const char*>(value), c.company);
        char text[64];
        EXPECT_GT(LoadString(module, 57344, text, sizeof text), 0);
        EXPECT_TRUE(FreeLibrary(module));
        EXPECT_TRUE(FreeLibrary(module));
        EXPECT_FALSE(FreeLibrary(module));
    }
}

TEST(ResourcePacksTest, MissingPackFailsAsAMissingLibrary)
{
    zultest::CTempFolder empty;
    // The variable redirects the search for packs to an empty folder, so a pack that otherwise
    // exists cannot be found.
    setenv("ZUL_RESOURCES", empty.Path().c_str(), 1);
    SetLastError(0);
    // The checks from here on are EXPECT and not ASSERT, so a failure still reaches unsetenv and
    // later tests find the packs again.
    EXPECT_EQ(LoadLibrary("muVersionTWCN.dll"), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
    unsetenv("ZUL_RESOURCES");
}

TEST(ResourcePacksTest, StringsComeFromTheResourceHandleThenTheProgram)
{
    HMODULE pack = LoadLibrary("muVersion");
    ASSERT_NE(pack, nullptr);
    // From here CString::LoadString, which takes no module, looks in this pack first.
    ZulSetResourceHandle(pack);
    CString title;
    EXPECT_TRUE(title.LoadString(57344));
    EXPECT_STREQ(title, "祖爾行情交易系統");
    CString language;
    EXPECT_TRUE(language.LoadString(60108));
    EXPECT_FALSE(language.IsEmpty());
    // A string id passed to the constructor loads that string; an id that is not found leaves the
    // CString empty.
    CString missing(MAKEINTRESOURCE(9));
    EXPECT_TRUE(missing.IsEmpty());
    char small[8];
    // Each CJK character is three bytes: a cut never splits one.
    EXPECT_EQ(LoadString(pack, 57344, small, sizeof small), 6);
    // The handle is reset before the pack is freed; otherwise later lookups would go to a module
    // that no longer exists.
    ZulSetResourceHandle(nullptr);
    FreeLibrary(pack);
}

} // namespace
