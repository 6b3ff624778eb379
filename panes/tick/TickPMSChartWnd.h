// The chart view of the pre-market simulation board: the simulated matches
// of list 48 drawn as the tick chart draws its deals, over the symbol's two
// simulation periods. It lives inside the board, keeps settings of its own
// and takes no clicks.
#pragma once

#include "panes/tick/TickChartWnd.h"

#include <memory>

#define PMS_CHART_SERIES 48

class CTickPMSChartWnd : public CTickChartWnd {
    DECLARE_DYNCREATE(CTickPMSChartWnd)
public:
    CTickPMSChartWnd();
    ~CTickPMSChartWnd() override;

    CPaneItem* GetPaneItem() override;
    CWnd* GetOwnerPane() override;
    CWnd* GetOwnerWnd() override;
    CTickModeData* GetModeData() override;
    void OnChangeFontSize() override;
    void OnWindowStatus(BOOL bShown) override;
    void DrawTimeAxis(CDC* pDC, CRect rcTime, CRect rcPanel) override;
    void DoDrawMin(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nScaleHigh, int nScaleLow,
        int nBasePrice, int nCount, BOOL bSingleScale) override;
    void DoDrawMinVol(CDC* pDC, CRect rcVol) override;
    BOOL LoadTradeSessions(CStockKey* pKey, CTickModeData* pData) override;
    BOOL CalcPriceHighLow(CStockAttr* pKey, int nFrom, int nTo, int* pMax, int* pMin) override;
    BOOL CalcMaxVolume(int* pChanged) override;

    void InitModeData();
    void SyncModeFonts();
    void DrawTimeLabels(CDC* pDC, CStockKey* pKey, CRect rcAxis, CRect rcBody);
    // A period "HHMMhhmm" as its start and end, seconds of the day; the end
    // nTail minutes later. FALSE for an empty text.
    static BOOL ParsePeriod(const CString& strPeriod, int nTail, UINT* pStart, UINT* pEnd);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CTickModeData> m_pModeData;
};
