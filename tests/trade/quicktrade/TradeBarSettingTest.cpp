// The trade-bar settings records as the registry holds them, and the dialog
// that edits them: what a stored text loads as and saves back as, and what
// the dialog accepts.
#include "trade/quicktrade/TradeBarSetting.h"
#include "trade/quicktrade/TradeBarSettingDlg.h"

#include "base/RegistryManagerEx.h"
#include "tests/app/TestApp.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/frame/ModalDrive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Settings records go through load, change and save against a per-user registry key that the
// fixture empties before each test, and the text that comes out is compared with a literal. Tables
// drive most of the checks: a row holds the text found in the registry, an optional change to the
// record and the text expected back. The dialog tests hand a dialog the address of a record, work
// its controls from a callback while it runs modally, then look at the record and the registry.
// The registry helpers open the store anew on each call, so they read what was written and not a
// record's memory.
const char kSection[] = "Settings";

// Helpers that use ASSERT_ macros return void because googletest's fatal assertions require it. A
// failure in one ends that helper only; the calling test goes on.
class TradeBarSettingTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        // The base desktop comes up first and goes down last: TearDown releases the application
        // object before it calls the base.
        CLanguagePackDesktop::SetUp();
        m_app = zultest::MakeLoadedApp();
        // ClearSettings deletes a key of this same name, so the two literals must change together.
        // Registry values outlast the process, and an entry left by an earlier run would pass for
        // a stored one.
        m_app->SetRegistryKey("ZulTradeBarSettingTest");
        zultest::InstallAppWindowCalls();
        ClearSettings();
    }
    void TearDown() override
    {
        m_app.reset();
        CLanguagePackDesktop::TearDown();
    }

    // Opens the parent key and deletes the whole tree under it by name. The result of the delete
    // is not checked, because a first run has no tree yet and that serves as well as an emptied
    // one.
    static void ClearSettings()
    {
        HKEY hSoftware = NULL;
        ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, "Software", 0, NULL, REG_OPTION_NON_VOLATILE,
                                     KEY_ALL_ACCESS, NULL, &hSoftware, NULL));
        ::RegDeleteTree(hSoftware, "ZulTradeBarSettingTest");
        ::RegCloseKey(hSoftware);
    }
    static void Store(const char* pszEntry, const char* pszText)
    {
        ASSERT_TRUE(CRegistryManagerEx(HKEY_CURRENT_USER, KEY_WRITE).WriteProfileString(kSection, pszEntry, pszText));
    }
    static void StoreInt(const char* pszEntry, int nValue)
    {
        ASSERT_TRUE(CRegistryManagerEx(HKEY_CURRENT_USER, KEY_WRITE).WriteProfileInt(kSection, pszEntry, nValue));
    }
    static CString Stored(const char* pszEntry)
    {
        return CRegistryManagerEx(HKEY_CURRENT_USER, KEY_READ).GetProfileString(kSection, pszEntry, "");
    }
    // Callers pass -1 as the default. The expected values are 0 and 1, so a missing entry fails
    // the comparison instead of matching by chance.
    static int StoredInt(const char* pszEntry, int nDefault)
    {
        return static_cast<int>(CRegistryManagerEx(HKEY_CURRENT_USER, KEY_READ).GetProfileInt(kSection, pszEntry, nDefault));
    }
    template <class TRecord>
    static std::vector<UINT> Volumes(const TRecord& record)
    {
        // A vector can be compared with == and printed on failure, which a CUIntArray cannot. For
        // an empty array both pointers are equal and the vector comes out empty.
        CUIntArray arr;
        record.GetVolumes(arr);
        return std::vector<UINT>(arr.GetData(), arr.GetData() + arr.GetSize());
    }

    // Runs the dialog; DRIVE acts on it and must end it. Message boxes are
    // answered OK and their texts kept.
    INT_PTR Run(CDialog& dlg, std::function<void(HWND)> drive)
    {
        // m_boxes holds the texts of the latest run only: the volume table expects an empty list
        // right after a run that was refused with a message.
        const INT_PTR nResult = DriveModal(dlg, drive, m_boxes);
        PumpUntilIdle();
        return nResult;
    }
    // SendMessage returns after the handler has run, so a test can check its effect on the next
    // line. With a zero high word the command reads as a button click.
    static void Command(HWND hDlg, int nID) { ::SendMessage(hDlg, WM_COMMAND, nID, 0); }

    std::unique_ptr<CWinApp> m_app;
    std::vector<CString> m_boxes;
};

} // namespace

// Each case: the registry as found, the record loaded from it (and changed
// where the case says), then the text its Save writes.
TEST_F(TradeBarSettingTest, StoredTextsLoadAndSaveBackAsTheRecordsRead)
{
    // A NULL pszStored leaves the entry absent, which is not the same as storing an empty text. An
    // nRecord of 2 picks CTradeBarSetting2, other values the base record, and an empty change
    // leaves the record as loaded.
    struct Case {
        const char* pszName;
        int nRecord;
        const char* pszStored;
        std::function<void(CTradeBarSetting&)> change;
        const char* pszSaved;
    };
    // The text has eight volume places and then seven settings, the last two being step and count.
    // Settings missing from a stored text read as 0 and not as their defaults: with eight volumes
    // only, the second setting saves as 0 although a new record has 1 there, while step and count
    // are raised to 1. In these rows the first setting is saved equal to the third, so a stored 0,
    // 0, 1 comes back as 1, 0, 1.
    const Case cases[] = {
        { "defaults", 1, NULL, nullptr, "1, 2, 3, 5, 10, 15, 20, 50, 0, 1, 0, 0, 0, 1, 1" },
        { "eight volumes only", 1, "1, 2, 3, 5, 10, 15, 20, 50", nullptr,
            "1, 2, 3, 5, 10, 15, 20, 50, 0, 0, 0, 0, 0, 1, 1" },
        { "settings read from their places", 1, "4, 2, 3, 5, 10, 15, 20, 50, 0, 0, 1, 1, 1, 2, 3", nullptr,
            "4, 2, 3, 5, 10, 15, 20, 50, 1, 0, 1, 1, 1, 2, 3" },
        { "a step or count below one reads as one", 1, "1, 2, 3, 5, 10, 15, 20, 50, 0, 1, 0, 0, 1, -2, -5", nullptr,
            "1, 2, 3, 5, 10, 15, 20, 50, 0, 1, 0, 0, 1, 1, 1" },
        { "a volume the dialog would refuse is dropped", 1, "600, 2, 3, 5, 10, 15, 20, 50, 0, 1, 0, 0, 0, 1, 1",
            nullptr, "2, 3, 5, 10, 15, 20, 50, 0, 0, 1, 0, 0, 0, 1, 1" },
        { "seven volumes keep the settings behind them", 1, NULL,
            [](CTradeBarSetting& s) {
                CUIntArray arr;
                // The 0 in fourth place is an empty slot. Save closes the gap and puts a 0 in the
                // eighth place, giving 1, 2, 3, 10, 15, 20, 50, 0, so the settings still begin at
                // the ninth value.
                for (UINT n : { 1u, 2u, 3u, 0u, 10u, 15u, 20u, 50u })
                    arr.Add(n);
                s.SetVolumes(arr);
                s.SetRightClickCancel(1);
                s.SetClickMode(0);
                s.SetSendFlag(1);
                s.SetMultiOrder(1);
                s.SetMultiStep(2);
                s.SetMultiCount(3);
            },
            "1, 2, 3, 10, 15, 20, 50, 0, 1, 0, 1, 1, 1, 2, 3" },
        { "the stock record saves no multi order", 2, NULL, [](CTradeBarSetting& s) { s.SetMultiOrder(1); },
            "1, 2, 3, 5, 10, 15, 20, 50, 0, 1, 0, 0, 0, 1, 1" },
    };
    for (const Case& c : cases) {
        // Save leaves entries behind, the lock among them, so each case must start from an empty
        // key.
        ClearSettings();
        if (c.pszStored != NULL)
            Store("TradeBarSetting", c.pszStored);
        std::unique_ptr<CTradeBarSetting> pRecord
            = c.nRecord == 2 ? std::make_unique<CTradeBarSetting2>() : std::make_unique<CTradeBarSetting>();
        pRecord->Load();
        if (c.change)
            c.change(*pRecord);
        pRecord->Save();
        EXPECT_EQ(Stored("TradeBarSetting"), c.pszSaved) << c.pszName;
        // After Save the record's own copy of the text must agree with what the registry holds.
        EXPECT_EQ(pRecord->GetStoredText(), c.pszSaved) << c.pszName;
        // What was saved loads as the same record.
        std::unique_ptr<CTradeBarSetting> pLoaded
            = c.nRecord == 2 ? std::make_unique<CTradeBarSetting2>() : std::make_unique<CTradeBarSetting>();
        pLoaded->Load();
        EXPECT_EQ(Volumes(*pLoaded), Volumes(*pRecord)) << c.pszName;
        // A second save must give the same text, or a setting would drift with each load. For a
        // record of seven volumes this also shows that the filling 0 is not taken for a volume on
        // the way back in.
        pLoaded->Save();
        EXPECT_EQ(Stored("TradeBarSetting"), c.pszSaved) << c.pszName;
    }
}

// The fixture has emptied the key, so the first loads show what each record makes of missing
// entries.
TEST_F(TradeBarSettingTest, TheLockReadsZeroForTheOldRecordsAndOneForTheNew)
{
    CTradeBarSetting old;
    old.Load();
    EXPECT_EQ(old.GetLock(), 0);
    CTradeBarSetting3 fresh;
    // Set to the opposite of the expected value, so that the 1 can come only from Load.
    fresh.SetLock(0);
    fresh.Load();
    EXPECT_EQ(fresh.GetLock(), 1);

    CTradeBarSetting defaults;
    // This record was never loaded, so Save writes the lock it was constructed with, 1, where a
    // load without an entry would have given 0.
    defaults.Save();
    EXPECT_EQ(StoredInt("TradeBarLock", -1), 1);
    CTradeBarSetting loaded;
    loaded.SetLock(0);
    loaded.Load();
    EXPECT_EQ(loaded.GetLock(), 1);
    EXPECT_EQ(loaded.GetClickMode(), 1);

    // Both flags are 0 on construction and become 1 when Load finds no entry, so a status that was
    // not loaded differs from one loaded from an empty registry.
    CSideBarStatus status;
    EXPECT_EQ(status.GetLock(), 0);
    EXPECT_EQ(status.GetSideBar(), 0);
    status.Load();
    EXPECT_EQ(status.GetLock(), 1);
    EXPECT_EQ(status.GetSideBar(), 1);
    status.SetSideBar(0);
    status.Save();
    EXPECT_EQ(StoredInt("SideBarStatus", -1), 0);
    // The entry name is spelled as the record writes it; another spelling would read back as -1.
    EXPECT_EQ(StoredInt("QuickFIve", -1), 1);
}

TEST_F(TradeBarSettingTest, TheNewRecordsThreePartsLoadAndSaveBack)
{
    struct Case {
        const char* pszName;
        const char* pszStored;
        std::function<void(CTradeBarSetting3&)> change;
        const char* pszSaved;
        const char* pszColours;
    };
    // Semicolons divide the text into three parts: volumes with settings; the keyboard flag with
    // the key actions, each followed by a comma; and a number with the colour list, which starts
    // with its own count. A colour list is saved with the count of the colours found, so 30
    // colours stored under a count of 28 come back under 30. Key actions gain a 0 on loading: flag
    // 1 with actions 3 and 4 saves as 1, 3, 4, 0.
    const Case cases[] = {
        { "defaults with a short colour list", NULL, [](CTradeBarSetting3& s) { s.SetColours("3,1,2,3"); },
            "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ;1, 3,1,2,3",
            "3,1,2,3" },
        { "keyboard mode saves no multi order", NULL,
            [](CTradeBarSetting3& s) {
                s.SetColours("1,7");
                s.SetMultiOrder(1);
                // Turning on keyboard mode clears the multi order set just before it, so the order
                // of these two calls matters to the case.
                s.SetKeyboardMode(1);
                EXPECT_EQ(s.GetMultiOrder(), 0);
            },
            "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ;1, 1,7", "1,7" },
        { "the first section alone keeps the rest", "5, 2, 3, 5, 10, 15, 20, 50, 0, 1, 1, 1, 2, 3, 4",
            [](CTradeBarSetting3& s) { EXPECT_EQ(s.GetColours(), CTradeBarSetting3().GetColours()); s.SetColours("1,7"); },
            "5, 2, 3, 5, 10, 15, 20, 50, 0, 1, 1, 1, 2, 3, 4;0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ;1, 1,7", "1,7" },
        { "key actions read back with one more 0", "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;1, 3, 4, ;2, 2,8,9",
            nullptr, "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;1, 3, 4, 0, ;2, 2,8,9", "2,8,9" },
        { "27 colours", "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;0, ;0, 27,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27",
            nullptr, "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;0, 0, ;0, 27,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27",
            "27,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27" },
        { "28 colours", "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;0, ;1, 28,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28",
            nullptr, "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;0, 0, ;1, 28,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28",
            "28,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28" },
        { "30 colours under a wrong count", "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;0, ;1, 28,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30",
            nullptr, "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 0, 0, 1, 1, 1;0, 0, ;1, 30,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30",
            "30,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30" },
    };
    for (const Case& c : cases) {
        ClearSettings();
        if (c.pszStored != NULL)
            Store("TradeBarSettingNew", c.pszStored);
        CTradeBarSetting3 record;
        record.Load();
        if (c.change)
            c.change(record);
        // Read before Save, so the list is the one that Load or the change left in the record.
        EXPECT_EQ(record.GetColours(), c.pszColours) << c.pszName;
        record.Save();
        EXPECT_EQ(Stored("TradeBarSettingNew"), c.pszSaved) << c.pszName;
    }
}

TEST_F(TradeBarSettingTest, TheNewRecordKeepsItsLastSymbolAndCopiesAllButTheStoredText)
{
    CTradeBarSetting3 record;
    CString strSymbol;
    int nDeal = 0;
    record.GetLastStock(strSymbol, nDeal);
    // 99 is the deal type of a record that has no last symbol yet; nDeal starts at 0 so that the
    // value must come from the call.
    EXPECT_EQ(nDeal, 99);
    record.SetLastStock("FITX202701.TF", 1);
    record.SetBarSize(2);
    record.Save();
    EXPECT_EQ(Stored("LastStockID"), "FITX202701.TF");
    EXPECT_EQ(StoredInt("LastDealType", -1), 1);

    // A second object is loaded, so the symbol, deal type and bar size can only have come through
    // the registry.
    CTradeBarSetting3 loaded;
    loaded.Load();
    loaded.GetLastStock(strSymbol, nDeal);
    EXPECT_EQ(strSymbol, "FITX202701.TF");
    EXPECT_EQ(nDeal, 1);
    EXPECT_EQ(loaded.GetBarSize(), 2);

    CTradeBarSetting3 copy;
    copy = loaded;
    EXPECT_EQ(copy.GetBarSize(), 2);
    // Assignment leaves the stored text out, so a copy has none until it loads or saves for
    // itself.
    EXPECT_TRUE(copy.GetStoredText().IsEmpty());
    copy.GetLastStock(strSymbol, nDeal);
    EXPECT_EQ(strSymbol, "FITX202701.TF");
}

// The first volume edit as a table: a refused value keeps the dialog open
// with its message and the record as it was.
TEST_F(TradeBarSettingTest, TheDialogTakesVolumesUpTo499AndDropsEmptySlots)
{
    struct Case {
        const char* pszFirst;
        const char* pszThird;
        bool bRefused;
        std::vector<UINT> volumes;
    };
    // The limit lies between 499 and 500. A third slot of 0 or left blank drops the 3, and the
    // later volumes move up: 499, 2, 5, 10, 15, 20, 50.
    const Case cases[] = {
        { "500", "3", true, { 1, 2, 3, 5, 10, 15, 20, 50 } },
        { "499", "3", false, { 499, 2, 3, 5, 10, 15, 20, 50 } },
        { "499", "0", false, { 499, 2, 5, 10, 15, 20, 50 } },
        { "499", "", false, { 499, 2, 5, 10, 15, 20, 50 } },
    };
    for (const Case& c : cases) {
        CTradeBarSetting record;
        CTradeBarSettingDlg dlg;
        // The dialog keeps the record's address and not a copy, so the record is declared first
        // and outlives it.
        dlg.SetSetting(&record);
        EXPECT_EQ(dlg.GetSetting(), &record);
        const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
            dlg.SetDlgItemText(1121, c.pszFirst);
            dlg.SetDlgItemText(1123, c.pszThird);
            Command(hDlg, IDOK);
            if (c.bRefused) {
                EXPECT_EQ(::GetFocus(), dlg.GetDlgItem(1121)->GetSafeHwnd()) << c.pszFirst;
                // The refused OK left the dialog open, and without this the modal loop would not
                // end.
                Command(hDlg, IDCANCEL);
            }
        });
        EXPECT_EQ(nResult, c.bRefused ? IDCANCEL : IDOK) << c.pszFirst;
        EXPECT_EQ(m_boxes, c.bRefused ? std::vector<CString> { "委託數量超過上限" } : std::vector<CString> {});
        EXPECT_EQ(Volumes(record), c.volumes) << c.pszFirst << "/" << c.pszThird;
    }
}

TEST_F(TradeBarSettingTest, OkSavesTheDialogsChoicesAndTheStockDialogGreysMultiOrder)
{
    CTradeBarSetting record;
    CTradeBarSettingDlg dlg;
    dlg.SetSetting(&record);
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        EXPECT_FALSE(dlg.GetDlgItem(1242)->IsWindowEnabled());
        EXPECT_EQ(dlg.IsDlgButtonChecked(1162), BST_CHECKED);
        EXPECT_FALSE(dlg.GetDlgItem(1141)->IsWindowVisible());
        // CheckDlgButton changes the mark without notifying the dialog, so the click command has
        // to follow for the handler to enable the two lists.
        dlg.CheckDlgButton(1183, BST_CHECKED);
        Command(hDlg, 1183);
        EXPECT_TRUE(dlg.GetDlgItem(1243)->IsWindowEnabled());
        // List positions count from 0: positions 1 and 4 are saved as a step of 2 and a count of
        // 5.
        dlg.SendDlgItemMessage(1242, CB_SETCURSEL, 1, 0);
        dlg.SendDlgItemMessage(1243, CB_SETCURSEL, 4, 0);
        dlg.CheckRadioButton(1161, 1162, 1161);
        Command(hDlg, 1161);
        dlg.CheckDlgButton(1181, BST_CHECKED);
        Command(hDlg, 1181);
        PumpUntilIdle();
        SaveWindowPng(hDlg, "quicktrade/tradebar-setting-dlg");
        Command(hDlg, IDOK);
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(Stored("TradeBarSetting"), "1, 2, 3, 5, 10, 15, 20, 50, 1, 0, 1, 0, 1, 2, 5");

    CTradeBarSetting2 stock;
    stock.SetMultiOrder(1);
    CTradeBarSettingDlg2 dlg2;
    dlg2.SetSetting(&stock);
    Run(dlg2, [&](HWND hDlg) {
        for (int nID : { 1183, 1242, 1243 })
            EXPECT_FALSE(dlg2.GetDlgItem(nID)->IsWindowEnabled()) << nID;
        Command(hDlg, IDOK);
    });
    // Both records use the same entry, so this text replaces the one saved above. The multi order
    // set on the stock record is saved as 0.
    EXPECT_EQ(Stored("TradeBarSetting"), "1, 2, 3, 5, 10, 15, 20, 50, 0, 1, 0, 0, 0, 1, 1");

    // Cancel leaves the record and the registry.
    CTradeBarSetting3 newer;
    CTradeBarSettingDlg3 dlg3;
    dlg3.SetSetting(&newer);
    Run(dlg3, [&](HWND hDlg) {
        dlg3.SetDlgItemText(1121, "9");
        Command(hDlg, IDCANCEL);
    });
    EXPECT_EQ(Volumes(newer)[0], 1u);
    EXPECT_TRUE(Stored("TradeBarSettingNew").IsEmpty());
}
