// The stores of the user's folder that are saved whole, killed with -9 in the
// middle of their saves: each reads afterwards as its old or its new value.
#include "outside/muStock/StockDataStore.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/TradePriceSetting.h"
#include "pages/AutoPlayMgr.h"
#include "pages/PageNumberTable.h"
#include "platform/core/PathMap.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/KilledSaves.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using CSaver = std::function<BOOL(bool bLarge)>;

// A store in its folder: a saver of its two states (the large one takes a
// while to save), and the text of what the store reads as.
struct CUserStore {
    const char* pszName;
    const char* pszFile;
    CSaver (*saver)(const std::string& folder);
    std::string (*read)(const std::string& folder);
};

void PrintTo(const CUserStore& store, std::ostream* pOut)
{
    *pOut << store.pszName;
}

CString Numbered(const char* pszFormat, int n)
{
    CString strText;
    strText.Format(pszFormat, n);
    return strText;
}

std::vector<CMUSymbolListMgr::CUserList> WatchLists(bool bLarge)
{
    std::vector<CMUSymbolListMgr::CUserList> lists {{"L1", "自選股", {"2330.TW", "2317.TW"}}};
    for (int nList = 0; bLarge && nList < 500; ++nList) {
        lists.push_back({Numbered("U%d", nList), Numbered("清單 %d", nList), {}});
        for (int nItem = 0; nItem < 100; ++nItem)
            lists.back().m_items.push_back(Numbered("%04d.TW", 1000 + nItem));
    }
    return lists;
}

CSaver WatchListSaver(const std::string& folder)
{
    auto mgr = std::make_shared<CMUSymbolListMgr>();
    mgr->Init(folder.c_str(), 0, 0, FALSE, nullptr, 0, FALSE);
    return [mgr](bool bLarge) { return mgr->ReplaceUserLists(WatchLists(bLarge)); };
}

std::string ReadWatchLists(const std::string& folder)
{
    CMUSymbolListMgr mgr;
    if (!mgr.Init(folder.c_str(), 0, 0, FALSE, nullptr, 0, FALSE))
        return "";
    std::string text;
    for (const CMUSymbolListMgr::CUserList& list : mgr.GetUserLists()) {
        text += std::string(list.m_strID.GetString()) + "=" + list.m_strName.GetString() + ":";
        for (const CString& item : list.m_items)
            text += std::string(item.GetString()) + ",";
        text += "\n";
    }
    return text;
}

CTradePriceSetting TradeSetting(bool bLarge)
{
    CTradePriceSetting setting;
    setting.SetBTWhere(bLarge ? 2 : 1);
    CStringArray symbols;
    symbols.Add("2330");
    for (int n = 0; bLarge && n < 50000; ++n)
        symbols.Add(Numbered("%05d", n));
    setting.GetSafeSetting()->SetArNoProd(symbols);
    return setting;
}

CSaver TradeSettingSaver(const std::string& folder)
{
    auto mgr = std::make_shared<CDealMgr>();
    mgr->LoadSetting(ZulWindowsPath(folder));
    return [mgr](bool bLarge) { return mgr->SaveTradeSetting(TradeSetting(bLarge)); };
}

std::string ReadTradeSetting(const std::string& folder)
{
    CDealMgr mgr;
    if (!mgr.LoadSetting(ZulWindowsPath(folder)))
        return "";
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TradeSetting");
    mgr.GetTradeSetting()->Write(root);
    std::ostringstream text;
    doc.save(text);
    return text.str();
}

CSaver PageNumberSaver(const std::string& folder)
{
    auto table = std::make_shared<CPageNumberTable>();
    table->SetFolderAndLoad(folder.c_str());
    return [table](bool bLarge) {
        table->ClearUserPages();
        table->SetEntry(500, "C:\\Pages\\Board.mup");
        for (int n = 501; bLarge && n < 1000; ++n)
            table->SetEntry(n, "C:\\Pages\\" + CString(std::string(2000, 'p').c_str()) + Numbered("%d.mup", n));
        return table->Save();
    };
}

std::string ReadPageNumbers(const std::string& folder)
{
    CPageNumberTable table;
    if (!table.SetFolderAndLoad(folder.c_str()))
        return "";
    std::string text;
    for (int n = 500; n < 1000; ++n) {
        CString strUrl;
        CString strName;
        if (table.HasEntry(n) && table.GetEntry(n, strUrl, strName))
            text += std::to_string(n) + "=" + strUrl.GetString() + "\n";
    }
    return text;
}

CSaver AutoPlaySaver(const std::string& folder)
{
    auto mgr = std::make_shared<AutoPlayMgr>();
    return [mgr, folder](bool bLarge) {
        mgr->RemoveAll();
        for (int nList = 0; nList < (bLarge ? 200 : 1); ++nList) {
            auto* pList = new CAutoPlayList;
            pList->SetName(Numbered("輪播 %d", nList));
            pList->SetID(Numbered("ID-%d", nList));
            for (int nItem = 0; nItem < (bLarge ? 200 : 2); ++nItem)
                pList->AddItem(Numbered("P%d", nItem), Numbered("C:\\Pages\\Page%d.mup", nItem), 5 + nItem);
            mgr->AddList(pList);
        }
        return mgr->Save(folder.c_str());
    };
}

std::string ReadAutoPlay(const std::string& folder)
{
    AutoPlayMgr mgr;
    if (!mgr.Load(folder.c_str()))
        return "";
    CString strText;
    CAutoPlayList* pList = nullptr;
    for (int n = 0; n < mgr.GetCount(); ++n)
        if (mgr.GetList(n, &pList))
            pList->WriteXml(strText);
    return strText.GetString();
}

const int kStockSymbols = 20000;

CSaver StockDataSaver(const std::string& folder)
{
    CStockDataStore::SetFolder(folder.c_str());
    auto store = std::make_shared<CStockDataStore>("StockData.xml", "StockData", "Symbol");
    return [store](bool bLarge) {
        for (int n = 0; n < kStockSymbols; ++n) {
            const CString strKey = Numbered("%05d.TW", n);
            store->RemoveStrings(strKey, "Note");
            if (bLarge)
                store->AddString(strKey, "Note", "a note the user keeps beside the symbol");
        }
        store->SetInt("2330.TW", "Color", bLarge ? 2 : 1);
        return store->Save();
    };
}

std::string ReadStockData(const std::string& folder)
{
    CStockDataStore::SetFolder(folder.c_str());
    CStockDataStore store("StockData.xml", "StockData", "Symbol");
    int nColor = 0;
    if (!store.GetInt("2330.TW", "Color", nColor))
        return "";
    std::string text = std::to_string(nColor) + "\n";
    for (int n = 0; n < kStockSymbols; ++n) {
        CString strNote;
        if (store.GetString(Numbered("%05d.TW", n), "Note", 0, strNote))
            text += std::string(strNote.GetString()) + "\n";
    }
    return text;
}

const CUserStore kStores[] = {
    {"WatchLists", MU_SYMBOLLIST_FILE, WatchListSaver, ReadWatchLists},
    {"TradeSetting", "TradeSetting.xml", TradeSettingSaver, ReadTradeSetting},
    {"PageNumbers", "PageNo.xml", PageNumberSaver, ReadPageNumbers},
    {"AutoPlayLists", "AutoPlayList.xml", AutoPlaySaver, ReadAutoPlay},
    {"StockData", "StockData.xml", StockDataSaver, ReadStockData},
};

// Each store is saved in a folder named after it, by which the child finds it.
std::string StoreFolder(const zultest::CTempFolder& folder, const CUserStore& store)
{
    const std::string path = folder.File(store.pszName);
    std::filesystem::create_directory(path);
    return path;
}

} // namespace

ZUL_TEST_CHILD(SaveUserStoreForever)
{
    const std::string& folder = args.at(0);
    const std::string name = std::filesystem::path(folder).filename().string();
    for (const CUserStore& store : kStores) {
        if (name != store.pszName)
            continue;
        const CSaver save = store.saver(folder);
        for (int nRound = 0;; ++nRound) {
            save(nRound % 2 != 0);
            if (nRound == 0)
                std::ofstream(folder + "/started") << "1";
        }
    }
    return 1;
}

class UserFolderStoresKill : public testing::TestWithParam<CUserStore> {};

TEST_P(UserFolderStoresKill, AKilledSaveLeavesTheOldOrTheNewValue)
{
    const CUserStore& store = GetParam();
    zultest::CTempFolder folder;
    std::string states[2];
    for (bool bLarge : {false, true}) {
        zultest::CTempFolder scratch;
        const std::string path = StoreFolder(scratch, store);
        ASSERT_TRUE(store.saver(path)(bLarge));
        states[bLarge] = store.read(path);
    }
    ASSERT_FALSE(states[0].empty());
    ASSERT_NE(states[0], states[1]);

    const std::string path = StoreFolder(folder, store);
    // Killed while the save's temporary lies beside the store's file.
    const auto inSave = [&] {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path, error))
            if (entry.path().filename() != store.pszFile && entry.path().filename() != "started")
                return true;
        return false;
    };
    const zultest::CKilledSaves killed = zultest::KillDuringSaves("SaveUserStoreForever", path, 20, 3000000, inSave,
        [&] {
            const std::string read = store.read(path);
            return read == states[0] || read == states[1];
        },
        {store.pszFile});
    EXPECT_EQ(killed.nKills, 20);
    EXPECT_GT(killed.nInSave, 0);
    EXPECT_EQ(killed.nTorn, 0);
    EXPECT_EQ(killed.nStray, 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, UserFolderStoresKill, testing::ValuesIn(kStores),
    [](const testing::TestParamInfo<CUserStore>& info) { return std::string(info.param.pszName); });
