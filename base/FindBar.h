// CFindBar: a search strip: a short edit, two search-kind buttons and a clear
// button. Typing searches on the next 700 ms tick; a kind change or a text
// set by the owner searches at once.
#pragma once

#include "outside/muUI/MUTwoStateTextBtn.h"
#include "platform/mfc.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/ToolTipCtrl.h"

class IFindBarSink {
public:
    virtual ~IFindBarSink() = default;
    // bSecondMode: the second kind (an alert's name) is checked.
    virtual void OnFind(BOOL bSecondMode, CString strText) = 0;
};

#define FINDBAR_MODE1_ID 1101
#define FINDBAR_MODE2_ID 1102
#define FINDBAR_CLEAR_ID 26083
#define FINDBAR_EDIT_ID 8470
#define FINDBAR_SEARCH_MESSAGE 0x658

class CFindBar : public CWnd {
public:
    BOOL Create(CWnd* pParent, UINT nID);
    BOOL SetSink(IFindBarSink* pSink);
    void ClearSink() { m_pSink = nullptr; }
    // 0 the first kind, 1 the second; other values change nothing.
    void SetMode(int nMode);
    int GetMode() const { return m_btnMode2.GetCheck() != 0 ? 1 : 0; }
    // Searches at once with the text given.
    void SetModeAndText(int nMode, const CString& strText);
    CString GetText() const;
    void ApplyColors();
    void SetButtonFont(CFont* pFont, BOOL bRedraw);
    // The two kind buttons' tips, in the owner's tool tip.
    void AddToolTips(CToolTipCtrl* pTip);
    int GetMinWidth();
    void Search();
    // Keys typed into the edit stay there, away from the frame's accelerators.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnEditChange();
    afx_msg void OnMode1();
    afx_msg void OnMode2();
    afx_msg void OnClear();
    afx_msg LRESULT OnSearchMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void OnModeButton(int nMode);
    int ButtonTextWidth();

    CMUTwoStateTextBtn m_btnMode1;
    CMUTwoStateTextBtn m_btnMode2;
    CMUTwoStateTextBtn m_btnClear;
    CEdit m_edit;
    CFont m_editFont;
    CFont* m_pButtonFont = nullptr;
    IFindBarSink* m_pSink = nullptr;
    BOOL m_bSearchPending = FALSE;
    BOOL m_bProgrammatic = FALSE;
};
