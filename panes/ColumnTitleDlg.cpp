/*
 * Lets the user pick a column set and writes its identifier into a private copy of the pane's
 * settings. The list is filled in the title manager's order, because a selected row's number
 * serves as the manager's index of the set. m_strTitleID holds the current choice: it is repaired
 * when the list or the preview is built, follows the selection, and reaches the settings only in
 * OnOK. A successful choice, addition or edit ends in a rebuilt preview.
 */
#include "panes/ColumnTitleDlg.h"

#include "base/DialogDrawUtil.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/ModeData.h"
#include "panes/ModeDataClassTable.h"
#include "quotedata/StockMgr.h"

namespace {

const int kQuoteMode = 4;
const UINT kButtonBitmap = 55;
const int kNewImage = 5;
const int kEditImage = 6;
const COLORREF kMaskColor = RGB(192, 192, 192);
const int kLineMargin = 7;

// Null while there is no stock manager, so callers test the result.
CMUTitleMgr* TitleMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
}

// Makes an object of pData's run-time class, so that the virtual CopyFrom finds matching settings.
// Without pData it takes the class of the quote mode. If no such object can be made, a plain
// CModeData takes its place, so the result is not null.
std::unique_ptr<CModeData> NewSettingsLike(CModeData* pData)
{
    CRuntimeClass* pClass = pData != NULL ? pData->GetRuntimeClass() : GetModeDataClass(kQuoteMode);
    CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
    std::unique_ptr<CModeData> pNew(dynamic_cast<CModeData*>(pObject));
    if (pNew == nullptr) {
        delete pObject;
        return std::make_unique<CModeData>();
    }
    if (pData != NULL)
        pNew->CopyFrom(pData);
    return pNew;
}

} // namespace

BEGIN_MESSAGE_MAP(CColumnTitleDlg, CDialog)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_COLUMN_TITLE_NEW, OnNewTitle)
    ON_BN_CLICKED(IDC_COLUMN_TITLE_EDIT, OnEditTitle)
    ON_CBN_SELCHANGE(IDC_COLUMN_TITLE_LIST, OnSelectTitle)
END_MESSAGE_MAP()

CColumnTitleDlg::CColumnTitleDlg(CWnd* pParent, CModeData* pData)
    : CDialog(IDD_COLUMN_TITLE, pParent), m_pParent(pParent), m_pSettings(NewSettingsLike(pData))
{
    if (pData != NULL)
        m_pSettings->GetTitleListID(&m_strTitleID);
}

// Defined here because the header only declares CModeData, and unique_ptr needs the full type to
// delete it.
CColumnTitleDlg::~CColumnTitleDlg() = default;

CString CColumnTitleDlg::WrapNames(const CStringArray& names, int nWidth,
    const std::function<int(const CString&)>& measure)
{
    CString strText;
    CString strLine;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // The measured line has its trailing blank plus one more. With a width of 10 and one unit
        // a character, Open and High measure 10 with the two blanks between them and stay
        // together; Low would make 14 and starts a new line.
        if (measure(strLine + " " + names[i]) > nWidth) {
            strText += strLine + "\n";
            strLine.Empty();
        }
        strLine += names[i] + " ";
    }
    return strText + strLine + "\n";
}

BOOL CColumnTitleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Hidden, but kept: OnPaint passes its ID for the etched line.
    if (CWnd* pLine = GetDlgItem(IDC_COLUMN_TITLE_LINE))
        pLine->ShowWindow(SW_HIDE);
    m_btnNew.SubclassDlgItem(IDC_COLUMN_TITLE_NEW, this);
    m_btnEdit.SubclassDlgItem(IDC_COLUMN_TITLE_EDIT, this);
    m_btnNew.SetBitmap(kButtonBitmap, 16, 16, kNewImage, kMaskColor);
    m_btnEdit.SetBitmap(kButtonBitmap, 16, 16, kEditImage, kMaskColor);
    m_cboTitles.SubclassDlgItem(IDC_COLUMN_TITLE_LIST, this);
    m_editPreview.SubclassDlgItem(IDC_COLUMN_TITLE_PREVIEW, this);
    FillList();
    BuildPreview();
    return TRUE;
}

void CColumnTitleDlg::RepairTitleID()
{
    if (g_pStockMgr != NULL && !g_pStockMgr->HasTitle(m_strTitleID))
        g_pStockMgr->GetDefaultTitleID(m_strTitleID);
}

void CColumnTitleDlg::FillList()
{
    RepairTitleID();
    m_cboTitles.ResetContent();
    CMUTitleMgr* pMgr = TitleMgr();
    for (int i = 0; pMgr != NULL && i < pMgr->GetCount(); ++i) {
        std::unique_ptr<CMUTitle> pTitle(pMgr->GetTitle(i));
        // Skipping a missing set instead would shift the later rows against the manager's indexes.
        if (pTitle == nullptr)
            break;
        const int nEntry = m_cboTitles.AddString(pTitle->GetDispName());
        if (pTitle->GetID() == m_strTitleID)
            m_cboTitles.SetCurSel(nEntry);
    }
    UpdateEditButton();
}

std::unique_ptr<CMUTitle> CColumnTitleDlg::SelectedTitle() const
{
    CMUTitleMgr* pMgr = TitleMgr();
    const int nSel = m_cboTitles.GetCurSel();
    CMUTitle* pTitle = NULL;
    if (pMgr == NULL || nSel == CB_ERR || !pMgr->GetTitle(nSel, &pTitle))
        return nullptr;
    return std::unique_ptr<CMUTitle>(pTitle);
}

void CColumnTitleDlg::UpdateEditButton()
{
    m_btnEdit.EnableWindow(SelectedTitle() != nullptr);
}

void CColumnTitleDlg::OnSelectTitle()
{
    std::unique_ptr<CMUTitle> pTitle = SelectedTitle();
    if (pTitle == nullptr)
        return;
    m_strTitleID = pTitle->GetID();
    UpdateEditButton();
    BuildPreview();
}

void CColumnTitleDlg::OnNewTitle()
{
    CMUTitleMgr* pMgr = TitleMgr();
    if (pMgr == NULL || !pMgr->DoTitleNewUI(GetSafeHwnd()))
        return;
    FillList();
    // The new set is taken to be the last row. SetCurSel sends no CBN_SELCHANGE, so the handler is
    // called directly.
    m_cboTitles.SetCurSel(m_cboTitles.GetCount() - 1);
    OnSelectTitle();
    BuildPreview();
}

void CColumnTitleDlg::OnEditTitle()
{
    CMUTitleMgr* pMgr = TitleMgr();
    RepairTitleID();
    if (pMgr == NULL || !pMgr->DoTitleEditUI(GetSafeHwnd(), m_strTitleID))
        return;
    // Fetched after the editor closes, to get the name as edited. The row is replaced at the same
    // index, which must go on matching the manager's, and selected again because deleting it
    // cleared the selection.
    std::unique_ptr<CMUTitle> pTitle = SelectedTitle();
    if (pTitle == nullptr)
        return;
    const int nSel = m_cboTitles.GetCurSel();
    m_cboTitles.DeleteString(nSel);
    m_cboTitles.InsertString(nSel, pTitle->GetName());
    m_cboTitles.SetCurSel(nSel);
    BuildPreview();
}

void CColumnTitleDlg::BuildPreview()
{
    RepairTitleID();
    std::unique_ptr<CMUTitle> pTitle = SelectedTitle();
    CMUTitleMgr* pMgr = TitleMgr();
    if (pTitle == nullptr || pMgr == NULL)
        return;
    CRect rcFormat;
    m_editPreview.GetClientRect(&rcFormat);
    CStringArray names;
    for (int i = 0; i < pTitle->GetCount(); ++i) {
        MUTitleField field {};
        if (pTitle->GetTitleField(i, &field))
            names.Add(pMgr->GetFieldName(field.m_nField[0]));
    }
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetFont());
    const CString strText
        = WrapNames(names, rcFormat.Width(), [&](const CString& strLine) { return dc.GetTextExtent(strLine).cx; });
    dc.SelectObject(pOld);
    m_editPreview.SetWindowText(strText);
    Invalidate();
}

void CColumnTitleDlg::OnPaint()
{
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, IDC_COLUMN_TITLE_LINE, kLineMargin);
}

void CColumnTitleDlg::OnOK()
{
    m_pSettings->SetTitleListID(m_strTitleID);
    CDialog::OnOK();
}
