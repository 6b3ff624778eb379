// The match report pane's marquee: the pane's newest fills scrolling one
// after another, or a line saying there are none yet. It reads its fonts
// and speed from the pane's settings and leaves its menu to the pane.
#pragma once

#include "panes/index/MarqueeWnd.h"
#include "panes/reports/MatchReportTicker.h"

class CModeData;
class CMsgSymbol;

class CMatchReportMarqueeWnd : public CMarqueeWnd {
public:
    static constexpr UINT MARQUEE_ID = 9194;

    void AddReports(CMsgSymbol* pSymbol);
    void SetReports(const CMatchReportLineList& list);
    void ResetData();
    // The row laid out anew from the fills it holds, as the pane's list has
    // been emptied or refilled.
    void Reload();
    void RemeasureAll();
    // Speeds 1, 2 and 3 of the pane's settings step by 0, 3 and 6.
    void ApplySpeed();
    void OnPaneReady() {}
    CMatchReportTicker& GetSource() { return m_source; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL CreateItems(CMarqueeItemArray& arr, int nCount) override;
    BOOL InitItems(CMarqueeItemArray& arr) override;
    void AppendItems(CMarqueeItemArray& arr) override;
    void OnBarContextMenu(CWnd* pWnd, int x, int y) override;
    CFont* GetFont(int nType) override;
    CFontRef* GetFontRef(int nType) override;
    void DrawBackground(CDC* pDC) override;

    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CModeData* GetPaneSettings();

    CMatchReportTicker m_source;
};
