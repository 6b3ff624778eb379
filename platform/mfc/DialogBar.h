// A control bar made from a dialog template: the template's controls become
// the bar's children, its size the bar's default size. The controls' commands
// go to the owner frame, and they follow its update handlers at idle.
#pragma once

#include "platform/core/Size.h"
#include "platform/mfc/ControlBar.h"

#define AFX_IDW_DIALOGBAR 0xE805

class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    ~CDialogBar() override;

    // The template comes from the resource module, then the program's. nStyle
    // holds the CBRS_* bits (the edge the bar docks at) and window styles.
    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
    virtual BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

    // The template's size; the length of the edge when bStretch asks for it.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // Each control follows pTarget's update handler of its id; a push button
    // without handler is disabled when bDisableIfNoHndler says so.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CSize m_sizeDefault;

protected:
    // The controls' messages that the bar does not handle go to its owner.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strTemplateName;
    HFONT m_hFont;
    // The template's own font, made for the bar and deleted with it.
    HFONT m_hTemplateFont;
};
