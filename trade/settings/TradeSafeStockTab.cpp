/*
 * Edits the stock limits: six switches, the volume and money edits, four detail checks and two
 * product lists. LoadSetting copies the stored words and lists into members and shows them; the
 * lists are edited in a dialog of their own and wait in the members until applied. OnApply
 * validates the input first and stores nothing if a test fails; otherwise it updates the members
 * and the settings object together.
 */
#include "trade/settings/TradeSafeStockTab.h"

#include "quotedata/StockMgr.h"
#include "trade/settings/TradeSafeProdDlg.h"

namespace {
const int kVolumeOn = 1181;
const int kMoneyOn = 1182;
const int kPriceCheck = 1183;
const int kOrderCheck = 1184;
const int kNoProdOn = 1185;
const int kUseProdOn = 1186;
const int kHiddenSwitch = 1187;
const int kVolumeEdit = 1121;
const int kMoneyEdit = 1122;
const int kNoProdNames = 1123;
const int kUseProdNames = 1124;
const int kNoProdButton = 1101;
const int kUseProdButton = 1102;
// The detail checks in the order of their bits 0x01, 0x02, 0x04, 0x08.
const int kDetailChecks[] = {1297, 1298, 1295, 1296};
const int kNameField = 2;
const int kMaxVolume = 499;
const int kMaxMoney = 999;

} // namespace

IMPLEMENT_DYNCREATE(CTradeSafeStockTab, CTradeSafeTab)

BEGIN_MESSAGE_MAP(CTradeSafeStockTab, CTradeSafeTab)
    ON_COMMAND_RANGE(kVolumeOn, kHiddenSwitch, OnSwitch)
    ON_BN_CLICKED(kNoProdButton, OnEditLists)
    ON_BN_CLICKED(kUseProdButton, OnEditLists)
END_MESSAGE_MAP()

CTradeSafeStockTab::CTradeSafeStockTab() : CTradeSafeTab(25180) {}

void CTradeSafeStockTab::LoadSetting()
{
    const CTradeSafeSetting* pSafe = GetSafeSetting();
    if (pSafe == NULL)
        return;
    m_nSetting = pSafe->GetSTOCKSetting();
    m_nDetail = pSafe->GetSTOCKDetailSet();
    pSafe->GetArNoProd(m_arNoProd);
    pSafe->GetArUseProd(m_arUseProd);
    // The bit is the offset from the first ID, so switch 1181 is 0x01 and 1186 is 0x20.
    for (int nID = kVolumeOn; nID <= kUseProdOn; ++nID)
        SetCheck(nID, (m_nSetting & (1u << (nID - kVolumeOn))) != 0);
    ShowItem(kHiddenSwitch, FALSE);
    for (int i = 0; i < 4; ++i)
        SetCheck(kDetailChecks[i], (m_nDetail & (1 << i)) != 0);
    // TRUE has the value shown as signed, so a negative one keeps its minus sign in spite of the
    // cast.
    SetDlgItemInt(kVolumeEdit, static_cast<UINT>(pSafe->GetSTOCKVol()), TRUE);
    SetDlgItemInt(kMoneyEdit, static_cast<UINT>(pSafe->GetSTOCKMoney()), TRUE);
    UpdateEnabling();
    ShowProductNames(kNoProdNames, m_arNoProd);
    ShowProductNames(kUseProdNames, m_arUseProd);
}

void CTradeSafeStockTab::UpdateEnabling()
{
    EnableItem(kVolumeEdit, Checked(kVolumeOn));
    EnableItem(kMoneyEdit, Checked(kMoneyOn));
    // Each of these two switches governs a pair of detail checks: kPriceCheck the bits 0x01 and
    // 0x02, kOrderCheck the bits 0x04 and 0x08.
    EnableItem(kDetailChecks[0], Checked(kPriceCheck));
    EnableItem(kDetailChecks[1], Checked(kPriceCheck));
    EnableItem(kDetailChecks[2], Checked(kOrderCheck));
    EnableItem(kDetailChecks[3], Checked(kOrderCheck));
    EnableItem(kNoProdButton, Checked(kNoProdOn));
    EnableItem(kUseProdButton, Checked(kUseProdOn));
}

void CTradeSafeStockTab::ShowProductNames(int nEditID, const CStringArray& symbols)
{
    CWnd* pEdit = GetDlgItem(nEditID);
    if (pEdit == NULL)
        return;
    pEdit->SetWindowText("");
    CRect rcEdit;
    pEdit->GetClientRect(&rcEdit);
    const int nFull = rcEdit.Width();
    int nRoom = nFull;
    CString strText;
    CClientDC dc(this);
    CFont* pOld = GetFont() != NULL ? dc.SelectObject(GetFont()) : NULL;
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i) {
        CString strName;
        // Symbols without a name are left out of the text only; the arrays keep them, and applying
        // stores them.
        if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(kNameField, symbols[i], "", strName)
            || strName.IsEmpty())
            continue;
        const CString strPiece = strText.IsEmpty() ? strName : " " + strName;
        const int nWidth = dc.GetTextExtent(strPiece).cx;
        if (nRoom < nWidth) {
            strText += "\r\n" + strName;
            nRoom = nFull;
        } else {
            nRoom -= nWidth;
            strText += strPiece;
        }
    }
    // The page's font must be out of the device context before the context is destroyed on return.
    if (pOld != NULL)
        dc.SelectObject(pOld);
    pEdit->SetWindowText(strText);
}

void CTradeSafeStockTab::OnSwitch(UINT nID)
{
    if (static_cast<int>(nID) != kHiddenSwitch)
        UpdateEnabling();
}

void CTradeSafeStockTab::OnEditLists()
{
    CTradeSafeProdDlg dialog(this);
    // Both buttons open the same dialog with both lists, because adding a symbol on one side can
    // take it off the other. After Cancel the members stay as they were.
    dialog.SetLists(m_arNoProd, m_arUseProd);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.GetLists(m_arNoProd, m_arUseProd);
    ShowProductNames(kNoProdNames, m_arNoProd);
    ShowProductNames(kUseProdNames, m_arUseProd);
}

BOOL CTradeSafeStockTab::OnApply()
{
    // The six switch bits are rebuilt and higher bits kept: a loaded 0x45 with only kVolumeOn and
    // kOrderCheck checked becomes 0x40 | 0x01 | 0x08 = 0x49.
    UINT nSetting = m_nSetting & ~0x3Fu;
    for (int nID = kVolumeOn; nID <= kUseProdOn; ++nID) {
        if (Checked(nID))
            nSetting |= 1u << (nID - kVolumeOn);
    }
    const int nVolume = ReadInt(kVolumeEdit);
    // A limit is tested only while its switch is on. Volume accepts 1 to 499; 0 brings message
    // 62706 and 500 brings 62703.
    if (Checked(kVolumeOn) && (nVolume <= 0 || nVolume > kMaxVolume)) {
        ShowError(nVolume <= 0 ? 62706 : 62703);
        return FALSE;
    }
    const int nMoney = ReadInt(kMoneyEdit);
    if (Checked(kMoneyOn) && (nMoney <= 0 || nMoney > kMaxMoney)) {
        ShowError(nMoney <= 0 ? 62707 : 62704);
        return FALSE;
    }
    // A switch with detail checks needs at least one of its pair checked; the same holds for
    // kPriceCheck below.
    if (Checked(kOrderCheck) && !Checked(kDetailChecks[2]) && !Checked(kDetailChecks[3])) {
        ShowError(64624);
        return FALSE;
    }
    if (Checked(kPriceCheck) && !Checked(kDetailChecks[0]) && !Checked(kDetailChecks[1])) {
        ShowError(64623);
        return FALSE;
    }
    // An empty list is refused only when its own switch is on.
    if ((Checked(kNoProdOn) && m_arNoProd.IsEmpty()) || (Checked(kUseProdOn) && m_arUseProd.IsEmpty())) {
        ShowError(64625);
        return FALSE;
    }
    int nDetail = m_nDetail & ~0x0F;
    for (int i = 0; i < 4; ++i) {
        if (Checked(kDetailChecks[i]))
            nDetail |= 1 << i;
    }
    CTradeSafeSetting* pSafe = GetSafeSetting();
    if (pSafe == NULL)
        return FALSE;
    m_nSetting = nSetting;
    m_nDetail = nDetail;
    pSafe->SetSTOCKSetting(nSetting);
    // With its switch off, the stored volume or money stays as it was; the detail word and both
    // lists are written either way.
    if (Checked(kVolumeOn))
        pSafe->SetSTOCKVOL(nVolume);
    if (Checked(kMoneyOn))
        pSafe->SetSTOCKMoney(nMoney);
    pSafe->SetSTOCKDetailSet(nDetail);
    pSafe->SetArNoProd(m_arNoProd);
    pSafe->SetArUseProd(m_arUseProd);
    return TRUE;
}
