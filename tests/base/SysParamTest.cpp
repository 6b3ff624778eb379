#include "base/FontMgr2.h"
#include "base/SysParam.h"

#include "platform/core/PathMap.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace {

class SysParamTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_strFolder = ZulWindowsPath(m_folder.Path());
    }

    std::string ReadFile(const std::string& name) const
    {
        std::ifstream in(m_folder.File(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void WriteFile(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_folder.File(name), std::ios::binary) << text;
    }

    // A parameter file with only the attributes given.
    BOOL LoadAttrs(CSysParam& params, const std::string& attrs)
    {
        WriteFile("SysParam.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SysParam " + attrs + "/>\n");
        return params.Init(m_strFolder);
    }

    zultest::CTempFolder m_folder;
    CString m_strFolder;
};

}

TEST_F(SysParamTest, MissingFileGivesTheDefaultsAndKeepsThePerAccountChoice)
{
    CSysParam params;
    params.SetSaveSettingByAcc(TRUE);
    params.SetInvalidIDType(2);
    EXPECT_FALSE(params.Init(m_strFolder));
    EXPECT_EQ(params.GetFilePath(), m_strFolder + "\\SysParam.xml");
    EXPECT_TRUE(params.GetSaveSettingByAcc());
    EXPECT_EQ(params.GetInvalidIDType(), 1);
    EXPECT_EQ(params.GetDefaultFontSize(), GetFontMgr2()->GetScreenFontSize());
    EXPECT_TRUE(params.GetAutoSavePage());
    EXPECT_FALSE(params.GetKeyBoardType());
    EXPECT_TRUE(params.GetRemRecentSymbol());
    EXPECT_TRUE(params.GetSingleTab());
    EXPECT_TRUE(params.GetSingleFrameDockingInspect());
    EXPECT_TRUE(params.GetLastTVMode());
    EXPECT_FALSE(params.GetLastPage());
    EXPECT_EQ(params.GetShowSimQuote(), 1);
    EXPECT_EQ(params.GetShowDataUpdateBkClr(), 0);
    EXPECT_EQ(params.GetHomePageType(0), 0);
    EXPECT_EQ(params.GetHomePageUrl(0), "");
    EXPECT_EQ(params.GetHomePageType(1), 0);

    // Not well-formed: the same.
    WriteFile("SysParam.xml", "<SysParam InvalidIDType='2'");
    EXPECT_FALSE(params.Reload());
    EXPECT_EQ(params.GetInvalidIDType(), 1);
}

TEST_F(SysParamTest, SaveLoadSaveGivesTheSameBytes)
{
    CSysParam params;
    params.SetPath(m_strFolder);
    params.SetCustomPage0("Tom's R&D <page>.xml");
    params.SetHomePageType(0, 2);
    params.SetHomePageUrl(0, "Mine & 'ours'@page://home.xml");
    params.SetHomePageUrl(1, "ignored");
    CUIntArray exch;
    exch.Add(3);
    exch.Add(1);
    params.SetUserDefExch(exch);
    params.SetFieldColorList("6,1,2,3,4,5,6");
    params.SetGridLineType(2);
    params.SetShowDataUpdateBkClr(1);
    params.SetSaveSettingByAcc(TRUE);
    ASSERT_TRUE(params.Save());
    std::string first = ReadFile("SysParam.xml");
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first.substr(first.size() - 3), "/>\n");
    EXPECT_EQ(first.find('\r'), std::string::npos);
    EXPECT_NE(first.find("<SysParam InvalidIDType='1' Custom0='1' Custom1='1' CustomPage0='Tom&apos;s R&amp;D &lt;page&gt;.xml'"),
        std::string::npos);
    EXPECT_NE(first.find("UserDefExch='3,1' UserDefExchOrder='' HomePageType='2'"), std::string::npos);

    CSysParam loaded;
    ASSERT_TRUE(loaded.Init(m_strFolder));
    EXPECT_EQ(loaded.GetCustomPage0(), "Tom's R&D <page>.xml");
    EXPECT_EQ(loaded.GetHomePageUrl(0), "Mine & 'ours'@page://home.xml");
    EXPECT_EQ(loaded.GetHomePageType(0), 2);
    CUIntArray read;
    loaded.GetUserDefExch(read);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0], 3u);
    EXPECT_EQ(read[1], 1u);
    EXPECT_EQ(loaded.GetFieldColorList(), "6,1,2,3,4,5,6");
    EXPECT_EQ(loaded.GetGridLineType(), 2);
    EXPECT_EQ(loaded.GetShowDataUpdateBkClr(), 1);
    EXPECT_TRUE(loaded.GetSaveSettingByAcc());
    ASSERT_TRUE(loaded.Save());
    EXPECT_EQ(ReadFile("SysParam.xml"), first);
}

TEST_F(SysParamTest, LoadKeepsDefaultsForWhatIsMissingOrBad)
{
    CSysParam params;
    int nScreen = GetFontMgr2()->GetScreenFontSize();
    struct {
        const char* value;
        int expected;
    } fonts[] = {{"40", nScreen}, {"9", nScreen}, {"10", 10}, {"32", 32}, {"abc", nScreen}};
    for (const auto& c : fonts) {
        ASSERT_TRUE(LoadAttrs(params, std::string("DefaultFont='") + c.value + "'"));
        EXPECT_EQ(params.GetDefaultFontSize(), c.expected) << c.value;
    }

    ASSERT_TRUE(LoadAttrs(params, ""));
    EXPECT_EQ(params.GetInvalidIDType(), 1);
    EXPECT_FALSE(params.GetUseLastPage());
    EXPECT_EQ(params.GetUseLastPage(), params.GetLastPage());
    CString strText, strDigit;
    params.GetFonts(strText, strDigit);
    EXPECT_EQ(strText, GetFontMgr2()->GetDefaultFace());

    ASSERT_TRUE(LoadAttrs(params, "InvalidIDType='x2' Custom0='0' SingleBigTab='1' LastPage='1' TextFont=''"
                                  " HomePageType='2,1' HomePageUrl='a@page://x$b@page://y' InvalidIDType2='0'"));
    EXPECT_EQ(params.GetInvalidIDType(), 1);
    EXPECT_FALSE(params.GetSingleBigTab());
    EXPECT_TRUE(params.GetUseLastPage());
    EXPECT_EQ(params.GetHomePageType(0), 2);
    EXPECT_EQ(params.GetHomePageType(1), 0);
    EXPECT_EQ(params.GetHomePageUrl(0), "a@page://x");
    params.GetFonts(strText, strDigit);
    EXPECT_EQ(strText, GetFontMgr2()->GetDefaultFace());
    ASSERT_TRUE(params.Save());
    std::string saved = ReadFile("SysParam.xml");
    EXPECT_NE(saved.find("Custom0='0'"), std::string::npos);
    EXPECT_NE(saved.find("SingleBigTab='0'"), std::string::npos);

    // A number list present but empty empties it; absent keeps what was held.
    CUIntArray exch;
    exch.Add(5);
    params.SetUserDefExch(exch);
    params.SetUserDefExchOrder(exch);
    ASSERT_TRUE(LoadAttrs(params, "UserDefExch=''"));
    CUIntArray read;
    params.GetUserDefExch(read);
    EXPECT_EQ(read.GetSize(), 0);
    params.GetUserDefExchOrder(read);
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_EQ(read[0], 5u);
}

// A file from before the exchanges took the quote server's numbers has its
// lists moved once (Hong Kong 4 to 7, Shanghai 5 to 8, Shenzhen 6 to 9, FX 7
// to 4) and is written again; a file that says its numbering is read as is.
TEST_F(SysParamTest, OldExchangeNumbersAreMovedOnceAndWritten)
{
    const auto numbers = [](const CUIntArray& arr) {
        std::vector<UINT> out;
        for (INT_PTR i = 0; i < arr.GetSize(); ++i)
            out.push_back(arr[i]);
        return out;
    };
    CSysParam params;
    ASSERT_TRUE(LoadAttrs(params, "UserDefExch='1,4,5' UserDefExchOrder='7,6,3'"));
    CUIntArray read;
    params.GetUserDefExch(read);
    EXPECT_EQ(numbers(read), (std::vector<UINT>{1, 7, 8}));
    params.GetUserDefExchOrder(read);
    EXPECT_EQ(numbers(read), (std::vector<UINT>{4, 9, 3}));
    const std::string rewritten = ReadFile("SysParam.xml");
    EXPECT_NE(rewritten.find("UserDefExch='1,7,8' UserDefExchOrder='4,9,3'"), std::string::npos) << rewritten;
    EXPECT_NE(rewritten.find("ExchNumbers='2'"), std::string::npos);

    CSysParam again;
    ASSERT_TRUE(again.Init(m_strFolder));
    again.GetUserDefExch(read);
    EXPECT_EQ(numbers(read), (std::vector<UINT>{1, 7, 8}));

    ASSERT_TRUE(LoadAttrs(params, "UserDefExch='1,2,3'"));
    EXPECT_EQ(ReadFile("SysParam.xml").find("ExchNumbers"), std::string::npos) << "nothing to move, nothing written";
}

TEST_F(SysParamTest, AccountFolderLoadKeepsTheCommonPerAccountChoice)
{
    std::string account = m_folder.File("123");
    mkdir(account.c_str(), 0700);
    CSysParam params;
    ASSERT_TRUE(LoadAttrs(params, "SaveSettingByAcc='1' InvalidIDType='0'"));
    std::ofstream(account + "/SysParam.xml") << "<SysParam SaveSettingByAcc='0' InvalidIDType='2'/>\n";
    EXPECT_TRUE(params.InitForAccount(ZulWindowsPath(account)));
    EXPECT_EQ(params.GetInvalidIDType(), 2);
    EXPECT_TRUE(params.GetSaveSettingByAcc());
    EXPECT_EQ(params.GetPath(), ZulWindowsPath(account));

    // An account without a file yet: the defaults, saved into a new folder.
    std::string fresh = m_folder.File("456/Data");
    EXPECT_FALSE(params.InitForAccount(ZulWindowsPath(fresh)));
    EXPECT_EQ(params.GetInvalidIDType(), 1);
    EXPECT_TRUE(params.GetSaveSettingByAcc());
    EXPECT_TRUE(params.Save());
    EXPECT_FALSE(ReadFile("456/Data/SysParam.xml").empty());
}

TEST_F(SysParamTest, RootReplacementIsIdempotent)
{
    // Settings kept per account move from <root>\User to <root>\User\123.
    for (const char* folder : {"User", "User/123", "User/123/Data"})
        ASSERT_EQ(mkdir(m_folder.File(folder).c_str(), 0700), 0);
    CString strOld = m_strFolder + "\\User";
    CString strNew = strOld + "\\123";
    std::string path = m_folder.File("User/123/Data/SysParam.xml");
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n   <SysParam CustomPage0='" << strOld.GetString()
                        << "\\Page\\x'\n\tHomePageUrl='t@" << strOld.GetString() << "\\Page\\y'/>";
    std::string expected = std::string("<?xml version=\"1.0\"?>\n<SysParam CustomPage0='") + strNew.GetString() +
        "\\Page\\x'\nHomePageUrl='t@" + strNew.GetString() + "\\Page\\y'/>\n";

    CSysParam params;
    params.ReplaceRootInFile(strOld, strNew);
    EXPECT_EQ(ReadFile("User/123/Data/SysParam.xml"), expected);
    params.ReplaceRootInFile(strOld, strNew);
    EXPECT_EQ(ReadFile("User/123/Data/SysParam.xml"), expected);

    std::vector<CString> texts;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        texts.push_back(request.caption + "|" + request.text);
        *result = IDOK;
        return true;
    });
    params.ReplaceRootInFile(strOld, m_strFolder + "\\nowhere");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "File not exist!|" + m_strFolder + "\\nowhere\\Data\\SysParam.xml is not exist!");
    params.ReplaceRootInFile("", strNew);
    EXPECT_EQ(texts.size(), 1u);
}
