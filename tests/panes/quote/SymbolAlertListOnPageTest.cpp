// The symbol alert list where a user meets it: the shipped 走勢 page of the
// started program, filled by the simulated market's alerts.
#include "tests/app/StartedProgram.h"
#include "base/ThreadToolTip.h"
#include "base/AppContext.h"

#include "base/ColorSet.h"
#include "frame/HostApp.h"
#include "frame/SourceKindHelper.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertStore.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muUI/MUTabCtrl.h"
#include "panes/quote/SymbolAlertListWnd.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/StockMgr.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {

const char kSymbolQuote[] = "page://[ZUL.RCFILE]\\SymbolQuote";

class SymbolAlertListOnPageTest : public CStartedProgram {
protected:
    // The page's alert list, told alerts of the market's trigger source as
    // the alert service tells them: rising and falling ones of six symbols.
    CSymbolAlertListWnd* OpenList()
    {
        if (!Start([this] { return IsHomeShown(); })) {
            ADD_FAILURE() << "not started: " << ActiveTitle();
            return nullptr;
        }
        MainFrame()->OpenPage(kSymbolQuote, 0);
        PumpUntilIdle();
        m_pPane = PaneOfMode<RUVPaneWnd>(5);
        CSymbolAlertListWnd* pList = m_pPane != nullptr ? m_pPane->GetAlertList() : nullptr;
        if (pList == nullptr)
            return nullptr;
        m_strSource = GetSourceKindHelper(GetAppContext()->GetFrameMgr()->GetHostApp()).GetKindName(1);
        const char* const symbols[] = {"2330.TW", "2317.TW", "2454.TW", "1301.TW", "2882.TW", "1216.TW"};
        for (int i = 0; i < 12; ++i)
            pList->OnAlert(MakeAlert(symbols[i % 6], 1 + i % 2, 100.0 + i));
        pList->OnServiceState(2);
        PumpUntilIdle();
        return pList;
    }

    SymbolAlertRecordPtr MakeAlert(const char* pszSymbol, int nDirection, double dPrice)
    {
        auto pAlert = std::make_shared<SymbolAlertRecord>();
        pAlert->m_nTime = 100000 + m_nSent;
        pAlert->m_strSymbol = pszSymbol;
        pAlert->m_strAlertName = nDirection == 1 ? "創新高" : "創新低";
        pAlert->m_nDirection = nDirection;
        pAlert->m_dPrice = dPrice;
        pAlert->m_dRefPrice = 100.0;
        pAlert->m_strSource = m_strSource;
        pAlert->m_nSequence = 1000000 + ++m_nSent;
        return pAlert;
    }

    // A tool-tip request of the view for tool nID, as the tool tip sends it;
    // empty when the view gives no text.
    static CString TipOf(CSymbolAlertListWnd* pList, UINT_PTR nID)
    {
        TOOLTIPTEXTA request = {};
        request.hdr.hwndFrom = pList->GetSafeHwnd();
        request.hdr.idFrom = nID;
        request.hdr.code = TTN_NEEDTEXTA;
        pList->SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&request));
        return request.lpszText != nullptr && request.lpszText != LPSTR_TEXTCALLBACK ? CString(request.lpszText)
                                                                                    : CString(request.szText);
    }

    static BOOL InTab(CSymbolAlertListWnd* pList, int nTab, const CString& strSymbol)
    {
        const SymbolAlertRecordList rows = pList->GetTabItems(nTab);
        return std::any_of(rows.begin(), rows.end(),
            [&](const SymbolAlertRecordPtr& p) { return p != nullptr && p->m_strSymbol == strSymbol; });
    }

    // The view's column showing nField; -1 without one.
    static int ColumnOf(RUVPaneWnd* pPane, CSymbolAlertListWnd* pList, int nField)
    {
        for (int nCol = 0; nCol < pList->GetColumnCount(); ++nCol)
            if (pPane->GetColumnField(nCol) == nField)
                return nCol;
        return -1;
    }

    // How many pixels of rc in the list's picture have the colour.
    static int CountColour(const QImage& image, const CRect& rc, COLORREF cr)
    {
        int n = 0;
        for (int y = std::max(0, int(rc.top)); y < std::min(image.height(), int(rc.bottom)); ++y)
            for (int x = std::max(0, int(rc.left)); x < std::min(image.width(), int(rc.right)); ++x) {
                const QRgb px = image.pixel(x, y);
                n += qRed(px) == GetRValue(cr) && qGreen(px) == GetGValue(cr) && qBlue(px) == GetBValue(cr) ? 1 : 0;
            }
        return n;
    }

    COLORREF Colour(int nIndex) { return GetColorSetOf(m_pPane)->GetColor(nIndex); }

    RUVPaneWnd* m_pPane = nullptr;
    CString m_strSource;
    int m_nSent = 0;
};

} // namespace

// By symbol each row's alert mark is registered at the name column; a tab
// change registers that tab's rows only, and arrival order shows none.
TEST_F(SymbolAlertListOnPageTest, ByTheSymbolTheMarksFollowTheSelectedTab)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    int nCol = -1;
    EXPECT_FALSE(pList->ShowsAlertMarks(&nCol)) << "arrival order shows no marks";
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/alert-list-time");
    m_pPane->SwitchAlertMode(1);
    PumpUntilIdle();
    ASSERT_TRUE(pList->ShowsAlertMarks(&nCol));
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/alert-list-symbol");
    EXPECT_EQ(nCol, 1) << "the name column, after the code";

    auto* pTabs = dynamic_cast<CMUTabCtrl*>(m_pPane->GetDlgItem(ALERTLIST_TAB_ID));
    ASSERT_NE(pTabs, nullptr);
    for (int nTab : {1, 2, 0}) {
        pTabs->SetCurSel(nTab, TRUE);
        PumpUntilIdle();
        ASSERT_EQ(pList->GetCurrentTab(), nTab);
        const std::vector<CSymbolAlertMark>& marks = pList->GetAlertMarks();
        EXPECT_EQ(marks.size(), pList->GetTabItems(nTab).size()) << "tab " << nTab;
        for (const CSymbolAlertMark& mark : marks)
            EXPECT_TRUE(InTab(pList, nTab, mark.m_strID)) << mark.m_strID.GetString() << " in tab " << nTab;
    }
    const size_t nMarks = pList->GetAlertMarks().size();
    CRect rcRow(0, 20, 100, 40);
    CClientDC dc(pList);
    EXPECT_FALSE(pList->AddAlertMark(&dc, "2330.TW", &rcRow, nCol, 2)) << "a tab that is not shown";
    EXPECT_EQ(pList->GetAlertMarks().size(), nMarks);

    // The marks of the rows in view sit at the right end of the name cell.
    const SymbolAlertRecordPtr pTop = pList->GetRowRecord(0);
    ASSERT_NE(pTop, nullptr);
    CRect rcCell;
    ASSERT_TRUE(pList->GetCellRect(0, nCol, &rcCell));
    const auto& marks = pList->GetAlertMarks();
    auto it = std::find_if(marks.begin(), marks.end(),
        [&](const CSymbolAlertMark& mark) { return mark.m_strID == pTop->m_strSymbol; });
    ASSERT_NE(it, marks.end());
    EXPECT_EQ(it->m_rect.right, rcCell.right - 2);
    EXPECT_EQ(it->m_rect.Height(), rcCell.Height() - 2);

    m_pPane->SwitchAlertMode(0);
    PumpUntilIdle();
    EXPECT_FALSE(pList->ShowsAlertMarks(&nCol));

    // The name column shows the symbol's name, not its code.
    CString strName;
    pList->GetFieldText(MakeAlert("2330.TW", 1, 1000.0), 2, &strName, 0);
    EXPECT_EQ(strName, "台積電");
}

// A header's tip is its title, with the sort direction only for the pressed
// column of the sort; row tools get no tip.
TEST_F(SymbolAlertListOnPageTest, HeaderTipsTellTheSortDirectionOfThePressedColumn)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    m_pPane->SwitchAlertMode(1);
    PumpUntilIdle();
    // The thread's tool tip is made by the first mouse move over a window
    // that shows tips.
    CRect rcFirst;
    ASSERT_TRUE(pList->GetHeaderCellRect(0, &rcFirst));
    MSG move = {};
    move.hwnd = pList->GetSafeHwnd();
    move.message = WM_MOUSEMOVE;
    move.lParam = MAKELPARAM(rcFirst.CenterPoint().x, rcFirst.CenterPoint().y);
    CWnd::RelayToolTipMessage(&move);
    ASSERT_NE(GetThreadToolTip(), nullptr);
    EXPECT_EQ(TipOf(pList, 100), "") << "a row tool";

    const int nCol = 3;
    const CString strTitle = pList->GetColumn(nCol)->strTitle;
    ASSERT_FALSE(strTitle.IsEmpty());
    EXPECT_EQ(TipOf(pList, static_cast<UINT_PTR>(nCol)), strTitle);

    CRect rcHeader;
    ASSERT_TRUE(pList->GetHeaderCellRect(nCol, &rcHeader));
    const LPARAM at = MAKELPARAM(rcHeader.CenterPoint().x, rcHeader.CenterPoint().y);
    pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    pList->SendMessage(WM_LBUTTONUP, 0, at);
    PumpUntilIdle();
    ASSERT_EQ(pList->GetSortState(), 1);
    EXPECT_EQ(TipOf(pList, static_cast<UINT_PTR>(nCol)), strTitle) << "the header is no longer pressed";
    // Held down again over the sorted column's header.
    pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    EXPECT_EQ(TipOf(pList, static_cast<UINT_PTR>(nCol)), strTitle + " 遞減");
    EXPECT_EQ(TipOf(pList, 0), pList->GetColumn(0)->strTitle) << "another column: its title alone";
    pList->SendMessage(WM_LBUTTONUP, 0, at);
    PumpUntilIdle();
    EXPECT_EQ(pList->GetSortState(), 2);
}

// Scrolled down in arrival order, the rows in view stay where they are while
// new alerts come in above them.
TEST_F(SymbolAlertListOnPageTest, AScrolledListKeepsItsRowsAsAlertsArrive)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    for (int i = 0; i < 40; ++i)
        pList->OnAlert(MakeAlert("2603.TW", 1, 50.0 + i));
    pList->OnServiceState(2);
    PumpUntilIdle();
    pList->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    pList->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    PumpUntilIdle();
    ASSERT_EQ(pList->GetTopItem(), 2);
    const SymbolAlertRecordPtr pTop = pList->GetRowRecord(0);
    ASSERT_NE(pTop, nullptr);
    for (int i = 0; i < 3; ++i)
        pList->OnAlert(MakeAlert("1101.TW", 1, 40.0));
    pList->OnServiceState(2);
    PumpUntilIdle();
    EXPECT_EQ(pList->GetTopItem(), 5);
    EXPECT_EQ(pList->GetRowRecord(0), pTop) << "the same alert heads the view";
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_POS;
    ASSERT_TRUE(pList->GetScrollInfo(SB_VERT, &si));
    EXPECT_EQ(si.nPos, 5) << "the scroll bar follows";

    pList->SendMessage(WM_VSCROLL, SB_TOP, 0);
    PumpUntilIdle();
    pList->OnAlert(MakeAlert("1101.TW", 2, 39.0));
    pList->OnServiceState(2);
    PumpUntilIdle();
    EXPECT_EQ(pList->GetTopItem(), 0) << "at the top, new alerts show";
}

// A symbol's later alert, in any case, takes its row only in the tabs its
// direction enters; the rows the stores rebuild are those the live alerts
// left, and arrival order shows the newest first.
TEST_F(SymbolAlertListOnPageTest, ASymbolsLaterAlertTakesItsRowWhereItsDirectionIsAdmitted)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    m_pPane->SwitchAlertMode(1);
    PumpUntilIdle();
    const SymbolAlertRecordPtr pRising = MakeAlert("2330.TW", 1, 120.0);
    const SymbolAlertRecordPtr pFalling = MakeAlert("2330.tw", 2, 80.0);
    const SymbolAlertRecordPtr pFirst = MakeAlert("0050.TW", 2, 150.0);
    // The first code comes before every row, so the rows after it move on.
    for (const SymbolAlertRecordPtr& p : {pFirst, pRising, pFalling})
        pList->OnAlert(p);
    pList->OnServiceState(2);
    PumpUntilIdle();
    auto rowOf = [&](int nTab, const char* pszSymbol) {
        SymbolAlertRecordPtr pFound;
        int nRows = 0;
        for (const SymbolAlertRecordPtr& p : pList->GetTabItems(nTab))
            if (p != nullptr && p->m_strSymbol.CompareNoCase(pszSymbol) == 0) {
                pFound = p;
                ++nRows;
            }
        EXPECT_LE(nRows, 1) << pszSymbol << " in tab " << nTab;
        return pFound;
    };
    auto check = [&](const char* pszWhen) {
        EXPECT_EQ(rowOf(0, "2330.TW"), pFalling) << pszWhen;
        EXPECT_EQ(rowOf(1, "2330.TW"), pRising) << pszWhen;
        EXPECT_EQ(rowOf(2, "2330.TW"), pFalling) << pszWhen;
        EXPECT_EQ(rowOf(2, "0050.TW"), pFirst) << pszWhen;
        EXPECT_EQ(rowOf(1, "0050.TW"), nullptr) << pszWhen;
    };
    check("live");
    pList->OnFind(FALSE, "2");
    pList->OnFind(FALSE, "");
    PumpUntilIdle();
    check("rebuilt");

    m_pPane->SwitchAlertMode(0);
    PumpUntilIdle();
    const SymbolAlertRecordList flat = pList->GetFlatItems();
    ASSERT_GE(flat.size(), 15u);
    EXPECT_EQ(flat[0], pFalling);
    EXPECT_EQ(flat[1], pRising);
    EXPECT_EQ(flat[2], pFirst);
    EXPECT_EQ(pList->GetDirIndexes(0).size(), flat.size());
    for (int nRow = 0; nRow < 3; ++nRow)
        EXPECT_EQ(pList->ItemFromRow(nRow), nRow);
}

// With the product filter on, only the alerts of the pane's own list show.
TEST_F(SymbolAlertListOnPageTest, TheProductFilterKeepsTheAlertsOfThePanesList)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    ASSERT_NE(m_pPane->GetTSModeData(), nullptr);
    RUVModeData settings;
    settings.CopyFrom(m_pPane->GetTSModeData());
    CListID id;
    id.SetData(5, "2454.TW,9999.TW", 0);
    settings.SetListID(id);
    settings.SetFilterProd(1);
    m_pPane->ApplyModeData(&settings);
    PumpUntilIdle();
    pList = m_pPane->GetAlertList();
    ASSERT_NE(pList, nullptr);
    pList->OnAlert(MakeAlert("2317.TW", 1, 50.0));
    pList->OnAlert(MakeAlert("2454.TW", 2, 900.0));
    pList->OnServiceState(2);
    PumpUntilIdle();
    const SymbolAlertRecordList rows = pList->GetFlatItems();
    ASSERT_FALSE(rows.empty());
    for (const SymbolAlertRecordPtr& p : rows)
        EXPECT_EQ(p->m_strSymbol, "2454.TW");
}

// The pane's title link opens the trigger-source dialog over the list; the
// market's source is there and checked.
TEST_F(SymbolAlertListOnPageTest, TheTitleLinkOpensTheTriggerSources)
{
    ASSERT_NE(OpenList(), nullptr) << "no alert list on the page";
    const CRect rcLink = m_pPane->GetTitleLinkRect();
    ASSERT_FALSE(rcLink.IsRectEmpty());
    int nDialogs = 0;
    int nItems = -1;
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            *pResult = IDOK;
            return true;
        }
        ++nDialogs;
        nItems = static_cast<int>(::SendMessage(::GetDlgItem(request.hwnd, 1202), LB_GETCOUNT, 0, 0));
        SaveWindowPng(request.hwnd, "panes/trigger-source-dlg");
        ::SendMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
        return false;
    });
    const CPoint at = rcLink.CenterPoint();
    m_pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PumpUntilIdle();
    EXPECT_EQ(nDialogs, 1);
    EXPECT_EQ(nItems, CSourceKindHelper::KIND_COUNT);
}

// In arrival order the newest alert heads the list: a price at the limit up
// stands on the limit colours, a change has its triangle in the direction's
// colour, and a cell too narrow for its text shows dots.
TEST_F(SymbolAlertListOnPageTest, PricesChangesAndNarrowCellsAreDrawnInTheirColours)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    const int nPrice = ColumnOf(m_pPane, pList, 48);
    const int nChange = ColumnOf(m_pPane, pList, 78);
    ASSERT_GE(nPrice, 0);
    ASSERT_GE(nChange, 0);
    struct {
        int nDirection;
        double dPrice;
        double dUpLimit;
    } const cases[] = {{2, 95.0, 0.0}, {1, 110.0, 110.0}};
    for (const auto& c : cases) {
        SymbolAlertRecordPtr pAlert = MakeAlert("2603.TW", c.nDirection, c.dPrice);
        pAlert->m_dUpLimit = c.dUpLimit;
        pList->OnAlert(pAlert);
    }
    pList->OnServiceState(2);
    pList->Invalidate();
    PumpUntilIdle();
    ASSERT_EQ(pList->GetRowRecord(0)->m_dPrice, 110.0);
    const QImage image = ZulWindowImage(pList->GetSafeHwnd());
    CRect rcLimit;
    CRect rcPlain;
    ASSERT_TRUE(pList->GetCellRect(0, nPrice, &rcLimit));
    ASSERT_TRUE(pList->GetCellRect(1, nPrice, &rcPlain));
    EXPECT_GT(CountColour(image, rcLimit, Colour(31)), 0) << "the limit-up background";
    EXPECT_GT(CountColour(image, rcLimit, Colour(347)), 0) << "the limit-up text";
    EXPECT_EQ(CountColour(image, rcPlain, Colour(31)), 0);
    EXPECT_GT(CountColour(image, rcPlain, Colour(29)), 0) << "below the reference";
    CRect rcUp;
    CRect rcDown;
    ASSERT_TRUE(pList->GetCellRect(0, nChange, &rcUp));
    ASSERT_TRUE(pList->GetCellRect(1, nChange, &rcDown));
    // The triangle stands left of the change's digits.
    CRect rcUpLeft(rcUp.left, rcUp.top, rcUp.CenterPoint().x, rcUp.bottom);
    CRect rcDownLeft(rcDown.left, rcDown.top, rcDown.CenterPoint().x, rcDown.bottom);
    EXPECT_GT(CountColour(image, rcUpLeft, Colour(28)), 0);
    EXPECT_EQ(CountColour(image, rcUp, Colour(29)), 0);
    EXPECT_GT(CountColour(image, rcDownLeft, Colour(29)), 0);
    EXPECT_EQ(CountColour(image, rcDown, Colour(28)), 0);

    // Narrowed to a few pixels, the name shows as dots: nothing is drawn
    // wider than "..." is.
    const int nName = ColumnOf(m_pPane, pList, m_pPane->GetNameField());
    ASSERT_GE(nName, 0);
    CClientDC dc(pList);
    CFont* pOld = dc.SelectObject(m_pPane->GetTSModeData()->GetFont(0));
    const int nDots = dc.GetTextExtent("...").cx;
    dc.SelectObject(pOld);
    pList->SetColumnWidth(nName, nDots + 2, TRUE);
    pList->Invalidate();
    PumpUntilIdle();
    const QImage narrow = ZulWindowImage(pList->GetSafeHwnd());
    CRect rcName;
    ASSERT_TRUE(pList->GetCellRect(0, nName, &rcName));
    EXPECT_LE(rcName.Width(), nDots + 4);
    SaveWindowPng(pList->GetSafeHwnd(), "panes/alert-list-narrow");
    const COLORREF crBack = narrow.pixel(rcName.left + 1, rcName.bottom - 2) & 0xFFFFFF;
    int nLeft = rcName.right;
    int nRight = rcName.left;
    for (int y = rcName.top + 1; y < rcName.bottom - 1; ++y)
        for (int x = rcName.left; x < rcName.right; ++x)
            if ((narrow.pixel(x, y) & 0xFFFFFF) != crBack) {
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x);
            }
    EXPECT_LE(nRight - nLeft + 1, nDots) << "dots, not the name";
}

// The header's sort arrow shows in by-symbol mode only: sorted there the
// header changes, while in arrival order it is drawn as unsorted.
TEST_F(SymbolAlertListOnPageTest, TheSortArrowShowsByTheSymbolOnly)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    m_pPane->SwitchAlertMode(1);
    pList->Invalidate();
    PumpUntilIdle();
    const int nCol = ColumnOf(m_pPane, pList, 48);
    ASSERT_GE(nCol, 0);
    CRect rcHeader;
    ASSERT_TRUE(pList->GetHeaderCellRect(nCol, &rcHeader));
    auto header = [&] {
        pList->Invalidate();
        PumpUntilIdle();
        return ZulWindowImage(pList->GetSafeHwnd()).copy(rcHeader.left, rcHeader.top, rcHeader.Width(),
            rcHeader.Height());
    };
    const QImage unsorted = header();
    const LPARAM at = MAKELPARAM(rcHeader.CenterPoint().x, rcHeader.CenterPoint().y);
    pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    pList->SendMessage(WM_LBUTTONUP, 0, at);
    PumpUntilIdle();
    ASSERT_EQ(pList->GetSortState(), 1);
    const QImage sorted = header();
    // How many pixels have the header's text colour: the title's, and the arrow's.
    auto ink = [&](const QImage& image) {
        return CountColour(image, CRect(0, 0, image.width(), image.height()), Colour(56));
    };
    EXPECT_GT(ink(sorted), ink(unsorted) + 5) << "the arrow";
    m_pPane->SwitchAlertMode(0);
    ASSERT_TRUE(pList->GetHeaderCellRect(nCol, &rcHeader));
    EXPECT_EQ(ink(header()), ink(unsorted)) << "no arrow in arrival order";
}

// The find bar's two kind buttons tell what each searches by, in the view's
// own tool tip.
TEST_F(SymbolAlertListOnPageTest, TheFindBarsKindButtonsHaveTheirTips)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    CToolTipCtrl* pTip = pList->GetToolTip();
    ASSERT_NE(pTip, nullptr);
    CWnd* pFindBar = m_pPane->GetDlgItem(ALERTLIST_FIND_BAR_ID);
    ASSERT_NE(pFindBar, nullptr);
    const std::pair<UINT, const char*> tips[] = {{FINDBAR_MODE1_ID, "依代號或名稱搜尋"}, {FINDBAR_MODE2_ID, "依警示名稱搜尋"}};
    for (const auto& tip : tips) {
        CWnd* pButton = pFindBar->GetDlgItem(tip.first);
        ASSERT_NE(pButton, nullptr) << tip.first;
        CToolInfo info;
        ASSERT_TRUE(pTip->GetToolInfo(info, pButton)) << tip.first;
        EXPECT_STREQ(info.lpszText, tip.second);
        EXPECT_NE(info.uFlags & TTF_SUBCLASS, 0u) << "the button's own moves show it";
    }
}

// While the columns overflow, the pane's column buttons stand over the
// header's right end: the title of a column cut there is kept left of them,
// where it does not show cut in half.
TEST_F(SymbolAlertListOnPageTest, NoTitleIsDrawnBeneathTheColumnButtons)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    const int nCount = ColumnOf(m_pPane, pList, -2);
    ASSERT_GT(nCount, pList->GetFirstScrolledColumn());
    int nRight = 0;
    for (int nCol = 0; nCol <= nCount; ++nCol)
        nRight += pList->GetColumn(nCol)->nWidth;
    // The first column widened until the list's right edge cuts the count
    // column, whose title stands at its right, 6 pixels before its end.
    CRect rcList;
    pList->GetClientRect(&rcList);
    pList->SetColumnWidth(0, pList->GetColumn(0)->nWidth + rcList.Width() + 6 - nRight, FALSE);
    pList->RecalcLayout();
    pList->Invalidate();
    PumpUntilIdle();
    ASSERT_TRUE(pList->ColumnsOverflow(0));
    const QImage image = ZulWindowImage(pList->GetSafeHwnd());
    const int nHeader = pList->GetHeaderHeight();
    const int nButtons = rcList.right - ALERTLIST_COLUMN_BUTTON_WIDTH;
    EXPECT_GT(CountColour(image, CRect(0, 0, nButtons, nHeader), Colour(56)), 0);
    EXPECT_EQ(CountColour(image, CRect(nButtons, 0, rcList.right, nHeader), Colour(56)), 0);
}

// The page prints the list through the page's own mapping, where the page
// shows it: the paper holds the list's picture at the list's place on the
// page, below the header's band, which stays blank, as does the margin.
TEST_F(SymbolAlertListOnPageTest, ThePrintedPageShowsTheListAtItsPlace)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    CPageViewWnd* pPage = ActivePage();
    ASSERT_NE(pPage, nullptr);
    CRect rcPage;
    pPage->GetClientRect(&rcPage);
    CClientDC screen(pPage);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    // A paper as wide as the screen, on which the page prints at its own size,
    // centred and 200 down.
    const int cx = dc.GetDeviceCaps(HORZRES);
    const int cy = rcPage.Height() + 400;
    ASSERT_EQ(CmuView::PrintScale(cx, dc.GetDeviceCaps(VERTRES), rcPage.Width(), rcPage.Height()), 1);
    const int nLeft = (cx - rcPage.Width()) / 2;
    const int nTop = 200;
    ASSERT_GE(nLeft, 0);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, cx, cy));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const COLORREF crPaper = RGB(255, 255, 255);
    dc.FillSolidRect(0, 0, cx, cy, crPaper);
    pPage->Print(&dc, 1, 1, NULL);

    int nStray = 0;
    for (int y = 0; y < cy; y += 2)
        for (int x = 0; x < cx; x += 2)
            nStray += (y < nTop || x < nLeft) && dc.GetPixel(x, y) != crPaper ? 1 : 0;
    EXPECT_EQ(nStray, 0) << "drawn over the header or the margin";

    // The list's texts and marks, all that is not its background, where the
    // screen shows them.
    CRect rcList;
    pList->GetWindowRect(&rcList);
    pPage->ScreenToClient(&rcList);
    const QImage shown = ZulWindowImage(pList->GetSafeHwnd());
    const QRgb background = shown.pixel(shown.width() - 1, shown.height() - 1);
    int nSame = 0;
    int nDrawn = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb px = shown.pixel(x, y);
            if (px == background)
                continue;
            ++nDrawn;
            nSame += dc.GetPixel(nLeft + rcList.left + x, nTop + rcList.top + y) == RGB(qRed(px), qGreen(px), qBlue(px))
                ? 1 : 0;
        }
    }
    ASSERT_GT(nDrawn, 0);
    EXPECT_GT(nSame, nDrawn * 4 / 5) << nSame << " of " << nDrawn << " drawn pixels where the screen shows them";
    dc.SelectObject(pOld);
}

// Logout and login again, twice: a logout empties the list, and the notice of
// every quote login, which asks the alert service to resend, leaves the list
// with the day's alerts the service holds.
TEST_F(SymbolAlertListOnPageTest, EveryQuoteLoginLeavesTheDaysAlertsListed)
{
    CSymbolAlertListWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr) << "no alerts reached the page's list";
    auto* pStore = dynamic_cast<CKWSymbolAlertStore*>(GetIKWSymbolAlertDataHandle());
    ASSERT_NE(pStore, nullptr);
    // Twice: the reset the service tells is followed by the list's request
    // and the service's answer.
    auto settle = [&] {
        for (int i = 0; i < 2; ++i) {
            FlushKWSymbolAlertData();
            PumpUntilIdle();
        }
        return pList->GetFlatItems().size();
    };
    BYTE loginNotice[MUS_NOTIFY_RECORD_SIZE] = {};
    const int nConnStateCall = 18;
    memcpy(loginNotice + MUS_NOTIFY_CMD_CODE_OFFSET, &nConnStateCall, sizeof(nConnStateCall));
    strcpy(reinterpret_cast<char*>(loginNotice + MUS_NOTIFY_CMD_TEXT_OFFSET), "2 ");
    for (int nRound = 0; nRound < 2; ++nRound) {
        SCOPED_TRACE(nRound);
        LogoutKWSymbolAlertData();
        EXPECT_EQ(settle(), 0u);
        for (int i = 0; i < 3 + nRound; ++i)
            pStore->GetWorker().Push(MakeAlert("2330.TW", 1, 100.0 + i));
        pStore->AnnouncePending(2);
        EXPECT_EQ(settle(), static_cast<size_t>(3 + nRound));
        m_pPane->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(loginNotice));
        EXPECT_EQ(settle(), static_cast<size_t>(3 + nRound));
        pStore->GetWorker().Push(MakeAlert("2317.TW", 2, 90.0));
        pStore->AnnouncePending(2);
        EXPECT_EQ(settle(), static_cast<size_t>(4 + nRound)) << "live alerts still come, once";
    }
}
