// A K-line pane over the simulated market, with its own settings and the
// language pack's colours, under a plain parent window.
#pragma once

#include "base/AppPaths.h"
#include "base/ColorSet.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TAChartWnd.h"
#include "charts/settings/KChartModeData.h"
#include "panes/PaneItem.h"
#include "platform/core/Clock.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// A K-line pane with its own settings and colours, outside a pane frame; its
// item keeps drawn tools, as a pane of a page does.
class CTestKChartPane : public CKChartPaneWnd {
public:
    CKChartModeData* GetKChartModeData() override
    {
        if (m_bItemSettings)
            return CKChartPaneWnd::GetKChartModeData();
        return m_pPageData != nullptr ? m_pPageData : &m_data;
    }
    CPaneItem* GetPaneItem() override { return &m_item; }
    CColorSet* GetChartColorSet() override { return m_pColors; }
    // The simulated market entitles everyone to live data.
    BOOL IsIntradayRestricted() override { return m_bEndOfDayOnly || CKChartPaneWnd::IsIntradayRestricted(); }
    CKChartModeData m_data;
    // Settings a page's pane item holds, in place of the pane's own.
    CKChartModeData* m_pPageData = nullptr;
    // The settings are the item's, as a pane of a page has them.
    BOOL m_bItemSettings = FALSE;
    CPaneItem m_item;
    CColorSet* m_pColors = nullptr;
    BOOL m_bEndOfDayOnly = FALSE;
};

class CKChartPaneFixture : public CStockMgrOverMarketTest {
protected:
    void SetUp() override
    {
        CStockMgrOverMarketTest::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        ASSERT_TRUE(GetAppPaths()->LoadDefaultColorSet(&m_colors));
        ASSERT_TRUE(m_colors.SelectStyle(0));
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 660, 420);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        CProcessClock::Reset();
        if (m_pPane != nullptr && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        DestroyWindow(m_hParent);
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CStockMgrOverMarketTest::TearDown();
    }

    // STEP acts on the dialog once; boxes are answered IDOK and kept.
    INT_PTR RunDialog(const std::function<INT_PTR()>& run, const std::function<void(HWND)>& step)
    {
        return m_run.Run(run, step);
    }

    // A pane of 2330.TW at nFreq; prepare, when given, shapes it before it is made.
    CTestKChartPane* Open(int nFreq, const std::function<void(CTestKChartPane&)>& prepare = nullptr)
    {
        m_pPane = new CTestKChartPane;
        m_pPane->m_pColors = &m_colors;
        m_pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
        m_pPane->m_data.SetFreq(nFreq);
        if (prepare)
            prepare(*m_pPane);
        m_pPane->m_data.Validate();
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 400), CWnd::FromHandle(m_hParent), 1))
            return nullptr;
        m_pPane->InitialUpdate();
        m_pPane->SetPaneActive(TRUE);
        PumpUntilIdle();
        return m_pPane;
    }

    // The tool point of the chart's newest bar at its close.
    static CToolPoint NewestToolPoint(CTAChartWnd* pChart)
    {
        double dValue = 0;
        int nDate = 0;
        int nTime = 0;
        EXPECT_TRUE(pChart->GetAreaToolPoint(pChart->GetModeData(), 0, &dValue, &nDate, &nTime));
        CToolPoint point;
        BOOL bExact = FALSE;
        EXPECT_TRUE(pChart->FindToolPoint(0, nDate, nTime, dValue, &point, &bExact));
        EXPECT_TRUE(bExact);
        return point;
    }

    // What the chart draws of itself, in a memory DC.
    struct Picture {
        CDC dc;
        CBitmap bitmap;
        CBitmap* pOld = nullptr;
        ~Picture() { dc.SelectObject(pOld); }
    };
    void Draw(CTAChartWnd* pChart, Picture& picture)
    {
        CRect rc;
        pChart->GetClientRect(&rc);
        ASSERT_TRUE(picture.dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(picture.bitmap.CreateBitmap(rc.Width(), rc.Height(), 1, 32, nullptr));
        picture.pOld = picture.dc.SelectObject(&picture.bitmap);
        pChart->DrawChart(&picture.dc);
    }
    int CountUnlike(CDC& dc, const CRect& rc, COLORREF cr)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += dc.GetPixel(x, y) != cr ? 1 : 0;
        return n;
    }
    int CountLike(CDC& dc, const CRect& rc, COLORREF cr)
    {
        return rc.Width() * rc.Height() - CountUnlike(dc, rc, cr);
    }

    zultest::CDialogRun m_run;
    std::vector<CString>& m_boxes = m_run.m_boxes;
    int& m_nDialogs = m_run.m_nDialogs;
    HMODULE m_hPack = NULL;
    CColorSet m_colors;
    HWND m_hParent = nullptr;
    CTestKChartPane* m_pPane = nullptr;
};
