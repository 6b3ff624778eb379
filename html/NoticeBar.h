// The floating notice bar of a main window: the login server's notice page,
// in a CMuDockFrame that never docks, a third of the work area in size, over
// a check box by which the user asks not to see the same notice again.
#pragma once

#include "base/ColorSet.h"
#include "base/FontSetting.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "pages/windows/SizingDialogBar.h"

#include <memory>

class CMUHtmlCtrl;

// A notice as the caller fills it: a size of 0 keeps the bar's own.
struct CNoticeInfo {
    CString m_strUrl;
    CString m_strCookie;
    int m_nHeight = 0;
    int m_nWidth = 0;
};

class CNoticeBar : public CSizingDialogBar {
public:
    CNoticeBar();
    ~CNoticeBar() override;

    // Floated and hidden; the main window passes title 44302 and bar 59430.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, const CFontSetting& font);
    // FALSE for a notice without address or cookie, and for the one the
    // user asked not to see again.
    BOOL ShowNotice(const CNoticeInfo* pInfo);
    void ResetColors();
    // The frame closes: the choice and the notice shown go to the registry.
    BOOL SaveSettings();
    BOOL OnCloseFloat() override { return SaveSettings(); }

    BOOL IsNotAgainChecked() const;
    void SetNotAgainChecked(BOOL bChecked);
    const CString& GetNoticeUrl() const { return m_strUrl; }
    const CString& GetNoticeCookie() const { return m_strCookie; }
    CMUHtmlCtrl* GetHtmlCtrl() const { return m_pHtml.get(); }
    CButton& GetCheckBox() { return m_wndCheck; }

protected:
    void LayoutControls(int cx, int cy) override;

private:
    std::unique_ptr<CMUHtmlCtrl> m_pHtml;
    CButton m_wndCheck;
    CFontSetting m_font;
    CColorSet m_colors;
    CString m_strUrl;
    CString m_strCookie;
};
