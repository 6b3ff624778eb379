// The settings of the user pane (mode 13): the page address it shows and
// whether it has scroll bars. The attributes it does not read are kept and
// written back.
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

private:
    CString m_strLinkAddr = "about:blank";
    int m_bShowScroll = 1;
    CKeptModeAttrs m_kept;
};
