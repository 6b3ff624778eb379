/*
 * Shows the first parameter page and stores it back. OnInitDialog fills the controls from the
 * system parameters; OnApply goes the other way, once both page files have passed ReadCustomPage.
 * For each of the two symbol pages an empty path stands for the built-in choice, in the parameters
 * as well as in InitCustomPage and ReadCustomPage. The radio chosen in each pair decides, through
 * OnPageChoice, whether that page's edit and browse button are enabled.
 */
#include "frame/SysparmTab1.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/FontMgr2.h"
#include "base/FontSizeCombo.h"
#include "base/SysParam.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "pages/dialogs/OpenPageDlg.h"

namespace {
const int kInvalidID0 = 1163;
const int kInvalidID1 = 1164;
const int kInvalidID2 = 1165;
// The four radio ids must stay consecutive: the message map takes them as one range, and
// InitCustomPage finds the own choice as the built-in id plus one.
const int kPage0BuiltIn = 1166;
const int kPage0Own = 1167;
const int kPage0Edit = 1121;
const int kPage0Browse = 1101;
const int kPage1BuiltIn = 1168;
const int kPage1Own = 1169;
const int kPage1Edit = 1122;
const int kPage1Browse = 1102;
const int kSizeCombo = 1242;
const int kTextFaceCombo = 1243;
const int kDigitFaceCombo = 1244;
const int kByAccount = 1181;
const int kPageFileLimit = 256;
const UINT kMsgPage0Missing = 43505;
const UINT kMsgPage1Missing = 43506;
const UINT kMsgAskByAccount = 62900;
const UINT kDefaultDigitFace = 36022;
const int kNotifyFonts = 23;

CString SelectedText(CComboBox& combo)
{
    // Without a selection the result stays empty, which OnApply takes as no face chosen.
    CString strText;
    const int nSel = combo.GetCurSel();
    if (nSel >= 0)
        combo.GetLBText(nSel, strText);
    return strText;
}
} // namespace

IMPLEMENT_DYNCREATE(CSysparmTab1, CPropertyPage)

BEGIN_MESSAGE_MAP(CSysparmTab1, CPropertyPage)
    ON_COMMAND_RANGE(kPage0BuiltIn, kPage1Own, OnPageChoice)
    ON_BN_CLICKED(kPage0Browse, OnBrowsePage0)
    ON_BN_CLICKED(kPage1Browse, OnBrowsePage1)
END_MESSAGE_MAP()

CSysparmTab1::CSysparmTab1() : CPropertyPage(SYSPARMTAB1_IDD) {}

void CSysparmTab1::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kSizeCombo, m_cmbSize);
    DDX_Control(pDX, kTextFaceCombo, m_cmbTextFace);
    DDX_Control(pDX, kDigitFaceCombo, m_cmbDigitFace);
}

void CSysparmTab1::InitCustomPage(int nBuiltIn, int nEdit, const CString& strPage)
{
    CheckDlgButton(nBuiltIn, BST_UNCHECKED);
    CheckDlgButton(nBuiltIn + 1, BST_UNCHECKED);
    SendDlgItemMessage(nEdit, EM_LIMITTEXT, kPageFileLimit, 0);
    const int nChoice = strPage.IsEmpty() ? nBuiltIn : nBuiltIn + 1;
    CheckDlgButton(nChoice, BST_CHECKED);
    if (!strPage.IsEmpty())
        SetDlgItemText(nEdit, strPage);
    // CheckDlgButton sends no click, so one is sent by hand; OnPageChoice then enables or disables
    // the edit and button. A stored path gives 1166 + 1 = 1167 for the first page, which enables
    // them.
    SendMessage(WM_COMMAND, static_cast<WPARAM>(nChoice), 0);
}

BOOL CSysparmTab1::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the three combo members; they cannot be
    // used before it.
    CPropertyPage::OnInitDialog();
    CSysParam* pParams = GetSysParam();
    CFontMgr2* pFonts = GetFontMgr2();
    m_cmbTextFace.ResetContent();
    m_cmbDigitFace.ResetContent();
    CMapStringToString& faces = pFonts->GetInstalledFaces();
    for (POSITION pos = faces.GetStartPosition(); pos != NULL;) {
        CString strKey;
        CString strFace;
        faces.GetNextAssoc(pos, strKey, strFace);
        m_cmbTextFace.AddString(strFace);
        m_cmbDigitFace.AddString(strFace);
    }
    const int nType = pParams->GetInvalidIDType();
    // Types other than 0 and 1 show the third radio, so a stored 5 would come back from OnApply as
    // 2.
    CheckRadioButton(kInvalidID0, kInvalidID2, nType == 0 ? kInvalidID0 : nType == 1 ? kInvalidID1 : kInvalidID2);
    InitCustomPage(kPage0BuiltIn, kPage0Edit, pParams->GetCustomPage0());
    InitCustomPage(kPage1BuiltIn, kPage1Edit, pParams->GetCustomPage1());
    FillFontSizeCombo(&m_cmbSize);
    SelectFontSizeCombo(&m_cmbSize, pParams->GetDefaultFontSize());
    CString strTextFace;
    CString strDigitFace;
    pParams->GetFonts(strTextFace, strDigitFace);
    // OnApply can store one of the faces empty, so each falls back on its own default.
    if (strTextFace.IsEmpty())
        strTextFace = pFonts->GetDefaultFace();
    if (strDigitFace.IsEmpty())
        strDigitFace = LoadResString(kDefaultDigitFace);
    m_cmbTextFace.SelectString(-1, strTextFace);
    m_cmbDigitFace.SelectString(-1, strDigitFace);
    CheckDlgButton(kByAccount, pParams->GetSaveSettingByAcc() ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CSysparmTab1::OnPageChoice(UINT nID)
{
    const BOOL bOwn = nID == kPage0Own || nID == kPage1Own;
    const BOOL bFirst = nID == kPage0BuiltIn || nID == kPage0Own;
    if (CWnd* pEdit = GetDlgItem(bFirst ? kPage0Edit : kPage1Edit))
        pEdit->EnableWindow(bOwn);
    if (CWnd* pBrowse = GetDlgItem(bFirst ? kPage0Browse : kPage1Browse))
        pBrowse->EnableWindow(bOwn);
}

void CSysparmTab1::BrowsePage(int nEdit)
{
    COpenPageDlg dlg(this, FALSE);
    if (dlg.DoModal() == IDOK)
        SetDlgItemText(nEdit, dlg.GetPath());
}

void CSysparmTab1::OnBrowsePage0() { BrowsePage(kPage0Edit); }

void CSysparmTab1::OnBrowsePage1() { BrowsePage(kPage1Edit); }

void CSysparmTab1::OnOK() { CPropertyPage::OnOK(); }

BOOL CSysparmTab1::ReadCustomPage(int nBuiltIn, int nEdit, UINT nMessage, CString& strPage)
{
    strPage.Empty();
    // The built-in choice passes with an empty path, and whatever the edit still holds is ignored.
    if (IsDlgButtonChecked(nBuiltIn) == BST_CHECKED)
        return TRUE;
    GetDlgItemText(nEdit, strPage);
    if (!strPage.IsEmpty() && FileExists(strPage))
        return TRUE;
    // Reached for an empty path as well as for a missing file; the edit's text is selected so that
    // typing replaces it.
    ShowMessageID(this, nMessage, MB_OK);
    if (CWnd* pEdit = GetDlgItem(nEdit)) {
        GotoDlgCtrl(pEdit);
        pEdit->SendMessage(EM_SETSEL, 0, -1);
    }
    return FALSE;
}

// Both page files are checked before either is stored, so a Cancel after
// the message leaves the parameters as they were.
BOOL CSysparmTab1::OnApply()
{
    CString strPage0;
    CString strPage1;
    if (!ReadCustomPage(kPage0BuiltIn, kPage0Edit, kMsgPage0Missing, strPage0)
        || !ReadCustomPage(kPage1BuiltIn, kPage1Edit, kMsgPage1Missing, strPage1))
        return FALSE;
    CSysParam* pParams = GetSysParam();
    pParams->SetCustomPage0(strPage0);
    pParams->SetCustomPage1(strPage1);
    pParams->SetInvalidIDType(IsDlgButtonChecked(kInvalidID0) == BST_CHECKED ? 0
            : IsDlgButtonChecked(kInvalidID1) == BST_CHECKED                  ? 1
                                                                               : 2);
    if (m_cmbSize.GetCurSel() >= 0)
        pParams->SetDefaultFontSize(GetFontSizeComboSel(&m_cmbSize));
    // One selected combo is enough: a face without a selection is not passed to the font manager,
    // but it is stored empty.
    if (m_cmbTextFace.GetCurSel() >= 0 || m_cmbDigitFace.GetCurSel() >= 0) {
        const CString strTextFace = SelectedText(m_cmbTextFace);
        const CString strDigitFace = SelectedText(m_cmbDigitFace);
        if (!strTextFace.IsEmpty())
            GetFontMgr2()->SetTextFace(strTextFace);
        if (!strDigitFace.IsEmpty())
            GetFontMgr2()->SetDigitFace(strDigitFace);
        pParams->SetFonts(strTextFace, strDigitFace);
        // Sent after both the font manager and the parameters have been given the new faces.
        MUSCall("", -1, kNotifyFonts, "");
    }
    // The stored value is folded to TRUE or FALSE for the comparison, so any nonzero one equals a
    // ticked box. Answering No keeps the old setting, and the apply still succeeds.
    const BOOL bByAccount = IsDlgButtonChecked(kByAccount) == BST_CHECKED;
    if (bByAccount != (pParams->GetSaveSettingByAcc() ? TRUE : FALSE)
        && ShowMessageID(this, kMsgAskByAccount, MB_YESNO | MB_ICONQUESTION) == IDYES)
        pParams->SetSaveSettingByAcc(bByAccount);
    return TRUE;
}
