// CTickMarqueeWnd: the time-and-sales pane's marquee ("UIType" not 1, "Type"
// not 1), window id 9031: the latest alert trade of each of the list's
// symbols scrolling across the pane's top, or, before any, the time and the
// login message. Alerts arrive on the quote library's thread through the
// alert hub and wait there, raw, until the main thread makes them records.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "panes/index/MarqueeWnd.h"
#include "panes/index/TickMarqueeRecords.h"
#include "panes/quote/ITSPaneView.h"
#include "panes/tick/AlertTSEventHub.h"

#include <mutex>
#include <utility>
#include <vector>

class CStockListHolder;
class RUVModeData;

// The marquee family's name for the alert hub's sink.
using ITickAlertSink = IAlertTSSink;

class CTickMarqueeWnd : public CMarqueeWnd, public ITSPaneView, public ITickAlertSink {
public:
    static constexpr UINT kWindowID = 9031;
    static constexpr int kStoreLimit = 400;

    CTickMarqueeWnd(RUVModeData* pData, CStockListHolder* pSource) : m_pSource(pSource), m_pModeData(pData) {}
    ~CTickMarqueeWnd() override;

    using CMarqueeWnd::Create;
    using CMarqueeWnd::Print;
    BOOL Create(CWnd* pParent, const CRect& rcClient, const CRect& rcTitle, int nColumns) override;
    BOOL Destroy() override;
    BOOL SetData(CListID* pListID, RUVModeData* pData) override;
    void OnFontChange() override { Relayout(); }
    void Reapply() override { Relayout(); }
    void OnColorSetChange() override { Redraw(); }
    void Refresh(const CRect&, const CRect&) override { Relayout(); }
    void Print(CDC* pDC, int nScale) override;
    void Layout(const CRect& rcClient, const CRect& rcTitle, int nMode) override;
    void DrawTitle(CDC*, const CRect&, CFont*) override {}
    void SetMarqueeSpeed(int nSpeed) override { SetSpeed(nSpeed); }
    BOOL Freeze(BOOL bFreeze) override { return SetHold(bFreeze); }
    BOOL Reserved12(int) override { return TRUE; }
    BOOL Reserved13(int) override { return TRUE; }
    int GetSymbolText(CString* pText) override;
    // The pane goes on with the list's own handling.
    LRESULT OnZNDataNotify(WPARAM, LPARAM) override { return 1; }
    void OnMUSNotify(WPARAM, LPARAM) override {}

    void OnAlertTSEvent(const void* pRecord) override;

    void Relayout();
    void Redraw();
    void ResetData();
    void SetStoreLimit(int n);
    // The alerts arrived so far become the store's records: one per symbol.
    void TakeArrivals();
    int GetStoreLimit();
    int GetSpeed() const { return m_data.GetSpeed(); }
    // The bar's height for the settings' fonts.
    int GetBarHeight();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL CreateItems(CMarqueeItemArray& arr, int nCount) override;
    BOOL InitItems(CMarqueeItemArray& arr) override;
    void AppendItems(CMarqueeItemArray& arr) override;
    void OnBarContextMenu(CWnd* pWnd, int x, int y) override;
    CFont* GetFont(int nType) override;
    CFontRef* GetFontRef(int nType) override;
    HCURSOR LoadCursor(UINT nID) override;
    void DrawBackground(CDC* pDC) override;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    BOOL FillItem(CMarqueeItemArray& arr);
    // The symbol of the alert under the point, on its name.
    BOOL SymbolAt(CPoint point, CString& strSymbol);
    void RemeasureRows();

    CStockListHolder* m_pSource;
    std::mutex m_lock;
    std::vector<std::pair<int, AlertTickData>> m_arrived;
    CTickMarqueeRecordStore m_store;
    RUVModeData* m_pModeData;
    BOOL m_bSink = FALSE;
};

// The tick pane family's name for the marquee.
using RUVMarqueeView = CTickMarqueeWnd;
