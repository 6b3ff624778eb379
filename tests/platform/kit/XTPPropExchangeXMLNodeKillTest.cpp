#include "platform/kit.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/KilledSaves.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A basket file of that many orders: the long one takes a while to save.
const int kShort = 3;
const int kLong = 200000;

BOOL SaveOrders(const std::string& path, int nOrders)
{
    CXTPPropExchangeXMLNode px(FALSE, pugi::xml_node(), "QvxOrdersFile");
    if (!px.OnBeforeExchange())
        return FALSE;
    CXTPPropExchangeSection orders(&px, "Orders");
    CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator("Order"));
    POSITION pos = pEnum->GetPosition(static_cast<DWORD>(nOrders));
    for (int i = 0; i < nOrders && pos != NULL; ++i) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        CString strSymbol;
        strSymbol.Format("%04d.TW", 1000 + i);
        PX_String(item, "Symbol", strSymbol);
    }
    return px.SaveToFile(path.c_str(), TRUE);
}

// The number of orders the file reads with; -1 when it does not read.
int ReadOrders(const std::string& path)
{
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), "QvxOrdersFile");
    if (!px.LoadFromFile(path.c_str()) || !px.OnBeforeExchange())
        return -1;
    CXTPPropExchangeSection orders(&px, "Orders");
    CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator("Order"));
    int nOrders = 0;
    for (POSITION pos = pEnum->GetPosition(); pos != NULL; ++nOrders)
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
    return nOrders;
}

} // namespace

ZUL_TEST_CHILD(SaveOrdersFileForever)
{
    const std::string path = args.at(0) + "/basket.xml";
    for (int nRound = 0;; ++nRound) {
        SaveOrders(path, nRound % 2 != 0 ? kLong : kShort);
        if (nRound == 0)
            std::ofstream(args.at(0) + "/started") << "1";
    }
}

// The baskets and the option strategies' order files are saved over the file
// they were opened from: a kill in a save leaves the old or the new file.
TEST(XTPPropExchangeXMLNodeKill, AKilledSaveLeavesTheOldOrTheNewFile)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("basket.xml");
    ASSERT_TRUE(SaveOrders(path, kShort));
    // Killed while the file is being written: a temporary beside it, or the
    // file itself emptied to be written again.
    const auto inSave = [&] {
        std::error_code error;
        if (std::filesystem::file_size(path, error) == 0)
            return true;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), error))
            if (entry.path().filename() != "basket.xml" && entry.path().filename() != "started")
                return true;
        return false;
    };
    const zultest::CKilledSaves killed = zultest::KillDuringSaves("SaveOrdersFileForever", folder.Path(), 20, 3000000,
        inSave, [&] {
            const int nOrders = ReadOrders(path);
            return nOrders == kShort || nOrders == kLong;
        },
        {"basket.xml"});
    EXPECT_EQ(killed.nKills, 20);
    EXPECT_GT(killed.nInSave, 0);
    EXPECT_EQ(killed.nTorn, 0);
    EXPECT_EQ(killed.nStray, 0);
}
