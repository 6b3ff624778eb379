// The main window's tool bars: their state kept and brought back, and the
// picture of a wrapped bar, its expand popup and the status bar's tabs.
#include "tests/platform/kit/XTPCommandBarsFixture.h"

namespace {


// The main window's tool bars by number; the stretched ones and the two that start hidden.
const UINT kMainBars[] = {6993, 6994, 6995, 7000, 6992, 6999, 7009, 7001, 7010};

// A void function because the fatal ASSERT_NE returns from it; a failure there leaves this helper
// and not the calling test, which runs on with the bars added so far. The 0 among the buttons is
// MFC's ID_SEPARATOR, so a bar holds two buttons with a gap between them.
void AddMainBars(CXTPCommandBars* pBars, BOOL bWithHtmlBar)
{
    const UINT buttons[] = {ID_QUOTE, 0, ID_CHART};
    for (UINT nBar : kMainBars) {
        // Leaving 7010 out gives the second window fewer bars than the saved state names, the case
        // of a bar that is gone.
        if (nBar == 7010 && !bWithHtmlBar)
            continue;
        CString strName;
        strName.Format("Bar %u", nBar);
        CXTPToolBar* pBar = pBars->Add(strName, nBar == 7000 ? xtpBarFloating : xtpBarTop);
        ASSERT_NE(pBar, nullptr);
        pBar->SetBarID(nBar);
        pBar->SetButtons(buttons, 3);
        if (nBar == 6999 || nBar == 7009 || nBar == 7001 || nBar == 7010)
            pBar->SetFlags(xtpFlagStretched | xtpFlagHideWrap);
        if (nBar == 7000 || nBar == 7010)
            pBar->SetVisible(FALSE);
    }
    // The layout is worked out here because callers read window rectangles and dock rows straight
    // after this returns.
    pBars->RecalcFrameLayout();
}

// The docked bars' rows by number, top to bottom on each side; the bars left
// out do not count.
std::vector<std::vector<UINT>> RowsOf(CFrameWnd* pFrame, const std::vector<UINT>& leftOut)
{
    // Walks the top dock bar and then the bottom one, so the bottom side's rows follow the top
    // side's in the result. A row whose bars are left out disappears instead of staying as an
    // empty entry, which lets two windows be compared when one lacks a bar.
    std::vector<std::vector<UINT>> rows;
    for (UINT nDockBar : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM}) {
        auto* pDockBar = DYNAMIC_DOWNCAST(CDockBar, pFrame->GetDlgItem(static_cast<int>(nDockBar)));
        if (pDockBar == nullptr)
            continue;
        // Starts over for each side, so a bar in the bottom side's row 0 does not join a top row
        // that was also numbered 0.
        int nLastRow = -1;
        for (CControlBar* pControlBar : pDockBar->GetDockedBars()) {
            auto* pBar = DYNAMIC_DOWNCAST(CXTPToolBar, pControlBar);
            if (pBar == nullptr || std::find(leftOut.begin(), leftOut.end(), pBar->GetBarID()) != leftOut.end())
                continue;
            int nRow = pDockBar->GetRowOf(pBar);
            // A change of row number opens a new entry; the test for an empty list keeps
            // rows.back() below valid. Bars in rows 0, 0, 1 give two entries, the first with two
            // bars.
            if (nRow != nLastRow || rows.empty())
                rows.emplace_back();
            nLastRow = nRow;
            rows.back().push_back(pBar->GetBarID());
        }
    }
    return rows;
}

// Where a bar stands: its side (floating with its corner) and visibility.
std::string PlaceOf(CXTPToolBar* pBar)
{
    // The bar must not be null. For a docked bar the text names the side and the visibility but
    // neither row nor offset; RowsOf covers the order.
    CDockBar* pDockBar = pBar->m_pDockBar;
    if (pDockBar == nullptr)
        return "nowhere";
    CString strPlace;
    if (pDockBar->m_bFloating) {
        CRect rc;
        // The position comes from the frame around the floating bar, since that frame is what
        // stands on the desktop.
        pBar->GetDockingFrame()->GetWindowRect(&rc);
        strPlace.Format("floating at %d,%d %s", static_cast<int>(rc.left), static_cast<int>(rc.top),
            pBar->IsVisible() ? "shown" : "hidden");
    } else {
        strPlace.Format("dock %d %s", pDockBar->GetDlgCtrlID(), pBar->IsVisible() ? "shown" : "hidden");
    }
    return strPlace.GetString();
}

TEST_F(XTPCommandBarsTest, BarStateComesBackAndSkipsGoneBarsAndDamagedValues)
{
    // The application object supplies the name and registry key under which the state is kept, so
    // it has to live until the last load.
    CWinApp app("ZulBarsApp");
    app.SetRegistryKey("Zul Test Company");
    AddMainBars(Bars(), TRUE);
    Bars()->GetToolBar(6994)->SetVisible(FALSE);
    CRect rcFirst;
    Bars()->GetToolBar(6993)->GetWindowRect(&rcFirst);
    // Starts at 6993's right edge with the same top and bottom, so docking to it puts 6995 in the
    // same row instead of a new one.
    CRect rcBeside(rcFirst.right, rcFirst.top, rcFirst.right + 40, rcFirst.bottom);
    m_pFrame->DockControlBar(Bars()->GetToolBar(6995), AFX_IDW_DOCKBAR_TOP, &rcBeside);
    Bars()->DockCommandBar(Bars()->GetToolBar(7001), xtpBarBottom);
    Bars()->FloatCommandBar(Bars()->GetToolBar(7000), CPoint(300, 200));
    Bars()->GetToolBar(7000)->SetVisible(TRUE);
    Bars()->RecalcFrameLayout();
    // Filled in the order of kMainBars, so saved[i] belongs to kMainBars[i]; the comparison after
    // the load relies on it.
    std::vector<std::string> saved;
    for (UINT nBar : kMainBars)
        saved.push_back(PlaceOf(Bars()->GetToolBar(nBar)));
    // 6992 and 7010 are left out because the next window will not bring them back. What remains is
    // the menu bar, the pair, then 6994, 6999 and 7009, and 7001 at the bottom: six rows. 7000
    // floats and is in neither dock bar.
    std::vector<std::vector<UINT>> rows = RowsOf(m_pFrame, {6992, 7010});
    // The menu bar, 6993 with 6995 beside it, and the rest each in a row of its own.
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[1], (std::vector<UINT>{6993, 6995}));
    // Saved while the window still has its bars; the pump after the destruction lets its last
    // messages go before the next window is made.
    Bars()->SaveBarState("1\\BarState");
    m_pFrame->DestroyWindow();
    PumpUntilIdle();

    // The next window has no bar 7010 and finds 6992's value damaged.
    CXTRegistryManager registry;
    ASSERT_TRUE(registry.LoadAppNames());
    HKEY hKey = registry.GetSectionKey("1\\BarState", KEY_WRITE);
    ASSERT_NE(hKey, nullptr);
    // Six bytes are too few for a record: the rectangle edited further down starts at byte 24.
    const BYTE damaged[] = {1, 0, 0, 0, 0x3C, 0x1B};
    ::RegSetValueEx(hKey, "Bar-6992", 0, REG_BINARY, damaged, sizeof(damaged));
    ::RegCloseKey(hKey);
    m_pFrame = MakeFrame();
    ASSERT_NE(m_pFrame, nullptr);
    // The handle follows the new frame, because TearDown asks it whether there is still a window
    // to destroy.
    m_hFrame = m_pFrame->m_hWnd;
    AddMainBars(Bars(), FALSE);
    // Taken before the load: a bar whose value cannot be read is expected to stay where
    // AddMainBars put it.
    std::string strDefault6992 = PlaceOf(Bars()->GetToolBar(6992));
    Bars()->LoadBarState("1\\BarState");
    // Three outcomes: 7010 must not be created by the load, 6992 keeps its default place, and the
    // others stand where they were saved, hidden ones included.
    for (size_t i = 0; i < sizeof(kMainBars) / sizeof(kMainBars[0]); ++i) {
        SCOPED_TRACE(kMainBars[i]);
        CXTPToolBar* pBar = Bars()->GetToolBar(kMainBars[i]);
        if (kMainBars[i] == 7010)
            EXPECT_EQ(pBar, nullptr);
        else if (kMainBars[i] == 6992)
            EXPECT_EQ(PlaceOf(pBar), strDefault6992);
        else
            EXPECT_EQ(PlaceOf(pBar), saved[i]);
    }
    EXPECT_EQ(RowsOf(m_pFrame, {6992, 7010}), rows);

    // A floating bar stored off every screen comes back into the work area.
    hKey = registry.GetSectionKey("1\\BarState", KEY_READ | KEY_WRITE);
    ASSERT_NE(hKey, nullptr);
    BYTE record[40] = {};
    DWORD dwType = 0;
    // Holds the buffer's size going in and the value's size coming out; ERROR_SUCCESS below also
    // shows that the stored value fits in 40 bytes.
    DWORD cbRecord = sizeof(record);
    ASSERT_EQ(::RegQueryValueEx(hKey, "Bar-7000", nullptr, &dwType, record, &cbRecord), ERROR_SUCCESS);
    const LONG offScreen[] = {5000, 5000, 5100, 5030};
    // Four LONGs of 4 bytes fill bytes 24 to 39, the end of the buffer. The rest of the record
    // stays as it was saved, so the bar still loads as a floating one.
    std::memcpy(record + 24, offScreen, sizeof(offScreen));
    ::RegSetValueEx(hKey, "Bar-7000", 0, REG_BINARY, record, sizeof(record));
    ::RegCloseKey(hKey);
    Bars()->LoadBarState("1\\BarState");
    CRect rcFloat;
    Bars()->GetToolBar(7000)->GetDockingFrame()->GetWindowRect(&rcFloat);
    MONITORINFO info = {};
    // GetMonitorInfo fails unless the size is set first.
    info.cbSize = sizeof(info);
    // Asks for the monitor nearest to where the bar ended up, so the check does not depend on
    // which screen that is.
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromRect(&rcFloat, MONITOR_DEFAULTTONEAREST), &info));
    CRect rcWork(info.rcWork);
    EXPECT_TRUE(rcWork.PtInRect(rcFloat.TopLeft()));
    EXPECT_LE(rcFloat.right, rcWork.right);
}

TEST_F(XTPCommandBarsTest, APictureOfTheBarsAWrappedBarsExpandPopupAndTheStatusBarTabs)
{
    CXTPToolBar* pBar = Bars()->Add("Standard", xtpBarTop);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_STANDARD));
    pBar->GetControl(1)->SetChecked(TRUE);
    // Sixteen captioned buttons are more than the 640 wide frame has room for, so the bar gets an
    // expand button; the check on its rectangle below guards this.
    CXTPToolBar* pLongBar = AddLongBar(16);
    ASSERT_NE(pLongBar, nullptr);
    CXTPStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(m_pFrame));
    const UINT indicators[] = {5061, ID_SEPARATOR};
    ASSERT_TRUE(statusBar.SetIndicators(indicators, 2));
    statusBar.SetCommandBars(Bars());
    statusBar.UseCommandBarsTheme(TRUE);
    statusBar.SetMinHeight(22);
    statusBar.SetPaneWidth(0, 240);
    auto* pTabs = new CXTPTabControl;
    // 5061 ties three things together: the indicator pane, the child window's ID and the pane
    // named to AddControl.
    ASSERT_TRUE(pTabs->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &statusBar, 5061));
    pTabs->InsertItem(0, "首頁");
    pTabs->InsertItem(1, "報價");
    pTabs->InsertItem(2, "交易");
    ASSERT_TRUE(statusBar.AddControl(pTabs, 5061));
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    CRect rcStatus;
    statusBar.GetWindowRect(&rcStatus);
    EXPECT_GE(rcStatus.Height(), 22);

    CRect rcExpand = pLongBar->GetExpandButtonRect();
    ASSERT_FALSE(rcExpand.IsRectEmpty());
    std::string path;
    WhileTracking([&](CXTPCommandBar* pInnermost, INT_PTR*) {
        if (pInnermost == nullptr || pInnermost->m_hWnd == nullptr)
            return true;
        // The first item is marked and the popup painted at once, so that the picture taken next
        // shows it highlighted.
        pInnermost->SetSelected(0, TRUE);
        pInnermost->UpdateWindow();
        // The frame's picture does not hold the popup, which is a window of its own. The file is
        // therefore read back, the popup drawn on top and the result saved under the same path.
        path = SaveWindowPng(m_hFrame, "kit/commandbars");
        QImage picture(QString::fromStdString(path));
        CRect rcPopup;
        pInnermost->GetWindowRect(&rcPopup);
        CPoint ptOrigin(0, 0);
        m_pFrame->ClientToScreen(&ptOrigin);
        QPainter painter(&picture);
        // Turns screen positions into picture positions: with the client area at screen x 10, a
        // popup at 350 is drawn at 340.
        painter.drawImage(rcPopup.left - ptOrigin.x, rcPopup.top - ptOrigin.y, ZulWindowImage(pInnermost->m_hWnd));
        // The painter has to let go of the image before it is saved.
        painter.end();
        picture.save(QString::fromStdString(path), "PNG");
        return true;
    });
    Click(pLongBar->m_hWnd, rcExpand.CenterPoint().x, rcExpand.CenterPoint().y);
    PumpUntilIdle();
    // Stays empty when no popup came up in the menu loop.
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
