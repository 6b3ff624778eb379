// The time-and-sales pane where a user meets it: the shipped 走勢 page of the
// started program, its trade service switched to offer trade alerts.
#include "tests/app/StartedProgram.h"
#include "base/AppContext.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "base/TextUtil.h"
#include "frame/HostApp.h"
#include "frame/SourceKindHelper.h"
#include "outside/ZNProxy/ZNAlertTS.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/DealMgr.h"
#include "panes/index/TickAlertListWnd.h"
#include "panes/index/TickMarqueeItem.h"
#include "panes/index/TickMarqueeWnd.h"
#include "panes/quote/SymbolAlertListWnd.h"
#include "panes/tick/AlertTSBoard.h"
#include "panes/tick/RUVColumnButton.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"
#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPControl.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kSymbolQuote[] = "page://[ZUL.RCFILE]\\SymbolQuote";
// The tests compare this text with what the service received, so its order and commas matter.
const char kTwoSymbols[] = "2330.TW,2317.TW";
// The smallest int, which the pane returns for a column or quote field it does not have.
const int kNoValue = static_cast<int>(0x80000000);

// Starts the whole program for each test and finds the pane on its page. Open must come first,
// since it sets m_pPane, which Apply and the tests use without a check of their own.
class RUVPaneWndTest : public CStartedProgram {
protected:
    // The shipped trade services, the first with the trade-alert switch as given.
    void WriteServices(bool bAlerts)
    {
        std::ifstream shipped(ZulShareFolder() + "/Config/TradeService.ini");
        std::stringstream text;
        text << shipped.rdbuf();
        std::string ini = text.str();
        // Puts the switch in front of whatever the first ExtraConfig already holds, so
        // "ExtraConfig=X" becomes "ExtraConfig=AlertTS:1;X". The 12 is the length of the key with
        // its equals sign. The key has to be in the shipped file, because replace throws when find
        // comes back empty-handed.
        if (bAlerts)
            ini.replace(ini.find("ExtraConfig="), 12, "ExtraConfig=AlertTS:1;");
        std::filesystem::create_directories(ZulWritableRoot() + "/Config");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program starts.
        std::ofstream(ZulWritableRoot() + "/Config/TradeService.ini") << ini;
    }

    RUVPaneWnd* Open(bool bAlerts = true)
    {
        // Has to run before Start so that the program finds the switch when it reads its trade
        // services.
        WriteServices(bAlerts);
        // Returns null after recording the failure, which is why callers assert on the result
        // before they go on.
        if (!Start([this] { return IsHomeShown(); })) {
            ADD_FAILURE() << "not started: " << ActiveTitle();
            return nullptr;
        }
        // The alert switch belongs to a trade service, so one has to be active; the first is
        // chosen when the program has none.
        if (DealMgr()->GetActServiceTSID().IsEmpty())
            DealMgr()->SetActService(0);
        MainFrame()->OpenPage(kSymbolQuote, 0);
        PumpUntilIdle();
        m_pPane = PaneOfMode<RUVPaneWnd>(5);
        return m_pPane;
    }

    // The pane's settings changed as a settings sheet hands them over.
    void Apply(int nUIType, int nType, int nFilterProd, const char* pszList = kTwoSymbols)
    {
        // Begins with the pane's present settings, so whatever is not set here, such as the column
        // count, carries over from one Apply to the next.
        RUVModeData settings;
        settings.CopyFrom(m_pPane->GetTSModeData());
        settings.SetUIType(nUIType).SetType(nType).SetFilterProd(nFilterProd);
        CListID id;
        id.SetData(5, pszList, 0);
        settings.SetListID(id);
        m_pPane->ApplyModeData(&settings);
        PumpUntilIdle();
    }

    static std::vector<std::string> Subscribed() { return ZNSimGetAlertTSTexts(); }

    RUVPaneWnd* m_pPane = nullptr;
};

// Each settings change makes the view its kinds name, with the list's
// holder where a board or marquee needs it, and subscribes that list once.
TEST_F(RUVPaneWndTest, RebuildMakesTheNamedViewAndSubscribesItsList)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(RUVPaneWnd::IsAlertServiceSupported());
    // UI type 1 gives the table whatever the type says. With the other UI types, type 1 gives the
    // board and types 2 and 3 the marquee. The product filter makes the table hold a list too, but
    // the table still subscribes nothing.
    const struct {
        int nUIType, nType, nFilterProd;
        RUVPaneWnd::ViewKind kind;
        bool bHolder;
        bool bSubscribed;
    } kCases[] = {
        {0, 1, 0, RUVPaneWnd::VIEW_ALERT_BOARD, true, true},
        {0, 2, 0, RUVPaneWnd::VIEW_MARQUEE, true, true},
        {2, 3, 1, RUVPaneWnd::VIEW_MARQUEE, true, true},
        {1, 1, 0, RUVPaneWnd::VIEW_TABLE, false, false},
        {1, 2, 1, RUVPaneWnd::VIEW_TABLE, true, false},
        {0, 1, 1, RUVPaneWnd::VIEW_ALERT_BOARD, true, true},
    };
    // The cases run on one pane without reopening it, so each also checks that the view before it
    // was taken down.
    for (const auto& c : kCases) {
        Apply(c.nUIType, c.nType, c.nFilterProd);
        const std::string where = std::to_string(c.nUIType) + "/" + std::to_string(c.nType) + "/"
            + std::to_string(c.nFilterProd);
        EXPECT_EQ(m_pPane->GetViewKind(), c.kind) << where;
        ASSERT_EQ(m_pPane->GetListHolder() != nullptr, c.bHolder) << where;
        EXPECT_EQ(m_pPane->IsAlertSubscribed() != FALSE, c.bSubscribed) << where;
        // Comparing the whole vector also catches a subscription left over from the case before,
        // which would show up as a second entry.
        const std::vector<std::string> texts = Subscribed();
        if (c.bSubscribed)
            EXPECT_EQ(texts, std::vector<std::string>{kTwoSymbols}) << where;
        else
            EXPECT_TRUE(texts.empty()) << where;
    }
    Apply(0, 1, 0, "");
    EXPECT_TRUE(m_pPane->IsAlertSubscribed()) << "an empty list subscribes with an empty text";
    // One empty text is a subscription to an empty list, which differs from no subscription, where
    // the vector itself is empty.
    EXPECT_EQ(Subscribed(), std::vector<std::string>{""});
    // Hiding drops the subscription, showing puts it back, closing drops it.
    m_pPane->SetPaneActive(FALSE);
    EXPECT_TRUE(Subscribed().empty());
    m_pPane->SetPaneActive(TRUE);
    // Activating a pane that is already active must not subscribe a second time.
    m_pPane->SetPaneActive(TRUE);
    EXPECT_EQ(Subscribed().size(), 1u);
    // The pane goes with its frame, so from here on only the service's side is looked at and
    // m_pPane is left alone.
    GetAppContext()->GetFrameMgr()->CloseAll();
    PumpUntilIdle();
    EXPECT_TRUE(Subscribed().empty());
}

// Without the service's trade-alert bit the pane shows the table and keeps
// that choice in its settings.
TEST_F(RUVPaneWndTest, WithoutTheAlertServiceThePaneShowsTheTable)
{
    ASSERT_NE(Open(false), nullptr);
    EXPECT_FALSE(RUVPaneWnd::IsAlertServiceSupported());
    Apply(0, 1, 0);
    EXPECT_EQ(m_pPane->GetViewKind(), RUVPaneWnd::VIEW_TABLE);
    // Apply asked for UI type 0; the pane has written the table's 1 back into its own settings.
    EXPECT_EQ(m_pPane->GetTSModeData()->GetUIType(), 1);
    EXPECT_TRUE(Subscribed().empty());
}

// Kinds 2, 35 and 36 gather an exchange's changed symbols and reset the
// list only when one of its symbols is among them; kind 1 always resets.
TEST_F(RUVPaneWndTest, ExchangeChangesResetOnlyAListTheyTouch)
{
    ASSERT_NE(Open(), nullptr);
    Apply(0, 1, 0);
    ASSERT_EQ(m_pPane->GetViewKind(), RUVPaneWnd::VIEW_ALERT_BOARD);
    // Builds the raw record the pane reads. The exchange number is a short at byte 196 for kind 2
    // and at byte 0 for the others, and the symbol text starts at byte 4. For kind 2 the text
    // therefore has to end before byte 196. SendMessage returns only once the pane has handled it,
    // so a record on the stack is enough.
    auto notify = [&](int nKind, short nExch, const char* pszText) {
        alignas(int) BYTE record[256] = {};
        memcpy(record + (nKind == 2 ? 196 : 0), &nExch, sizeof(nExch));
        if (pszText != nullptr)
            strcpy(reinterpret_cast<char*>(record + 4), pszText);
        return m_pPane->SendMessage(WM_ZUL_QUOTEDATA, nKind, reinterpret_cast<LPARAM>(record));
    };
    // While hidden the pane only notes that a reset is due, which lets the test see the pending
    // flag before the reset is carried out.
    m_pPane->ShowWindow(SW_HIDE);
    notify(35, 7, nullptr);
    notify(2, 7, "1101.TW");
    notify(2, 7, "1216.TW");
    // A second kind 35 for the same exchange does not throw away what has gathered so far; the
    // texts are joined by a space.
    notify(35, 7, nullptr);
    EXPECT_EQ(std::string(m_pPane->GetExchChangeTexts().at(7).GetString()), "1101.TW 1216.TW");
    // Kind 36 closes the round and compares the gathered symbols with the list. Neither 1101.TW
    // nor 1216.TW is in it, so no reset is due.
    notify(36, 7, nullptr);
    EXPECT_FALSE(m_pPane->IsResetPending()) << "no symbol of the list changed";
    // Exchange 8 gets no kind 35 first, so kind 2 alone is enough to start gathering. Two of its
    // three symbols are in the list, which makes the reset due.
    notify(2, 8, "2330.TW 2317.TW 9999.TW");
    notify(36, 8, nullptr);
    EXPECT_TRUE(m_pPane->IsResetPending());
    m_pPane->ShowWindow(SW_SHOW);
    // Showing and activating the pane carries out the pending reset.
    m_pPane->SetPaneActive(TRUE);
    EXPECT_FALSE(m_pPane->IsResetPending());
    EXPECT_EQ(Subscribed(), std::vector<std::string>{kTwoSymbols}) << "the reset subscribes once";

    // The table without the product filter has no list holder, so kind 14 finds nothing to act on
    // and returns 0, while kind 1 still marks a reset.
    Apply(1, 1, 0);
    m_pPane->ShowWindow(SW_HIDE);
    EXPECT_EQ(notify(14, 0, nullptr), 0) << "the table holds no list";
    EXPECT_EQ(notify(1, 0, nullptr), 1);
    EXPECT_TRUE(m_pPane->IsResetPending());
}

// A column's code and quote field over the fixed columns and the field list.
TEST_F(RUVPaneWndTest, ColumnsMapToCodesAndFields)
{
    ASSERT_NE(Open(false), nullptr);
    RUVModeData* pData = m_pPane->GetTSModeData();
    std::vector<CString> fields;
    // Gives 22 fields in ascending order, so code n sits at position n + 9 of the field list: -9
    // at 0 and 12 at 21.
    for (int nCode = -9; nCode <= 12; ++nCode)
        fields.push_back(std::to_string(nCode).c_str());
    pData->SetAlertCheckFields(fields);
    pData->SetNameField(3);
    // Pairs of code and quote field. Codes missing here, all of them negative, stand for
    // themselves, and 12 has no quote field.
    const std::vector<std::pair<int, int>> kFields = {{0, 1}, {1, 156}, {2, 47}, {3, 48}, {4, 78}, {5, 79}, {6, 51},
        {7, 52}, {8, 49}, {9, 50}, {10, 150}, {11, 112}, {12, kNoValue}};
    const struct {
        // The expected kind equals the number of fixed columns in front of the field list, and
        // lead gives their codes in order: 0 for the symbol ID and 1 for the name.
        int nID, nName, nFixed;
        std::vector<int> lead;
    } kKinds[] = {{0, 0, 0, {}}, {1, 0, 1, {0}}, {0, 1, 1, {1}}, {1, 1, 2, {0, 1}}};
    for (const auto& k : kKinds) {
        pData->SetShowSymbolIDField(k.nID).SetShowSymbolNameField(k.nName);
        EXPECT_EQ(m_pPane->GetFixedColumnKind(), k.nFixed);
        for (int nCol = 0; nCol < k.nFixed; ++nCol)
            EXPECT_EQ(m_pPane->GetColumnCode(nCol), k.lead[static_cast<size_t>(nCol)]) << k.nFixed;
        for (int nCode = -9; nCode <= 12; ++nCode) {
            // With one fixed column, code -9 is at column 1 and code 12 at column 22, so column
            // 23, which is nFixed + 22, is the first past the end.
            const int nCol = k.nFixed + nCode + 9;
            EXPECT_EQ(m_pPane->GetColumnCode(nCol), nCode);
            const auto it = std::find_if(kFields.begin(), kFields.end(), [&](auto& f) { return f.first == nCode; });
            EXPECT_EQ(m_pPane->GetColumnField(nCol), it != kFields.end() ? it->second : nCode) << nCode;
        }
        EXPECT_EQ(m_pPane->GetColumnCode(k.nFixed + 22), kNoValue);
        EXPECT_EQ(m_pPane->GetColumnField(k.nFixed + 22), kNoValue);
    }
    // This text parses to kNoValue itself. The loop above ended with both fixed columns shown, so
    // column 2 is the first one of the field list.
    pData->SetAlertCheckFields({"-2147483648"});
    EXPECT_EQ(m_pPane->GetColumnField(2), kNoValue);
    // The string IDs run on from the code: 42002 + 5 is 42007 for code 5, and 63596 + 9 is 63605
    // for code -9.
    for (const auto& [nCode, nString] : std::vector<std::pair<int, UINT>>{{0, 42002}, {5, 42007}, {-1, 63597}, {-9, 63605}}) {
        CString strTitle;
        EXPECT_TRUE(m_pPane->GetFieldTitle(nCode, strTitle));
        EXPECT_EQ(strTitle, LoadResString(nString)) << nCode;
    }
    // Each quote column's title is a word of its own, not a numbered stand-in.
    std::set<std::string> titles;
    for (int nCode = 0; nCode <= 11; ++nCode) {
        CString strTitle;
        ASSERT_TRUE(m_pPane->GetFieldTitle(nCode, strTitle));
        EXPECT_EQ(strTitle.FindOneOf("0123456789"), -1) << nCode << ": " << strTitle.GetString();
        // The second part of insert's result is false for a title already in the set, so a
        // repeated title fails here.
        EXPECT_TRUE(titles.insert(strTitle.GetString()).second) << nCode << ": " << strTitle.GetString();
    }
    CString strVolume;
    m_pPane->GetFieldTitle(7, strVolume);
    EXPECT_EQ(strVolume, "總量") << "field 52, the day's volume";
}

// Set to the marquee, the pane shows the market's alert trades of its own
// symbols as they happen, one per symbol; the library's alert callback is
// registered only while the marquee is.
TEST_F(RUVPaneWndTest, TheMarqueeShowsTheListsAlertTrades)
{
    ASSERT_NE(Open(), nullptr);
    const char kFour[] = "2330.TW,2317.TW,2454.TW,2303.TW";
    Apply(0, 2, 0, kFour);
    ASSERT_EQ(m_pPane->GetViewKind(), RUVPaneWnd::VIEW_MARQUEE);
    // The cast relies on the view kind asserted just above.
    auto* pMarquee = static_cast<CTickMarqueeWnd*>(m_pPane->GetView());
    EXPECT_TRUE(ZNHasAlertTSEvent());
    CString strSymbols;
    // Moves the simulated market on until alerts of two symbols have arrived. The limit of 600
    // steps keeps a silent market from hanging the test, and the size check below then reports it.
    for (int i = 0; i < 600 && pMarquee->GetSymbolText(&strSymbols) < 2; ++i) {
        ZNSimAdvance(5000);
        PumpUntilIdle();
    }
    CStringArray symbols;
    SplitString(strSymbols, symbols, ',');
    ASSERT_GE(symbols.GetSize(), 2) << strSymbols.GetString();
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i)
        EXPECT_NE(std::string(kFour).find(symbols[i].GetString()), std::string::npos) << symbols[i].GetString();
    // The bar scrolls on until it shows an alert after the placeholder it
    // started with.
    auto shownAlert = [&]() -> CTickMarqueeItem* {
        // Looks for the first item in the row that is a tick item with a key of 0 or more. The
        // placeholder has a negative key, and the dynamic_cast passes over items of other types.
        const CMarqueeItemArray& row = pMarquee->GetRow(0);
        for (INT_PTR i = 0; i < row.GetSize(); ++i) {
            auto* pItem = dynamic_cast<CTickMarqueeItem*>(row[i]);
            if (pItem != nullptr && pItem->GetKey() >= 0)
                return pItem;
        }
        return nullptr;
    };
    // Sends the scroll ticks directly instead of waiting for a timer, so the number of steps is
    // bounded and does not depend on real time.
    for (int i = 0; i < 20000 && shownAlert() == nullptr; ++i)
        pMarquee->SendMessage(WM_MARQUEE_TICK);
    CTickMarqueeItem* pItem = shownAlert();
    ASSERT_NE(pItem, nullptr);
    EXPECT_NE(std::string(kFour).find(pItem->GetSymbol().GetString()), std::string::npos);
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/ts-alert-marquee");
    Apply(1, 1, 0);
    EXPECT_FALSE(ZNHasAlertTSEvent());
}

// An alert trade of the market as the quote library hands it over.
ZNAlertTSRecord AlertRecord(const char* pszCode, int nPrice)
{
    // Starts from zeros, so fields not set below are 0. The code comes without the .TW suffix, and
    // the exchange is given beside it. The time is 9 * 3600 + 30, or 32430, which is half a minute
    // past nine in seconds.
    ZNAlertTSRecord record = {};
    record.m_nExchID = ZN_EXCH_TWSE;
    strncpy(record.m_szSymbol, pszCode, sizeof(record.m_szSymbol));
    record.m_tick.m_nRef = 100000;
    record.m_tick.m_nDeal = nPrice;
    record.m_tick.m_nBid = nPrice;
    record.m_tick.m_nAsk = nPrice;
    record.m_tick.m_nVolume = 500;
    record.m_tick.m_nTime = 9 * 3600 + 30;
    record.m_tick.m_cSide = '2';
    return record;
}

// The board shows "Column" lists; its alert trades of the list's symbols
// fill them top to bottom, window after window, the newest marked with a
// blank row after it; others are dropped.
TEST_F(RUVPaneWndTest, TheBoardFillsItsListsWindowAfterWindow)
{
    ASSERT_NE(Open(), nullptr);
    // The number of lists is held to 1 to 5, so a column count of 0 gives one list and 7 gives
    // five.
    const struct {
        int nColumn, nWindows;
    } kCounts[] = {{0, 1}, {3, 3}, {7, 5}};
    for (const auto& c : kCounts) {
        RUVModeData settings;
        settings.CopyFrom(m_pPane->GetTSModeData());
        settings.SetUIType(0).SetType(1).SetFilterProd(0).SetColumn(c.nColumn);
        m_pPane->ApplyModeData(&settings);
        PumpUntilIdle();
        ASSERT_EQ(m_pPane->GetViewKind(), RUVPaneWnd::VIEW_ALERT_BOARD);
        EXPECT_EQ(static_cast<CAlertTSBoard*>(m_pPane->GetView())->GetWindowCount(), c.nWindows) << c.nColumn;
    }
    // Keeps the column count of the last case, so the board still has several lists, and the test
    // needs at least two.
    Apply(0, 1, 0);
    auto* pBoard = static_cast<CAlertTSBoard*>(m_pPane->GetView());
    ASSERT_GT(pBoard->GetWindowCount(), 1);
    const int nRows = pBoard->GetWindow(0)->GetVisibleRows();
    ASSERT_GT(nRows, 3);
    CAlertTSEventHub& hub = CAlertTSEventHub::GetInstance();
    // 2454 is not in the list, so this one must not be counted in the store below.
    const ZNAlertTSRecord outside = AlertRecord("2454", 90000);
    hub.Dispatch(&outside);
    // Two more than the first list can show, so the fill runs over into the second. With 10
    // visible rows, 12 alerts take rows 0 to 9 of the first list and rows 0 and 1 of the second.
    const int nCount = nRows + 2;
    for (int i = 0; i < nCount; ++i) {
        const ZNAlertTSRecord record = AlertRecord(i % 2 == 0 ? "2330" : "2317", 100000 + 500 * i);
        hub.Dispatch(&record);
    }
    // Dispatch leaves the alerts waiting; the board takes them into its store while the messages
    // are pumped.
    PumpUntilIdle();
    EXPECT_EQ(pBoard->GetStore().GetCount(), nCount) << "only the list's symbols";
    // One entry for each row across all lists in turn: the store slot shown there, or -1 for a
    // blank row. The size check makes sure the entry after the newest alert exists.
    const CArray<int, int>& display = pBoard->GetDisplay();
    ASSERT_GT(display.GetSize(), nCount);
    EXPECT_EQ(display[nCount], -1) << "a blank row after the newest";
    EXPECT_EQ(pBoard->GetWindow(0)->GetHighlightRow(), -1);
    EXPECT_EQ(pBoard->GetWindow(1)->GetHighlightRow(), 1) << "the newest is the second row of the second list";
    // Row 1 of the second list is display entry nRows + 1, the same as nCount - 1.
    EXPECT_EQ(pBoard->GetWindow(1)->SlotOfRow(1), display[nCount - 1]);
    CString strSymbols;
    EXPECT_EQ(pBoard->GetSymbolText(&strSymbols), 2);
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/ts-alert-board");
    SaveWindowPng(pBoard->GetWindow(0)->GetSafeHwnd(), "panes/ts-alert-lists");

    // Frozen, the board keeps its rows while alerts wait.
    pBoard->Freeze(TRUE);
    const ZNAlertTSRecord late = AlertRecord("2330", 101000);
    hub.Dispatch(&late);
    // Pumping gives the board its chance to take the alert in, so a count that stays the same
    // shows the freeze at work.
    PumpUntilIdle();
    EXPECT_EQ(pBoard->GetStore().GetCount(), nCount);
    EXPECT_EQ(pBoard->GetWaitingCount(), 1);
    pBoard->Freeze(FALSE);
    // Called directly, so the waiting alert is taken in without pumping messages again.
    pBoard->ProcessPendingEvents();
    EXPECT_EQ(pBoard->GetStore().GetCount(), nCount + 1);
}

// Adds a filled table and a menu reader to the fixture. OpenTable leaves the alert service off,
// which forces the table; a test that needs a board calls Open itself.
class RUVPaneTableTest : public RUVPaneWndTest {
protected:
    // The table with ROWS alerts, arrival order.
    CSymbolAlertListWnd* OpenTable(int nRows)
    {
        if (Open(false) == nullptr)
            return nullptr;
        CSymbolAlertListWnd* pList = m_pPane->GetAlertList();
        if (pList == nullptr)
            return nullptr;
        // The alerts carry the name of kind 1, the source that is there without a strategy store.
        const CString strSource = GetSourceKindHelper(GetAppContext()->GetFrameMgr()->GetHostApp()).GetKindName(1);
        for (int i = 0; i < nRows; ++i) {
            auto pAlert = std::make_shared<SymbolAlertRecord>();
            // Time and sequence number both rise with i, so arrival order and time order agree,
            // while the symbols alternate between two.
            pAlert->m_nTime = 90000 + i;
            pAlert->m_strSymbol = i % 2 == 0 ? "2330.TW" : "2317.TW";
            pAlert->m_strAlertName = "創新高";
            pAlert->m_nDirection = 1;
            pAlert->m_dPrice = 100.0 + i;
            pAlert->m_dRefPrice = 100.0;
            pAlert->m_nSequence = 2000000 + i;
            pAlert->m_strSource = strSource;
            pList->OnAlert(pAlert);
        }
        pList->OnServiceState(2);
        PumpUntilIdle();
        return pList;
    }

    // The pane menu's entries: caption (or id) and whether it is enabled.
    std::map<std::string, bool> Menu(CPoint point)
    {
        std::map<std::string, bool> entries;
        // Stands in for the user while the menu is up: it reads the entries and answers 0, so no
        // command is chosen and SendMessage can return. It has to stay in scope during that call,
        // and it leaves other kinds of modal window alone.
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind != ZUL_MODAL_MENU)
                return false;
            auto* pBar = dynamic_cast<CXTPCommandBar*>(CWnd::FromHandlePermanent(request.hwnd));
            for (int i = 0; pBar != nullptr && i < pBar->GetControlCount(); ++i) {
                CXTPControl* pControl = pBar->GetControl(i);
                // Entry 9294 is filed under its ID and the others under their captions.
                const std::string key = pControl->GetID() == 9294 ? "9294" : pControl->GetCaption().GetString();
                entries[key] = pControl->GetEnabled() != FALSE;
            }
            *pResult = 0;
            return true;
        });
        // WM_CONTEXTMENU carries screen coordinates, so the point within the pane is converted
        // first.
        m_pPane->ClientToScreen(&point);
        m_pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pPane->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
        return entries;
    }
};

// The scroll codes move the top row as a model of offset, page and last row says.
TEST_F(RUVPaneTableTest, ScrollCodesFollowTheModel)
{
    CSymbolAlertListWnd* pList = OpenTable(120);
    ASSERT_NE(pList, nullptr);
    // The number of rows in a page, as the list itself reports it; the model below takes it as
    // given.
    const int nPage = pList->RowFromY(0);
    const int nLast = pList->GetItemCount() - 1;
    ASSERT_GT(nPage, 2);
    // Keeps the start nLast - 2 * nPage + 1 above 0, so the start offsets below are all valid top
    // rows.
    ASSERT_GT(nLast, 2 * nPage);
    // The furthest top row is nLast - nPage + 1. With a page of 10 and a last row of 119 that is
    // 110: a line down moves 109 to 110 and then stops, and a page down takes 99 to 109 but 100 to
    // 110.
    auto model = [&](UINT nCode, int nOff) {
        switch (nCode) {
        case SB_LINEUP: return std::max(nOff - 1, 0);
        case SB_LINEDOWN: return nOff + nPage <= nLast ? nOff + 1 : nOff;
        case SB_PAGEUP: return std::max(nOff - nPage, 0);
        case SB_PAGEDOWN: return nOff + 2 * nPage - 1 < nLast ? nOff + nPage : nLast - nPage + 1;
        default: return nOff;
        }
    };
    // The starts lie at and just beside the points where the model switches from a full step to a
    // shortened one or none.
    for (int nStart : {0, 1, nPage, nLast - 2 * nPage + 1, nLast - nPage, nLast - nPage + 1})
        for (UINT nCode : {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_ENDSCROLL}) {
            m_pPane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nStart), 0);
            // Asserted so that a wrong start is not mistaken for a wrong step.
            ASSERT_EQ(pList->GetTopItem(), nStart);
            m_pPane->SendMessage(WM_VSCROLL, nCode, 0);
            EXPECT_EQ(pList->GetTopItem(), model(nCode, nStart)) << nStart << " code " << nCode;
        }
    // The wheel pages by whole notches only.
    const struct {
        short nDelta;
        LRESULT nResult;
        int nTop;
    } kWheel[] = {{0, 0, nPage}, {60, 0, nPage}, {120, 1, 0}, {-240, 1, nPage}};
    for (const auto& w : kWheel) {
        m_pPane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nPage), 0);
        if (w.nDelta == -240)
            m_pPane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
        // The cast to WORD keeps the sign bits of a negative delta in the high word of the
        // parameter.
        EXPECT_EQ(m_pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(w.nDelta)), 0), w.nResult);
        EXPECT_EQ(pList->GetTopItem(), w.nTop) << w.nDelta;
    }
}

// A page taller than its rows starts at the first row, not above it.
TEST_F(RUVPaneTableTest, PageDownOnAShortListStaysAtTheTop)
{
    CSymbolAlertListWnd* pList = OpenTable(3);
    ASSERT_NE(pList, nullptr);
    // With 3 rows and a page of 10 the furthest top row would work out as 2 - 10 + 1, or -7; it
    // has to be held at 0.
    m_pPane->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(pList->GetTopItem(), 0);
}

// The pane menu greys its column and speed entries by the view; the commands
// keep their settings where they would change nothing.
TEST_F(RUVPaneTableTest, TheMenuAndCommandsFollowTheView)
{
    CSymbolAlertListWnd* pList = OpenTable(40);
    ASSERT_NE(pList, nullptr);
    std::map<std::string, bool> menu = Menu(CPoint(20, 60));
    EXPECT_FALSE(menu["欄數"]);
    EXPECT_FALSE(menu["跑馬燈速度"]);
    EXPECT_TRUE(menu["字型"]);
    EXPECT_TRUE(menu["9294"]) << "the table shows symbols";
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/ts-pane-menu");

    RUVModeData* pData = m_pPane->GetTSModeData();
    // A marker: sorting sends the list back to the top, so row 5 staying in place shows that no
    // sort took place.
    pList->SetTopItem(5);
    m_pPane->SendMessage(WM_COMMAND, ALERTLIST_TIME_ORDER_ID, 0);
    EXPECT_EQ(pList->GetTopItem(), 5) << "9292 is the sort in force";
    m_pPane->SendMessage(WM_COMMAND, ALERTLIST_BY_SYMBOL_ID, 0);
    EXPECT_EQ(pData->GetSortField(), 1);
    EXPECT_EQ(pList->GetTopItem(), 0);

    const int nTitle = pData->GetShowTitle();
    m_pPane->SendMessage(WM_COMMAND, 7502, 0);
    EXPECT_NE(pData->GetShowTitle(), nTitle);
    const int nColumns = pData->GetColumn();
    // Command 9002 + n asks for n columns, so this one asks for the count already set, and 9006
    // below asks for 4.
    m_pPane->SendMessage(WM_COMMAND, 9002 + nColumns, 0);
    EXPECT_EQ(pData->GetColumn(), nColumns);
    m_pPane->SendMessage(WM_COMMAND, 9006, 0);
    EXPECT_EQ(pData->GetColumn(), 4) << "the command's own count, the view's held to 1..5";
    // A menu held open while its pane goes leaves the freeze state as it was.
    CScopedModalResponder closeMidway([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_MENU)
            return false;
        EXPECT_TRUE(m_pPane->GetFreezeState());
        // Only the message is sent, so the pane's object is still there to be asked for its freeze
        // state afterwards.
        m_pPane->SendMessage(WM_DESTROY);
        *pResult = 0;
        return true;
    });
    m_pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pPane->GetSafeHwnd()), MAKELPARAM(30, 80));
    EXPECT_TRUE(m_pPane->GetFreezeState());
}

// A board or marquee offers its columns and speeds; the updates grey the
// speeds for the board and the columns for the marquee.
TEST_F(RUVPaneTableTest, ABoardsMenuOffersColumnsAndSpeedsByItsType)
{
    ASSERT_NE(Open(), nullptr);
    Apply(0, 1, 0);
    std::map<std::string, bool> menu = Menu(CPoint(20, 60));
    EXPECT_TRUE(menu["欄數"]);
    EXPECT_TRUE(menu["跑馬燈速度"]);
    EXPECT_FALSE(menu["9294"]) << "a board without alert rows has no symbols to add";
    // Records what the update handler calls. The -1 means it was never called, which tells an
    // entry left alone from one greyed or unchecked.
    struct CState : CCmdUI {
        void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
        void SetCheck(int nCheck) override { nChecked = nCheck; }
        int nEnabled = -1;
        int nChecked = -1;
    };
    // Columns are set to 2 and speed to 0 for each case. So 9003, the command for one column, is
    // not checked, 9008 is checked for the marquee as speed 0, and 9009 is not. For the board,
    // 9008 is neither enabled nor checked.
    const struct {
        int nType;
        UINT nID;
        int nEnabled, nChecked;
    } kUpdates[] = {{1, 9008, 0, 0}, {1, 9003, 1, 0}, {2, 9003, 0, 0}, {2, 9008, 1, 1}, {2, 9009, 1, 0}, {2, 7502, 0, 0}};
    for (const auto& u : kUpdates) {
        // Changes the settings without applying them, so the view stays a board and the updates
        // have to follow the type in the settings.
        m_pPane->GetTSModeData()->SetType(u.nType).SetColumn(2).SetMarqueeData(0);
        CState state;
        state.m_nID = u.nID;
        state.DoUpdate(m_pPane, FALSE);
        EXPECT_EQ(state.nEnabled, u.nEnabled) << u.nType << " " << u.nID;
        EXPECT_EQ(state.nChecked, u.nChecked) << u.nType << " " << u.nID;
    }
}

// The column buttons show beside the header once the columns do not fit.
TEST_F(RUVPaneTableTest, ColumnButtonsScrollTheColumnsThatDoNotFit)
{
    CSymbolAlertListWnd* pList = OpenTable(20);
    ASSERT_NE(pList, nullptr);
    CRect rc;
    m_pPane->GetWindowRect(&rc);
    // MoveWindow expects the parent's client coordinates for a child window, while GetWindowRect
    // gives screen coordinates.
    m_pPane->GetParent()->ScreenToClient(&rc);
    // Narrow enough that the columns no longer fit, which is what brings up the buttons.
    m_pPane->MoveWindow(rc.left, rc.top, 260, rc.Height());
    PumpUntilIdle();
    RUVColumnButton* pNext = m_pPane->GetColumnButton(TRUE);
    RUVColumnButton* pPrev = m_pPane->GetColumnButton(FALSE);
    ASSERT_TRUE(pNext->IsWindowVisible());
    EXPECT_TRUE(pNext->IsWindowEnabled());
    const int nFirst = pList->GetFirstScrolledColumn();
    EXPECT_FALSE(pPrev->IsWindowEnabled()) << "nothing to go back to";
    m_pPane->SendMessage(WM_COMMAND, RUV_COLUMN_NEXT_ID, 0);
    // The scroll is also written to the settings, so the first column is stored with them.
    EXPECT_EQ(m_pPane->GetTSModeData()->GetFirstCol(), pList->GetFirstScrolledColumn());
    EXPECT_TRUE(pPrev->IsWindowEnabled());
    m_pPane->SendMessage(WM_COMMAND, RUV_COLUMN_PREV_ID, 0);
    EXPECT_EQ(pList->GetFirstScrolledColumn(), nFirst);
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/ts-pane-columns");
}

} // namespace
