/*
 * Turns the sheet's PSN_ notifications into virtual calls, and their results back into the codes
 * the sheet expects. Construct records the template and caption, which GetTitle and TemplateSize
 * read while the sheet lays itself out, before the page has a window. Later OnNotify is the way in
 * from the sheet, while SetModified, CancelToClose and QuerySiblings go the other way as messages
 * to the parent. Data moves with activation: OnSetActive can fill the controls and OnKillActive
 * reads them.
 */
#include "platform/mfc/PropertyPage.h"

#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/ModuleState.h"
#include "platform/res/DialogTemplate.h"
#include "platform/res/Resources.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() : m_psp{}
{
    m_psp.dwSize = sizeof(m_psp);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage()
{
    Construct(nIDTemplate, nIDCaption);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption) : CPropertyPage()
{
    Construct(lpszTemplateName, nIDCaption);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    // MAKEINTRESOURCE carries the id in the pointer, the form in which the sheet compares it when
    // a wizard page answers with a template id.
    Construct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
    m_nIDHelp = nIDTemplate;
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    m_lpszTemplateName = lpszTemplateName;
    m_psp.pszTemplate = lpszTemplateName;
    m_psp.hInstance = AfxGetResourceHandle();
    // Without a caption id, or when the string does not load, PSP_USETITLE stays clear and
    // GetTitle falls back to the template's caption.
    if (nIDCaption != 0 && m_strCaption.LoadString(nIDCaption)) {
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

CString CPropertyPage::GetTitle()
{
    if ((m_psp.dwFlags & PSP_USETITLE) != 0 && m_psp.pszTitle != nullptr)
        return CString(m_psp.pszTitle);
    const ZUL_DIALOGTEMPLATE* tmpl = ZulFindDialogTemplate(AfxGetResourceHandle(), m_lpszTemplateName);
    return tmpl != nullptr ? tmpl->strCaption : CString();
}

CSize CPropertyPage::TemplateSize()
{
    const ZUL_DIALOGTEMPLATE* tmpl = PrepareTemplate();
    if (tmpl == nullptr)
        return CSize(0, 0);
    // cx and cy are in dialog units; MapDialogRect makes them the pixels the sheet lays out with.
    CRect rect(0, 0, tmpl->cx, tmpl->cy);
    MapDialogRect(&rect);
    return rect.Size();
}

CPropertySheet* CPropertyPage::Sheet() const
{
    return dynamic_cast<CPropertySheet*>(GetParent());
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    m_bModified = bChanged != FALSE;
    if (m_hWnd != nullptr && GetParent() != nullptr)
        GetParent()->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CPropertyPage::CancelToClose()
{
    if (GetParent() != nullptr)
        GetParent()->SendMessage(PSM_CANCELTOCLOSE, 0, 0);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    return GetParent() != nullptr ? GetParent()->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam) : 0;
}

BOOL CPropertyPage::OnSetActive()
{
    // The first activation follows OnInitDialog, which has filled the controls.
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // A failed validation gives FALSE, which keeps the sheet on this page.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

// Empty, with no call to CDialog's version, so that applying does not end the page as a dialog.
void CPropertyPage::OnOK()
{
}

void CPropertyPage::OnCancel()
{
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // The sheet's keyboard serves its pages too: Enter, Escape and Tab are the sheet's.
    CWnd* sheet = GetParent();
    return sheet != nullptr ? sheet->PreTranslateMessage(pMsg) : CDialog::PreTranslateMessage(pMsg);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only the sheet's own notifications are taken here; those of the page's controls carry
    // another hwndFrom and go to CDialog.
    if (header == nullptr || header->hwndFrom == nullptr || header->hwndFrom != ::GetParent(m_hWnd))
        return CDialog::OnNotify(wParam, lParam, pResult);
    switch (header->code) {
    // The sheet reads 0 as consent, so the BOOL answers are turned round: OnKillActive's TRUE
    // becomes FALSE, and OnSetActive's FALSE becomes -1. OnWizardBack and OnWizardNext pass
    // unchanged.
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        return TRUE;
    case PSN_KILLACTIVE:
        *pResult = OnKillActive() ? FALSE : TRUE;
        return TRUE;
    case PSN_APPLY:
        *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return TRUE;
    case PSN_RESET:
        OnReset();
        *pResult = 0;
        return TRUE;
    case PSN_QUERYCANCEL:
        *pResult = OnQueryCancel() ? FALSE : TRUE;
        return TRUE;
    case PSN_WIZBACK:
        *pResult = OnWizardBack();
        return TRUE;
    case PSN_WIZNEXT:
        *pResult = OnWizardNext();
        return TRUE;
    case PSN_WIZFINISH:
        *pResult = OnWizardFinish() ? FALSE : TRUE;
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
}
