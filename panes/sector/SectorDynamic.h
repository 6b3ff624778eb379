// The sector pane's bubble chart of market dynamics: one bubble per symbol
// of the current tab (the active sector's members, or the group's sector
// indices), placed by its share of the market's volume (or the change of
// that share against the reference share) and by its change ratio, sized by
// its volume; a clicked bubble gets its minute-by-minute trail. Everything
// is recomputed from the keys at every paint. The pane keeps the chart
// hidden while its settings leave the scatter chart off.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muSymbol/ListID.h"
#include "panes/sector/SectorDynamicTabCtrl.h"
#include "platform/mfc.h"

#include <map>
#include <vector>

class CSectorModeData;
class CSectorPaneWnd;
class CStockKey;
class CStockList;

#define SECTOR_DYNAMIC_ID 8031
#define WM_SECTOR_FONT_CHANGED 0x609
#define SECTOR_DYNAMIC_ROTATE_TIMER 1001
#define SECTOR_DYNAMIC_MEMBER_TIMER 1002
#define SECTOR_DYNAMIC_TAB_HEIGHT 18

struct SectorBubble {
    CString strSymbol;
    CString strName;
    double dX = 0;
    double dChange = 0;
    int nVolume = 0;
};

struct AxisLabel {
    int x = 0;
    int y = 0;
    CString strText;
};

class CSectorDynamic : public CWnd {
public:
    CSectorDynamic();
    ~CSectorDynamic() override;

    BOOL Init();
    virtual BOOL Refresh(BOOL bReload);
    // Printing: the chart and its tab strip; bOffset moves the chart to its
    // place in the window, and is forced on while an off-screen DC is used.
    virtual void DrawToDC(CDC* pDC, BOOL bOffset);
    void ReloadRelatedSymbols();
    void OnPaneShow(BOOL bShow);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CSectorPaneWnd* GetSectorPane() const;
    CSectorModeData* GetSectorModeData() const;

    // Data of the current tab.
    BOOL InitGroupList();
    BOOL InitStockList();
    void ReloadStockList();
    void InitIndexKeys();
    BOOL InitData();
    void ClearRelatedSymbols();
    BOOL LoadRelatedSymbols();
    int FindActiveSector() const;
    void GetChangeRatio();
    void GetVolumePC();
    void GetVolumePCChange();
    // The share in percent of a volume in the index total by the symbol
    // type: an index's as it stands, a Hong Kong stock's over the index
    // key's multiplier nFactor (1 for 0), any other's in ten-thousandths;
    // FALSE while a Hong Kong stock has no multiplier.
    static BOOL CalcVolumeShare(int nType, double dVolume, double dTotal, int nFactor, double* pdShare);
    void CalcTrail(const CString& strSymbol);
    // Hundredths of a percent of the price against the key's reference; 0
    // without one.
    static int CalcChangeRatio(const CStockKey* pKey, int nPrice);
    void AddTrailPoint(int nTime, CStockKey* pKey, double dMarketVolume, double dVolume, double dChange);
    void AddCurrentTrailPoint(CStockKey* pKey, CStockKey* pIndexKey, CStockKey* pSecondKey);

    // Geometry of the last layout or paint.
    void Layout(int cx, int cy);
    void CalcChartRect(CDC* pDC);
    int ValueToX(double dValue) const;
    int ValueToY(double dValue) const;
    int CalcRadius(double dVolume) const;
    CString HitTest(CPoint pt) const;
    void DrawChart(CDC* pDC);

    // The text, at most 512 characters, in the status bar of the window's
    // main frame.
    static void SetStatusMessage(CWnd* pWnd, LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));

    const std::vector<SectorBubble>& GetBubbles() const { return m_bubbles; }
    const std::vector<POINT>& GetTrail() const { return m_trail; }
    const std::vector<AxisLabel>& GetXLabels() const { return m_xLabels; }
    const std::vector<AxisLabel>& GetYLabels() const { return m_yLabels; }
    const std::map<HRGN, CString>& GetRegionMap() const { return m_regionMap; }
    const std::map<CString, CRect>& GetRectMap() const { return m_rectMap; }
    const CStringArray& GetRelatedSymbols() const { return m_arrRelated; }
    CStockList* GetGroupList() const { return m_pGroupList; }
    CStockKey* GetSecondIndexKey() const { return m_pSecondIndexKey; }
    const CString& GetSelected() const { return m_strSelected; }
    const CRect& GetChartRect() const { return m_rcChart; }
    // The key of the current tab's item i; NULL while the pool lacks it.
    CStockKey* GetItemKey(int i) const;
    int GetItemCount() const;
    CPoint GetOrigin() const { return CPoint(m_nX0, m_nY0); }
    double GetXMax() const { return m_dXMax; }
    double GetXMin() const { return m_dXMin; }
    double GetYMax() const { return m_dYMax; }
    double GetYMin() const { return m_dYMin; }
    double GetTotalVolume() const { return m_dTotalVolume; }
    double GetTotalVolume2() const { return m_dTotalVolume2; }
    int GetTab() const { return m_nTab; }
    CSectorDynamicTabCtrl& GetTabCtrl() { return m_tabs; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnTabChange();
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefreshData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFontChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CStockKey* GetIndexKey() const;
    CString GetItemSymbol(int i) const;
    // The pool key of the symbol, asked for its quote and ticks.
    CStockKey* AddAndUpdate(const CString& strSymbol);
    // The index total of the volume shares; FALSE when a share cannot be
    // taken. dLast: the volume last read from an index key.
    BOOL CalcTotalVolume(BOOL bLog, double* pdLast);
    // The share of the volume by the key's symbol type; FALSE when the
    // index key's multiplier is missing, which ends the loop.
    BOOL CalcShare(CStockKey* pKey, double dVolume, double* pdShare) const;
    void ClearRegions();
    void ClearChartData();
    void SelectTab(int nTab);
    void DrawGrid(CDC* pDC);
    void DrawXLabels(CDC* pDC);
    void DrawYLabels(CDC* pDC);
    void DrawAxisLabels(CDC* pDC, const std::vector<AxisLabel>& labels, BOOL bYAxis);
    void DrawData(CDC* pDC);
    void DrawBubble(CDC* pDC, const CRect& rcBubble, COLORREF cr);
    void AddBubbleTip(const SectorBubble& bubble, const CRect& rcBubble);
    void DrawTrail(CDC* pDC);
    void PaintClient(CDC* pDC, const CRect& rcFill);
    COLORREF Color(int nIndex) const;
    CFont* GetDigitFont() const;

    std::vector<SectorBubble> m_bubbles;
    std::map<HRGN, CString> m_regionMap;
    std::map<CString, CString> m_tipMap;
    std::map<CString, CRect> m_rectMap;
    std::vector<AxisLabel> m_xLabels;
    std::vector<AxisLabel> m_yLabels;
    std::vector<POINT> m_trail;
    double m_dYMax = 0;
    double m_dYMin = 0;
    double m_dXMax = 0;
    double m_dXMin = 0;
    double m_dTotalVolume = 0;
    double m_dTotalVolume2 = 0;
    CRect m_rcChart;
    int m_nX0 = 0;
    int m_nY0 = 0;
    CString m_strSelected;
    CToolTipCtrl m_tip;
    CSectorDynamicTabCtrl m_tabs;
    BOOL m_bInitialized = FALSE;
    int m_nTab = 0;
    CStockkeyPoolMgr m_pool;
    CListID m_listID;
    CStockList* m_pGroupList = NULL;
    CStockKey* m_pSecondIndexKey = NULL;
    CStringArray m_arrRelated;
    BYTE m_bReloadOnShow = 0;
};
