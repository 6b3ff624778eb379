// The small XML files of the user's folder that a user edits or copies from
// someone else: price alerts and the folders they are watched in, the page
// numbers, the auto-play lists and the stock data store. Each reads or is
// refused, and what it read saves and reads back the same. The symbol lists
// (the watch lists) and the trade settings too.
#include "outside/MuAlert/MuAlertConditions.h"
#include "outside/MuAlert/MuPriceAlertWatch.h"
#include "outside/muStock/StockDataStore.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTrade/TradePriceSetting.h"
#include "pages/AutoPlayMgr.h"
#include "pages/PageNumberTable.h"
#include "platform/test/TempFolder.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Ends the process with abort, which libFuzzer reports as a crash and for which it keeps the
// input. Hence the message names just the check that failed.
[[noreturn]] void Fail(const char* pszWhat)
{
    std::fprintf(stderr, "fuzz: %s\n", pszWhat);
    std::abort();
}

// Made on the first call and kept for the process, so files stay from one input to the next; the
// fuzz entry rewrites its six names each time.
const zultest::CTempFolder& Folder()
{
    static zultest::CTempFolder s_folder;
    return s_folder;
}

void Write(const char* pszName, const std::string& text)
{
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before a loader opens it. Truncating drops a longer text left by the previous input.
    std::ofstream(Folder().File(pszName), std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The conditions in list order as one text, for comparing two loads. A fired one ends in "!", so a
// flag lost in saving shows as a difference.
std::string Listed(const std::vector<CMuAlertCondition>& conditions)
{
    std::string text;
    for (const CMuAlertCondition& condition : conditions)
        text += std::string(FormatAlertCondition(condition).GetString()) + (condition.bFired ? "!\n" : "\n");
    return text;
}

void CheckAlerts(const CString& strFolder)
{
    std::vector<CMuAlertCondition> first;
    if (!LoadAlertConditions(strFolder, first))
        return;
    if (!SaveAlertConditions(strFolder, first))
        Fail("price alerts that loaded do not save");
    std::vector<CMuAlertCondition> second;
    if (!LoadAlertConditions(strFolder, second) || Listed(first) != Listed(second))
        Fail("saved price alerts read back otherwise");
    // Reached once the alerts have loaded, saved and reloaded. No result is looked at: the calls
    // just have to return on whatever the files hold.
    CMuPriceAlertWatch watch;
    watch.WatchSavedFolders(strFolder);
    watch.GetPendingSymbols();
}

// One line for each user number below 1000 that has an entry, as number=URL. The name is fetched
// because GetEntry gives both, but it takes no part in the comparison.
std::string Numbers(const CPageNumberTable& table)
{
    std::string text;
    for (int n = 0; n < 1000; ++n) {
        CString strUrl;
        CString strName;
        if (CPageNumberTable::IsUserNumber(n) && table.HasEntry(n) && table.GetEntry(n, strUrl, strName))
            text += std::to_string(n) + "=" + strUrl.GetString() + "\n";
    }
    return text;
}

void CheckPageNumbers(const CString& strFolder)
{
    CPageNumberTable first;
    if (!first.SetFolderAndLoad(strFolder))
        return;
    if (!first.Save())
        Fail("page numbers that loaded do not save");
    CPageNumberTable second;
    if (!second.SetFolderAndLoad(strFolder) || Numbers(first) != Numbers(second))
        Fail("saved page numbers read back otherwise");
}

// Saves and returns the bytes of the file written. The file is read from Folder(), so strFolder
// must be that same folder.
std::string Saved(const AutoPlayMgr& lists, const CString& strFolder)
{
    if (!lists.Save(strFolder))
        Fail("auto-play lists that loaded do not save");
    std::ifstream in(Folder().File("AutoPlayList.xml"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CheckAutoPlay(const CString& strFolder)
{
    AutoPlayMgr first;
    if (!first.Load(strFolder))
        return;
    const std::string text = Saved(first, strFolder);
    AutoPlayMgr second;
    // The order matters: second must load what first saved before Saved overwrites the same file.
    if (!second.Load(strFolder) || Saved(second, strFolder) != text)
        Fail("saved auto-play lists read back otherwise");
}

void CheckStockData()
{
    CStockDataStore::SetFolder(Folder().Path().c_str());
    CStockDataStore store("StockData.xml", "StockData", "Symbol");
    int nValue = 0;
    CString strValue;
    store.GetInt("2330.TW", "Color", nValue);
    store.GetString("2330.TW", "Note", 0, strValue);
    store.GetArrayInt("2330.TW", "Lines", 0, nValue);
    store.GetStringCount("", "");
    // Unlike the other checks, this one has no early return for a refused file: whatever the input
    // was, a value must be settable and the store must save.
    if (!store.SetInt("2330.TW", "Color", 1) || !store.Save())
        Fail("the stock data store does not save");
    CStockDataStore::SetFolder(Folder().Path().c_str());
    CStockDataStore again("StockData.xml", "StockData", "Symbol");
    // The return value is tested too, since nValue could still be 1 from the reads above.
    if (!again.GetInt("2330.TW", "Color", nValue) || nValue != 1)
        Fail("the saved stock data store reads back otherwise");
}

void CheckSymbolLists(const CString& strFolder)
{
    CMUSymbolListMgr first;
    if (!first.Init(strFolder, 0, 0, FALSE, nullptr, 0, FALSE))
        return;
    if (!first.SaveSymbolList())
        Fail("symbol lists that loaded do not save");
    CMUSymbolListMgr second;
    // Both managers are initialised with the same arguments, so a difference in the user lists
    // comes from the save and reload.
    if (!second.Init(strFolder, 0, 0, FALSE, nullptr, 0, FALSE) || second.GetUserLists() != first.GetUserLists())
        Fail("saved symbol lists read back otherwise");
}

std::string Written(const CTradePriceSetting& setting)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TradeSetting");
    setting.Write(root);
    std::ostringstream text;
    doc.save(text);
    return text.str();
}

// Works on the text in memory, with no file. The first written form is the reference, not the
// input, which may be laid out differently or hold things Read passes over.
void CheckTradeSetting(const std::string& text)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size()) || !doc.child("TradeSetting"))
        return;
    CTradePriceSetting first;
    first.Read(doc.child("TradeSetting"));
    const std::string saved = Written(first);
    pugi::xml_document again;
    again.load_string(saved.c_str());
    CTradePriceSetting second;
    second.Read(again.child("TradeSetting"));
    if (Written(second) != saved)
        Fail("saved trade settings read back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CString strFolder(Folder().Path().c_str());
    // All six names get the same bytes, so one input is tried on each loader. They are written
    // before the checks because the checks save over them.
    for (const char* pszName : {"AlertList.xml", "AlertFolders.xml", "PageNo.xml", "AutoPlayList.xml", "StockData.xml", "SymbolList.xml"})
        Write(pszName, text);
    CheckAlerts(strFolder);
    CheckPageNumbers(strFolder);
    CheckAutoPlay(strFolder);
    CheckStockData();
    CheckSymbolLists(strFolder);
    CheckTradeSetting(text);
    return 0;
}
