// What the module tick chart's tests share: a colour set that tells every
// slot apart, and the chart on the third tab of a tab container under a tick
// pane, whose key can be a table.
#pragma once

#include "charts/TabContainerWnd.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/module/TickChartHKModuleWnd.h"
#include "tests/frame/MainFrameParent.h"
#include "tests/panes/tick/TickPaneDesktop.h"
#include "tests/panes/tick/module/TableKey.h"

// Every slot its own colour, so that each drawing step can be told apart.
class CSlotColorSet : public CColorSet {
public:
    COLORREF GetColor(int nIndex) override { return RGB(nIndex & 0xFF, (nIndex >> 8) * 40 + 17, 91); }
    static COLORREF Of(int nIndex) { return RGB(nIndex & 0xFF, (nIndex >> 8) * 40 + 17, 91); }
};

// The chart with those colours, counting its paints and the areas they cover.
class CTestModuleChart : public CTickChartHKModuleWnd {
    DECLARE_DYNCREATE(CTestModuleChart)
public:
    void DrawContent(CDC* pDC) override
    {
        if (dynamic_cast<CPaintDC*>(pDC) != NULL) {
            ++m_nPaints;
            CRect rc;
            ::GetClipBox(pDC->GetSafeHdc(), &rc);
            m_rcLastPaint = rc;
        }
        CTickChartHKModuleWnd::DrawContent(pDC);
    }
    // -1 asks the main window as the program does; 0 or 1 answers for it.
    BOOL HasActivePageView() override
    {
        return m_nActivePage < 0 ? CTickChartHKModuleWnd::HasActivePageView() : m_nActivePage;
    }
    // Counts the screen points the tools ask to convert.
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override
    {
        ++m_nPointQueries;
        return CTickChartHKModuleWnd::PixelToToolPoint(nSubChart, pPoint, pTool);
    }
    void UseSlotColors() { m_pColorSet = &m_colors; }
    // A main window's colours, for the pictures.
    void UseShippedColors()
    {
        m_shipped.SelectStyle(0);
        m_pColorSet = &m_shipped;
    }

    int m_nPaints = 0;
    int m_nActivePage = -1;
    int m_nPointQueries = 0;
    CRect m_rcLastPaint;
    CSlotColorSet m_colors;
    CColorSet m_shipped;
};

IMPLEMENT_DYNCREATE(CTestModuleChart, CTickChartHKModuleWnd)

class CModulePane : public CTestTickPane {
public:
    // The module view's place among the pane's sub-windows: the feed's
    // notices go on to the container too, marked when they name the pane's symbol.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DRAWTOOL_MODE) {
            ++m_nToolModes;
            m_nToolModeTool = static_cast<int>(wParam);
            m_nToolModeOn = static_cast<int>(lParam);
        }
        const LRESULT nResult = CTestTickPane::WindowProc(message, wParam, lParam);
        if (message != WM_ZUL_QUOTEDATA || m_pModuleView == NULL || !::IsWindow(m_pModuleView->GetSafeHwnd()))
            return nResult;
        const int nKind = static_cast<int>(wParam);
        CString strID;
        if (GetStockKey() != NULL)
            GetStockKey()->GetID(strID, 0);
        const auto* pRecord = reinterpret_cast<const ZNSymbolNotify*>(lParam);
        const BOOL bOwn = nKind >= 3 && nKind <= 6 && pRecord != NULL && strID == pRecord->m_szCode;
        m_pModuleView->OnZNDataNotify(nKind, reinterpret_cast<void*>(lParam), bOwn);
        return nResult;
    }
    // The pane shows the table in place of its key until RestoreKey.
    void UseKey(CStockKey* pKey)
    {
        if (m_pKept == NULL)
            m_pKept = m_pStockKey;
        m_pStockKey = pKey;
    }
    void RestoreKey()
    {
        if (m_pKept != NULL)
            m_pStockKey = m_pKept;
        m_pKept = NULL;
    }

    CTickChildWnd* m_pModuleView = NULL;
    int m_nToolModes = 0;
    int m_nToolModeTool = -1;
    int m_nToolModeOn = -1;

private:
    CStockKey* m_pKept = NULL;
};

class CModuleChartDesktop : public CTickPaneDesktop {
protected:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;

    void TearDown() override
    {
        if (m_pModulePane != nullptr)
            m_pModulePane->RestoreKey();
        if (::IsWindow(m_tabs.GetSafeHwnd()))
            m_tabs.DestroyWindow();
        CTickPaneDesktop::TearDown();
    }
    static void Repaint(CWnd* pChart)
    {
        pChart->Invalidate(FALSE);
        pChart->UpdateWindow();
    }
    // The main window takes the test parent's place: its tool manager
    // serves the panes made after this.
    CMainFrame* UnderMainFrame() { return MakeMainFrameTheParent(m_hParent, TRUE); }
    // The chart shown on the third of the module view's four tabs, under a
    // pane showing a symbol; NULL when any step fails.
    CTestModuleChart* OpenChart(const char* pszSymbol = "0700.HK")
    {
        m_pModulePane = Open<CModulePane>(pszSymbol, 4, CRect(0, 0, kWidth, kHeight + 40));
        if (m_pModulePane == nullptr)
            return nullptr;
        m_pModulePane->m_data.SetYScale(1);
        m_pModulePane->m_data.SetVolumeScale(1);
        CRuntimeClass* const classes[] = {nullptr, nullptr, RUNTIME_CLASS(CTestModuleChart), nullptr};
        const int captions[] = {39068, 39069, 39051, 39058};
        m_tabs.SetTabClasses(classes);
        m_tabs.SetTabCaptionIDs(captions);
        m_tabs.SetInitialTab(2);
        m_tabs.SetOwnerPane(m_pModulePane);
        m_pModulePane->m_pModuleView = &m_tabs;
        if (!m_tabs.CreateSubWnd(m_pModulePane, 60))
            return nullptr;
        m_tabs.MoveWindow(0, 0, kWidth + 2, kHeight + 2 + CTabContainerWnd::STRIP_HEIGHT);
        PumpUntilIdle();
        auto* pChart = dynamic_cast<CTestModuleChart*>(m_tabs.GetTabWnd(2));
        if (pChart != nullptr)
            pChart->UseSlotColors();
        return pChart;
    }
    // The chart over a table day of 0700.HK, reference 405.000.
    CTestModuleChart* OpenTableDay()
    {
        CTestModuleChart* pChart = OpenChart();
        if (pChart == nullptr)
            return nullptr;
        CStockKey* pReal = m_pModulePane->GetStockKey();
        m_table = std::make_unique<CTableKey>(pReal);
        for (int f : {MU_FIELD_DATE, MU_FIELD_UNIT, MU_FIELD_MULTIPLIER})
            m_table->m_fields[f] = pReal->GetField(f);
        m_table->m_fields[MU_FIELD_REF] = kRef;
        FillHKDay(m_table.get(), kRef, 780);
        m_pModulePane->UseKey(m_table.get());
        pChart->OnSymbolChange();
        Repaint(pChart);
        return pChart;
    }

    static constexpr int kRef = 405000;
    CModulePane* m_pModulePane = nullptr;
    CTabContainerWnd m_tabs;
    std::unique_ptr<CTableKey> m_table;
};
