// CQuickBarWnd3: the quick-bar host of the variant-3 quick-trade window, its
// child 6633: the futures bar (command 1030) or the options bar (1031), the
// third slot (1032) empty. The bars' look follows the settings' bar size and
// the side-bar status; their messages reach the window through its owner
// interface.
#pragma once

#include "outside/muTrade/QuickBarBase3.h"
#include "platform/mfc.h"
#include "trade/quicktrade/QuickBarSlots.h"

class COrder;
class CSideBarStatus;
class CTradeBarSetting3;
class IQuickTradeOwner;

#define QT_BAR_FUTURES3 1030
#define QT_BAR_OPTIONS3 1031
#define QT_BAR_EMPTY3 1032

class CQuickBarWnd3 : public CWnd {
    DECLARE_DYNAMIC(CQuickBarWnd3)
public:
    CQuickBarWnd3();

    BOOL Create(CWnd* pParent, const RECT& rect);
    void SetOwner(IQuickTradeOwner* pOwner) { m_pOwner = pOwner; }
    void SetSettings(CTradeBarSetting3* pSettings) { m_pSettings = pSettings; }
    void SetSideBarStatus(CSideBarStatus* pStatus) { m_pSideBar = pStatus; }

    BOOL GetAccount(AccInfo* pInfo);
    BOOL FillOrder(COrder* pOrder);
    // nKind 1 futures, 2 options; another kind changes nothing.
    void SetSymbol(int nKind, CString strSymbol);
    void ResetBar();
    int SetVolArray(const CUIntArray& arr);
    int SetAccountState(void* pData, int nState);
    // The shown bar's font and side-panel button from the settings.
    void UpdateLook();
    // 0 without settings or a shown bar.
    int GetShowReportWidth() const;
    // A number key presses its quantity button; FALSE without a shown bar.
    virtual BOOL OnNumberKey(int n);
    void SelectBar(UINT nCommand);
    UINT GetActiveCommand() const { return m_slots.GetActiveCommand(); }
    CQuickBarBase3* GetActiveBar() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnBarCommand(UINT nID);
    afx_msg void OnUpdateBarCommand(CCmdUI* pCmdUI);
    afx_msg LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSidePanel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFocus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CQuickBarSlots m_slots;
    IQuickTradeOwner* m_pOwner = NULL;
    CTradeBarSetting3* m_pSettings = NULL;
    CSideBarStatus* m_pSideBar = NULL;
    CUIntArray m_volumes;
};
