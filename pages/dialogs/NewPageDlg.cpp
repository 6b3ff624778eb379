/*
 * Offers pane modes, the user's layouts or the built-in layouts as the start of a new page.
 * s_nSource (0, 1 or 2) picks the source and steers FillList, UpdateButtons and OnOK; being
 * static, it carries over to the next dialog, as does the last name. A layout or the blank choice
 * ends the dialog with OK and a name in m_strName, whereas a pane mode ends it with Cancel and a
 * message posted to the parent.
 */
#include "pages/dialogs/NewPageDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "pages/dialogs/SaveLayoutDlg.h"
#include "panes/PaneWnd.h"

namespace {
const int kModeIcon = 32;
const int kLastMode = 16;
const int kTradeMode = 14;
const UINT kLayoutOps = MUFOLDER_OP_DELETE | MUFOLDER_OP_RENAME;
} // namespace

int CNewPageDlg::s_nSource = 0;
CString CNewPageDlg::s_strLastName;

BEGIN_MESSAGE_MAP(CNewPageDlg, CPageFileDlg)
    ON_CONTROL_RANGE(BN_CLICKED, NEWPAGEDLG_SOURCE_MODES, NEWPAGEDLG_SOURCE_BUILTIN, OnSource)
    ON_BN_CLICKED(NEWPAGEDLG_BLANK, OnBlank)
END_MESSAGE_MAP()

CNewPageDlg::CNewPageDlg(CWnd* pParent) : CPageFileDlg(NEWPAGEDLG_IDD, pParent, 0) {}

CSize& CNewPageDlg::RememberedSize()
{
    // One size is shared by all instances and outlives each dialog.
    static CSize s_size;
    return s_size;
}

BOOL CNewPageDlg::IsListedMode(int nMode, int nTradeType)
{
    // Modes 1 to 15 pass; 14 also needs trade type 1 or 2.
    if (nMode < 1 || nMode >= kLastMode)
        return FALSE;
    return nMode != kTradeMode || nTradeType == 1 || nTradeType == 2;
}

void CNewPageDlg::SetResizeRules()
{
    CPageFileDlg::SetResizeRules();
    SetResize(NEWPAGEDLG_BLANK, XT_ANCHOR_BOTTOMLEFT, XT_ANCHOR_BOTTOMLEFT);
}

BOOL CNewPageDlg::OnInitDialog()
{
    m_modeIcons.Create(NEWPAGEDLG_MODEICONS, kModeIcon, 0, RGB(255, 0, 255));
    for (int i = 0; i < 3; ++i)
        SetUpSourceButton(m_sources[i], NEWPAGEDLG_SOURCE_MODES + static_cast<UINT>(i), i);
    CPageFileDlg::OnInitDialog();
    // The lookup needs a filled list, so it follows the base call. A name no longer found is
    // forgotten.
    const int nLast = s_strLastName.IsEmpty() ? -1 : List().GetSpecifiedIndex(s_strLastName);
    if (nLast >= 0)
        List().SelectItem(nLast);
    else
        s_strLastName.Empty();
    List().SetFocus();
    // FALSE keeps the focus just set on the list.
    return FALSE;
}

void CNewPageDlg::FillList()
{
    CheckSourceButtons(NEWPAGEDLG_SOURCE_MODES, NEWPAGEDLG_SOURCE_BUILTIN, NEWPAGEDLG_SOURCE_MODES + static_cast<UINT>(s_nSource));
    if (s_nSource == 0) {
        m_layouts.SetMode(LAYOUTLIST_MODES);
        m_layouts.SetUserImageList(&m_modeIcons);
        m_layouts.SetDispStyle(MUFOLDER_DISP_PICTURE);
        m_layouts.Show(CString(), CString(), CString(), FALSE, CString());
        IAppContext* pApp = GetAppContext();
        const int nTradeType = pApp != NULL ? pApp->GetTradeType() : 0;
        for (int nMode = 1; nMode < kLastMode; ++nMode) {
            if (!IsListedMode(nMode, nTradeType))
                continue;
            MUFOLDER_ITEMINFO info;
            // The path carries the mode number as text, which OnOK reads back with atoi. The icon
            // index comes from the mode, not the row: mode 15 uses icon 14 even when 14 is
            // skipped.
            info.strPath.Format("%d", nMode);
            info.strName = LoadResString(PANE_MODE_TEXT_BASE + static_cast<UINT>(nMode));
            m_layouts.AddItem(info, nMode - 1);
        }
        m_layouts.SelectItem(0);
        return;
    }
    CAppPaths* pPaths = GetAppPaths();
    const CString strRoot = s_nSource == 1 ? pPaths->GetLayoutFolder() : pPaths->GetSystemLayoutFolder();
    // Sources 1 and 2 equal LAYOUTLIST_FILES and LAYOUTLIST_BUILTIN, so the number serves as the
    // list's mode.
    m_layouts.SetMode(s_nSource);
    m_layouts.SetUserImageList(NULL);
    m_layouts.SetOp(s_nSource == 1 ? kLayoutOps : 0);
    m_layouts.SetSortStyle(MUFOLDER_SORT_NAME);
    m_layouts.SetDispStyle(MUFOLDER_DISP_PICTURE);
    m_layouts.Show(strRoot, strRoot, CSaveLayoutDlg::GetLayoutExtension(), FALSE, CString());
}

void CNewPageDlg::UpdateButtons()
{
    const BOOL bSelected = HasSelection();
    EnableItem(PAGEFILEDLG_UP, FALSE);
    EnableItem(PAGEFILEDLG_NEWFOLDER, FALSE);
    // Only the user's own layouts can be deleted or renamed, matching the operations FillList
    // allows.
    EnableItem(PAGEFILEDLG_DELETE, s_nSource == 1 && bSelected);
    EnableItem(PAGEFILEDLG_RENAME, s_nSource == 1 && bSelected);
    const BOOL bOK = s_nSource == 0 ? bSelected : bSelected && !IsFolderSelected();
    EnableItem(IDOK, bOK);
    // While OK is disabled, Enter triggers the blank button instead.
    SetDefID(bOK ? IDOK : NEWPAGEDLG_BLANK);
}

void CNewPageDlg::SelectSource(int nSource)
{
    s_nSource = nSource;
    FillList();
    UpdateButtons();
}

void CNewPageDlg::OnSource(UINT nID)
{
    SelectSource(static_cast<int>(nID - NEWPAGEDLG_SOURCE_MODES));
}

BOOL CNewPageDlg::NextSource()
{
    // The sources cycle 0, 1, 2 and back to 0.
    SelectSource((s_nSource + 1) % 3);
    return TRUE;
}

// A pane mode is the main window's to build: the dialog steps aside first.
void CNewPageDlg::OnOK()
{
    MUFOLDER_ITEMINFO info;
    if (!List().GetCurSelInfo(info))
        return;
    if (s_nSource == 0) {
        CWnd* pParent = GetParent();
        // The caller sees a cancelled dialog. The message is posted, not sent, so its handler runs
        // from the message queue and not inside this call.
        EndDialog(IDCANCEL);
        if (pParent != NULL)
            pParent->PostMessage(WM_NEWPAGE_FROM_MODE, static_cast<WPARAM>(atoi(info.strPath)));
        return;
    }
    if (info.bFolder)
        return;
    // The result is the path, but the remembered value is the shown name, which OnInitDialog looks
    // up next time.
    m_strName = info.strPath;
    s_strLastName = info.strName;
    CPageFileDlg::OnOK();
}

void CNewPageDlg::OnBlank()
{
    m_strName = NEWPAGEDLG_BLANK_NAME;
    s_strLastName = NEWPAGEDLG_BLANK_NAME;
    CPageFileDlg::OnOK();
}
