// A control bar made from a dialog template: the template's controls become
// the bar's children, its size the bar's default size. The controls' commands
// go to the owner frame, and they follow its update handlers at idle.
#pragma once

#include "platform/core/Size.h"
#include "platform/mfc/ControlBar.h"

// What CalcDynamicLayout is asked for.
#define LM_STRETCH 0x01
#define LM_HORZ 0x02
#define LM_MRUWIDTH 0x04
#define LM_HORZDOCK 0x08
#define LM_VERTDOCK 0x10
#define LM_LENGTHY 0x20
#define LM_COMMIT 0x40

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
    // Asked instead of CalcFixedLayout for a CBRS_SIZE_DYNAMIC bar; nLength -1
    // for the docked length.
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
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
    CSize CalcTemplateLayout(BOOL bStretch, BOOL bHorz) const;

    CString m_strTemplateName;
    HFONT m_hFont;
    // The template's own font, made for the bar and deleted with it.
    HFONT m_hTemplateFont;
};
