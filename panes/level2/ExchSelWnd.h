// The two-choice exchange strip at the top left of a ranking window: it keeps
// the tick pane's "RankType" (1 the first choice, 2 the second) and tells its
// ranking of a pick with message 1332.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Button.h"

class CTickModeData;

#define EXCHSEL_FIRST_ID 1101
#define EXCHSEL_SECOND_ID 1102
#define WM_EXCHSEL_CHANGED 0x534

class CExchSelWnd : public CWnd {
    DECLARE_DYNCREATE(CExchSelWnd)
public:
    CExchSelWnd();
    ~CExchSelWnd() override;

    virtual void DrawBackground(CDC* pDC);
    virtual CDC* GetBufferDC(int cx, int cy, BOOL bRecreate);

    // 0 the first choice checked, 1 the second, -1 neither.
    int GetSel();
    // The stored choice onto the buttons; nothing unless bShow.
    void SyncFromModeData(BOOL bShow);
    int GetRankType();
    void SetRankType(int nType);
    void Print(CDC* pDC, int nScale);
    void Redraw();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSelectExchange(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CTickModeData* GetModeData();
    void Check(int nSel);

    CButton m_btnFirst;
    CButton m_btnSecond;
    HBRUSH m_hbrBack = NULL;
};
