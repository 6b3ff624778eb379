// The stores of the user's folder that are saved whole, as one table the
// tests of their saves share: each row saves a numbered state of its store
// (a large one takes a while to save) and reads the store back as text.
#pragma once

#include "outside/MuAlert/MuAlertConditions.h"
#include "outside/muStock/StockDataStore.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/TradePriceSetting.h"
#include "pages/AutoPlayMgr.h"
#include "pages/PageNumberTable.h"
#include "platform/core/PathMap.h"
#include "platform/kit/XTPPropExchangeEnumerator.h"
#include "platform/kit/XTPPropExchangeSection.h"
#include "platform/kit/XTPPropExchangeValues.h"
#include "platform/kit/XTPPropExchangeXMLNode.h"
#include "platform/test/TempFolder.h"
#include "trade/viewbase/ReportCsvExport.h"

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace userstores {

using CSaver = std::function<BOOL(int nState, bool bLarge)>;

// A store in its folder: a saver of its states, made once per writer, and
// the text of what the store reads as (empty when it does not read).
struct CUserStore {
    // Serves as folder name, as test name and as the key FindStore compares, so it must be unique
    // across both tables and hold only characters a gtest name takes.
    const char* pszName;
    // The kill test takes files other than this one, its ".name.lock" and "started" for a save's
    // temporary, so it must be exactly the name the saver writes.
    const char* pszFile;
    // The returned closure keeps one store object alive over many saves, as a running terminal
    // does. Each call must replace the whole state, or traces of the round before would mix into
    // the text read back.
    CSaver (*saver)(const std::string& folder);
    // Reads through an object of its own, so the text comes from the file and not from the saver's
    // memory. A state that was saved must never read as empty text, which the tests count as
    // unread.
    std::string (*read)(const std::string& folder);
};

// gtest finds this by argument lookup and prints the store's name in its messages instead of the
// struct's bytes.
inline void PrintTo(const CUserStore& store, std::ostream* pOut)
{
    *pOut << store.pszName;
}

// The format must hold exactly one int conversion, as the argument passes unchecked through
// Format: "S%d" with 3 gives "S3".
inline CString Numbered(const char* pszFormat, int n)
{
    CString strText;
    strText.Format(pszFormat, n);
    return strText;
}

// The state number stands in the first list's name alone; the large state adds 500 lists of 100
// symbols, 50,000 in all, to lengthen the save.
inline std::vector<CMUSymbolListMgr::CUserList> WatchLists(int nState, bool bLarge)
{
    std::vector<CMUSymbolListMgr::CUserList> lists {{"L1", Numbered("自選股 %d", nState), {"2330.TW", "2317.TW"}}};
    for (int nList = 0; bLarge && nList < 500; ++nList) {
        lists.push_back({Numbered("U%d", nList), Numbered("清單 %d", nList), {}});
        for (int nItem = 0; nItem < 100; ++nItem)
            lists.back().m_items.push_back(Numbered("%04d.TW", 1000 + nItem));
    }
    return lists;
}

// The manager is held by a shared pointer because std::function needs a closure it can copy; all
// copies then save through the same manager.
inline CSaver WatchListSaver(const std::string& folder)
{
    auto mgr = std::make_shared<CMUSymbolListMgr>();
    mgr->Init(folder.c_str(), 0, 0, FALSE, nullptr, 0, FALSE);
    return [mgr](int nState, bool bLarge) { return mgr->ReplaceUserLists(WatchLists(nState, bLarge)); };
}

inline std::string ReadWatchLists(const std::string& folder)
{
    CMUSymbolListMgr mgr;
    if (!mgr.Init(folder.c_str(), 0, 0, FALSE, nullptr, 0, FALSE))
        return "";
    std::string text;
    for (const CMUSymbolListMgr::CUserList& list : mgr.GetUserLists()) {
        // One line a list, so state 3 begins "L1=自選股 3:2330.TW,2317.TW,".
        text += std::string(list.m_strID.GetString()) + "=" + list.m_strName.GetString() + ":";
        for (const CString& item : list.m_items)
            text += std::string(item.GetString()) + ",";
        text += "\n";
    }
    return text;
}

// The symbol "S<state>" tells states of one size apart; the large one also differs in its
// SetBTWhere value and carries 50,000 more symbols.
inline CTradePriceSetting TradeSetting(int nState, bool bLarge)
{
    CTradePriceSetting setting;
    setting.SetBTWhere(bLarge ? 2 : 1);
    CStringArray symbols;
    symbols.Add("2330");
    symbols.Add(Numbered("S%d", nState));
    for (int n = 0; bLarge && n < 50000; ++n)
        symbols.Add(Numbered("%05d", n));
    setting.GetSafeSetting()->SetArNoProd(symbols);
    return setting;
}

inline CSaver TradeSettingSaver(const std::string& folder)
{
    auto mgr = std::make_shared<CDealMgr>();
    mgr->LoadSetting(ZulWindowsPath(folder));
    return [mgr](int nState, bool bLarge) { return mgr->SaveTradeSetting(TradeSetting(nState, bLarge)); };
}

inline std::string ReadTradeSetting(const std::string& folder)
{
    CDealMgr mgr;
    if (!mgr.LoadSetting(ZulWindowsPath(folder)))
        return "";
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TradeSetting");
    // Writing the loaded setting into a fresh document turns it into text, so the comparison
    // covers whatever Write puts out and not a few chosen fields.
    mgr.GetTradeSetting()->Write(root);
    std::ostringstream text;
    doc.save(text);
    return text.str();
}

inline CSaver PageNumberSaver(const std::string& folder)
{
    auto table = std::make_shared<CPageNumberTable>();
    table->SetFolderAndLoad(folder.c_str());
    return [table](int nState, bool bLarge) {
        // Without this, a small save after a large one would still carry entries 501 to 999 and
        // match neither state.
        table->ClearUserPages();
        table->SetEntry(500, Numbered("C:\\Pages\\Board%d.mup", nState));
        // 499 entries with 2,000 letters of padding each make the large file about a megabyte.
        for (int n = 501; bLarge && n < 1000; ++n)
            table->SetEntry(n, "C:\\Pages\\" + CString(std::string(2000, 'p').c_str()) + Numbered("%d.mup", n));
        return table->Save();
    };
}

inline std::string ReadPageNumbers(const std::string& folder)
{
    CPageNumberTable table;
    if (!table.SetFolderAndLoad(folder.c_str()))
        return "";
    std::string text;
    // The same range the saver fills, 500 to 999; numbers without an entry are skipped, so the
    // small state reads as one line.
    for (int n = 500; n < 1000; ++n) {
        CString strUrl;
        CString strName;
        if (table.HasEntry(n) && table.GetEntry(n, strUrl, strName))
            text += std::to_string(n) + "=" + strUrl.GetString() + "\n";
    }
    return text;
}

inline CSaver AutoPlaySaver(const std::string& folder)
{
    auto mgr = std::make_shared<AutoPlayMgr>();
    return [mgr, folder](int nState, bool bLarge) {
        // The manager lives on between saves, so the lists of the round before must go first.
        mgr->RemoveAll();
        for (int nList = 0; nList < (bLarge ? 200 : 1); ++nList) {
            auto* pList = new CAutoPlayList;
            pList->SetName(Numbered("輪播 %d", nList));
            // The state is kept in the ID: list 0 of state 3 gets "ID-0-3", while names and items
            // are the same in every state.
            pList->SetID(Numbered("ID-%d", nList) + Numbered("-%d", nState));
            // The small state is one list of two items, the large one 200 lists of 200, or 40,000
            // items.
            for (int nItem = 0; nItem < (bLarge ? 200 : 2); ++nItem)
                pList->AddItem(Numbered("P%d", nItem), Numbered("C:\\Pages\\Page%d.mup", nItem), 5 + nItem);
            mgr->AddList(pList);
        }
        return mgr->Save(folder.c_str());
    };
}

inline std::string ReadAutoPlay(const std::string& folder)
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

// Saver and reader both walk this many keys; a smaller count in the reader would leave notes out
// of the compared text.
const int kStockSymbols = 20000;

inline CSaver StockDataSaver(const std::string& folder)
{
    // A static call, so the folder is set for the class and not for one object; here and in the
    // reader it comes before the store is made.
    CStockDataStore::SetFolder(folder.c_str());
    auto store = std::make_shared<CStockDataStore>("StockData.xml", "StockData", "Symbol");
    return [store](int nState, bool bLarge) {
        // The loop runs for the small state too, since it has to remove the notes a large save
        // left in the living store.
        for (int n = 0; n < kStockSymbols; ++n) {
            const CString strKey = Numbered("%05d.TW", n);
            store->RemoveStrings(strKey, "Note");
            if (bLarge)
                store->AddString(strKey, "Note", "a note the user keeps beside the symbol");
        }
        // State 0 is stored as 1. The key is none of the loop's, whose five digits give
        // "02330.TW", so removing notes does not touch it.
        store->SetInt("2330.TW", "Color", nState + 1);
        return store->Save();
    };
}

inline std::string ReadStockData(const std::string& folder)
{
    CStockDataStore::SetFolder(folder.c_str());
    CStockDataStore store("StockData.xml", "StockData", "Symbol");
    int nColor = 0;
    // Every state sets this value, so its absence means that the store did not read.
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

inline CSaver PriceAlertSaver(const std::string& folder)
{
    // The folder is captured by copy, as the closure outlives the call that made it. No store
    // object is kept: each save builds its conditions anew.
    return [folder](int nState, bool bLarge) {
        std::vector<CMuAlertCondition> conditions(bLarge ? 4000 : 3);
        for (size_t i = 0; i < conditions.size(); ++i) {
            // Formatted directly because the index is a size_t, which needs %zu, while Numbered
            // takes an int. Symbols run from "1000.TW" to "4999.TW" at most.
            conditions[i].strSymbol.Format("%04zu.TW", 1000 + i);
            conditions[i].dPrice = nState + 1;
        }
        return SaveAlertConditions(ZulWindowsPath(folder), conditions);
    };
}

inline std::string ReadPriceAlerts(const std::string& folder)
{
    std::vector<CMuAlertCondition> conditions;
    // An empty list counts as unread, since even the small state saves three conditions.
    if (!LoadAlertConditions(ZulWindowsPath(folder), conditions) || conditions.empty())
        return "";
    std::string text;
    for (const CMuAlertCondition& condition : conditions)
        text += std::string(FormatAlertCondition(condition).GetString()) + (condition.bFired ? " fired\n" : "\n");
    return text;
}

// The baskets and the option strategies' order files.
inline CSaver BasketSaver(const std::string& folder)
{
    return [folder](int nState, bool bLarge) {
        // FALSE makes this exchange a saving one; the reader passes TRUE and then goes through the
        // same section and field names, which must agree on both sides.
        CXTPPropExchangeXMLNode px(FALSE, pugi::xml_node(), "QvxOrdersFile");
        if (!px.OnBeforeExchange())
            return FALSE;
        CXTPPropExchangeSection orders(&px, "Orders");
        CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator("Order"));
        const int nOrders = bLarge ? 100000 : 3;
        // A save has no orders to count yet, so the number wanted is passed in; the reader asks
        // for the position without one.
        POSITION pos = pEnum->GetPosition(static_cast<DWORD>(nOrders));
        for (int i = 0; i < nOrders && pos != NULL; ++i) {
            CXTPPropExchangeSection item(pEnum->GetNext(pos));
            CString strSymbol = Numbered("%04d.TW", 1000 + i);
            PX_String(item, "Symbol", strSymbol);
            // The PX_ calls take variables, not values, because the same calls fill them on
            // loading; state 0 is stored as quantity 1.
            int nQuantity = nState + 1;
            PX_Int(item, "Quantity", nQuantity);
        }
        return px.SaveToFile((folder + "/basket.xml").c_str(), TRUE);
    };
}

inline std::string ReadBasket(const std::string& folder)
{
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), "QvxOrdersFile");
    // The file must be loaded before OnBeforeExchange, which prepares the exchange the sections
    // below are opened on.
    if (!px.LoadFromFile((folder + "/basket.xml").c_str()) || !px.OnBeforeExchange())
        return "";
    CXTPPropExchangeSection orders(&px, "Orders");
    CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator("Order"));
    std::string text;
    // The loop header has no step because GetNext moves pos on, to NULL after the last order.
    // State 3 gives lines such as "1000.TW=4".
    for (POSITION pos = pEnum->GetPosition(); pos != NULL;) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        CString strSymbol;
        int nQuantity = 0;
        PX_String(item, "Symbol", strSymbol);
        PX_Int(item, "Quantity", nQuantity);
        text += std::string(strSymbol.GetString()) + "=" + std::to_string(nQuantity) + "\n";
    }
    return text;
}

// A report the user exports as CSV, over the export of a moment before.
inline CSaver CsvExportSaver(const std::string& folder)
{
    return [folder](int nState, bool bLarge) {
        // The first row carries the state; the large state's 100,000 further rows are the same
        // whatever the number.
        CString strText = Numbered("帳號,%d\r\n", nState);
        for (int nRow = 0; bLarge && nRow < 100000; ++nRow)
            strText += Numbered("%d,2330,買進,1000\r\n", nRow);
        return WriteCsvFile(ZulWindowsPath(folder + "/report.csv"), strText);
    };
}

inline std::string ReadCsvExport(const std::string& folder)
{
    // The file's text is returned as it stands, with no parser to reject it, so a state is
    // recognised only by comparing the whole text.
    return zultest::ReadAll(folder + "/report.csv");
}

// A row added here runs in both the kill test and the two-writers test; rows of the table below
// run in the two-writers test alone.
inline const CUserStore kStores[] = {
    {"WatchLists", MU_SYMBOLLIST_FILE, WatchListSaver, ReadWatchLists},
    {"TradeSetting", "TradeSetting.xml", TradeSettingSaver, ReadTradeSetting},
    {"PageNumbers", "PageNo.xml", PageNumberSaver, ReadPageNumbers},
    {"AutoPlayLists", "AutoPlayList.xml", AutoPlaySaver, ReadAutoPlay},
    {"StockData", "StockData.xml", StockDataSaver, ReadStockData},
};

// The files of the other folders a user chooses, killed in their saves by
// the tests beside their readers.
inline const CUserStore kChosenFileStores[] = {
    {"PriceAlerts", "AlertList.xml", PriceAlertSaver, ReadPriceAlerts},
    {"Baskets", "basket.xml", BasketSaver, ReadBasket},
    {"CsvExports", "report.csv", CsvExportSaver, ReadCsvExport},
};

// The store of that name; the children of the tests find theirs by it.
inline const CUserStore* FindStore(const std::string& name)
{
    // Both tables are searched, so a child process can be given a store of either. The pointer
    // returned points into the table and stays valid for the whole run.
    const std::span<const CUserStore> tables[] = {kStores, kChosenFileStores};
    for (std::span<const CUserStore> table : tables)
        for (const CUserStore& store : table)
            if (name == store.pszName)
                return &store;
    // An unknown name gives null, on which the child processes exit with 1.
    return nullptr;
}

// Each store is saved in a folder named after it.
inline std::string StoreFolder(const zultest::CTempFolder& folder, const CUserStore& store)
{
    // A child gets only the path and takes the store's name from its last part: a folder ending in
    // "/StockData" leads FindStore to that row.
    const std::string path = folder.File(store.pszName);
    std::filesystem::create_directory(path);
    return path;
}

} // namespace userstores
