// The settings of the user pane (mode 13): the page address it shows,
// whether it has scroll bars, the warrant filter its page stores, and the
// shortcut bar's active item, collapsed state and last client rectangle.
// The attributes it does not read are kept and written back.
#pragma once

#include "panes/KeptModeAttrs.h"
#include "panes/ModeData.h"

class CUserPaneModeData : public CModeData {
    DECLARE_DYNCREATE(CUserPaneModeData)
public:
    static constexpr int MODE = 13;

    CUserPaneModeData() { SetMode(MODE); }

    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    const CString& GetLinkAddr() const { return m_strLinkAddr; }
    void SetLinkAddr(const CString& strAddr) { m_strLinkAddr = strAddr; }
    int GetShowScroll() const { return m_bShowScroll; }
    void SetShowScroll(int b) { m_bShowScroll = b; }
    CString GetWFilterParam() const { return m_strWFilterParam; }
    // An empty text keeps the filter the page stored last.
    void SetWFilterParam(const CString& strParam);
    int GetActiveItem() const { return m_nActiveItem; }
    void SetActiveItem(int nItem) { m_nActiveItem = nItem; }
    int GetCollapse() const { return m_nCollapse; }
    void SetCollapse(int nCollapse) { m_nCollapse = nCollapse; }
    CRect GetPreClient() const { return m_rcPreClient; }
    void SetPreClient(int nLeft, int nTop, int nRight, int nBottom) { m_rcPreClient.SetRect(nLeft, nTop, nRight, nBottom); }

    static constexpr int DEFAULT_ACTIVE_ITEM = 25220;

private:
    CString m_strLinkAddr = "about:blank";
    int m_bShowScroll = 1;
    CString m_strWFilterParam;
    int m_nActiveItem = DEFAULT_ACTIVE_ITEM;
    int m_nCollapse = 0;
    CRect m_rcPreClient;
    CKeptModeAttrs m_kept;
};
