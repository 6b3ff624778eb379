/*
 * Edits the list, layout and font settings of the RUVModeData held by the owning sheet. LoadData
 * fills the controls; OnCommand stores combo changes and clicks at once, and SaveData adds the two
 * font faces. Two settings also steer the page: the UI type decides which of two control sets is
 * visible, and the type decides which controls of the classic set can be used.
 */
#include "modesettings/RUVDisplayPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/RUVModeSheet.h"
#include "modesettings/SymbolEditInput.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "quotedata/StockMgr.h"

namespace {

constexpr UINT kTemplate = 308;
constexpr int kColumn = 1245;
constexpr int kFontSize = 1244;
constexpr int kListName = 1121;
constexpr int kAlertListName = 1122;
constexpr int kChooseList = 1101;
constexpr int kAlertChooseList = 1102;
constexpr int kShowTitle = 1182;
constexpr int kLockSymbol = 1181;
constexpr int kMarquee = 1243;
constexpr int kTable = 1162;
constexpr int kScrolling = 1161;
constexpr int kShowHeader = 1183;
constexpr int kUpDown = 1184;
constexpr int kFilterProd = 1185;
constexpr int kTextFace = 1242;
constexpr int kDigitFace = 1246;
constexpr int kUIType = 1247;
constexpr int kSortFirst = 1163;
constexpr int kSortSecond = 1164;
constexpr int kSeparators[] = {1146, 1147};
// ShowUIType shows one of these two sets and hides the other. Controls in neither, such as
// kFontSize and kShowTitle, stay visible for both, so a new control that belongs to one UI type
// must be added to its set.
constexpr int kClassicItems[] = {1141, 1142, 1143, kChooseList, kColumn, kMarquee, kShowHeader, kUpDown, kLockSymbol,
    kScrolling, kTable, kListName};
constexpr int kAlertItems[] = {kSortFirst, kSortSecond, kFilterProd, kAlertListName, kAlertChooseList};
constexpr UINT kMarqueeTexts = 44002;
constexpr UINT kUITypeTexts = 63595;
constexpr UINT kAllMarkets = 46003;
// The marquee setting is stored in steps of 3: combo items 0, 1 and 2 stand for 0, 3 and 6.
constexpr int kMarqueeStep = 3;

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

// The text form of the list identifier: "type,id"; type 0 without a comma.
void SplitListID(CListID* pID, int& nType, CString& strID)
{
    // No identifier is treated as type 0 with an empty ID, for which ShowListName shows the
    // default caption.
    nType = pID != NULL ? pID->GetType() : 0;
    strID = pID != NULL ? pID->GetID() : CString();
}

} // namespace

BEGIN_MESSAGE_MAP(RUVDisplayPage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

RUVDisplayPage::RUVDisplayPage() : CModePropertyPage(kTemplate) {}

RUVModeData* RUVDisplayPage::GetRUVModeData() const
{
    return RUVModeSheet::GetModeData(this);
}

void RUVDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    // m_comboUIType is attached last, so its window shows that all six combos are ready. Other
    // methods test it for that reason, and the order below must keep it last.
    if (m_comboUIType.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kColumn, m_comboColumn);
    DDX_Control(pDX, kFontSize, m_comboSize);
    DDX_Control(pDX, kMarquee, m_comboMarquee);
    DDX_Control(pDX, kTextFace, m_comboText);
    DDX_Control(pDX, kDigitFace, m_comboDigit);
    DDX_Control(pDX, kUIType, m_comboUIType);
}

BOOL RUVDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    // These controls only mark where OnPaint has the etched lines drawn, so they are hidden.
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    LoadData();
    return TRUE;
}

void RUVDisplayPage::LoadData()
{
    RUVModeData* pData = GetRUVModeData();
    if (pData == NULL || m_comboUIType.GetSafeHwnd() == NULL)
        return;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    EnableItem(kListName, FALSE);
    EnableItem(kAlertListName, FALSE);
    int nType = 0;
    CString strID;
    SplitListID(pData->GetListID(1), nType, strID);
    ShowListName(nType, strID);
    m_comboColumn.ResetContent();
    for (int i = 1; i <= 5; ++i) {
        CString strText;
        strText.Format("%d", i);
        m_comboColumn.AddString(strText);
    }
    const int nColumn = pData->GetColumn();
    // The item index is the column count less one: 3 columns select item 2. A stored count outside
    // 1 to 5 selects nothing.
    m_comboColumn.SetCurSel(nColumn >= 1 && nColumn <= 5 ? nColumn - 1 : -1);
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    SetCheck(kShowTitle, pData->GetShowTitle());
    SetCheck(kLockSymbol, pData->IsSymbolLocked());
    m_comboMarquee.ResetContent();
    for (UINT i = 0; i < 3; ++i)
        m_comboMarquee.AddString(LoadResString(kMarqueeTexts + i));
    // Integer division turns the stored value into an item: 6 gives item 2, and a value between
    // steps, such as 4, falls back to item 1.
    m_comboMarquee.SetCurSel(pData->GetMarqueeData() / kMarqueeStep);
    // Both radios are cleared first because ApplyType leaves them alone for a type other than 1 or
    // 2; without this an earlier tick would survive a reload.
    SetCheck(kTable, FALSE);
    SetCheck(kScrolling, FALSE);
    ApplyType(pData->GetType());
    SetCheck(kShowHeader, pData->GetShowHeader());
    SetCheck(kUpDown, pData->GetShowUpDownSymbol());
    m_comboUIType.ResetContent();
    // Only the UI types the settings allow are listed, so position and type can differ: if type 1
    // alone is available, it sits at item 0. The type is therefore kept as item data.
    for (int nUIType = 0; nUIType <= 1; ++nUIType)
        if (pData->IsUITypeAvailable(nUIType))
            m_comboUIType.SetItemData(m_comboUIType.AddString(LoadResString(kUITypeTexts + static_cast<UINT>(nUIType))),
                static_cast<DWORD_PTR>(nUIType));
    // Item 0 stands in when the stored type is not listed; the loop then replaces it if a match
    // exists. The stored type itself is not changed here.
    m_comboUIType.SetCurSel(0);
    for (int i = 0; i < m_comboUIType.GetCount(); ++i)
        if (static_cast<int>(m_comboUIType.GetItemData(i)) == pData->GetUIType())
            m_comboUIType.SetCurSel(i);
    ShowUIType(pData->GetUIType());
    SetCheck(kSortSecond, pData->GetSortField() != 0);
    SetCheck(kSortFirst, pData->GetSortField() == 0);
    SetCheck(kFilterProd, pData->GetFilterProd());
}

// Type 1 the table with its columns, header and arrows; type 2 the scrolling
// line with its speed; any other changes nothing.
void RUVDisplayPage::ApplyType(int nType)
{
    if (nType != 1 && nType != 2)
        return;
    SetCheck(kTable, nType == 1);
    SetCheck(kScrolling, nType == 2);
    for (int nID : {kShowHeader, kUpDown, kColumn})
        EnableItem(nID, nType == 1);
    EnableItem(kMarquee, nType == 2);
}

void RUVDisplayPage::ShowUIType(int nUIType)
{
    // Type 0 shows the classic set and any other value the alert set, so the two are not on show
    // together.
    for (int nID : kClassicItems)
        ShowItem(nID, nUIType == 0);
    for (int nID : kAlertItems)
        ShowItem(nID, nUIType != 0);
}

// Lists of kinds 1, 2, 3 and 6 keep the old text when the name is not found.
void RUVDisplayPage::ShowListName(int nType, const CString& strID)
{
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    if (pMgr == NULL)
        return;
    CString strName;
    bool bFound = true;
    // Each kind of list reports a missing name in its own way: types 1 and 6 by an empty string,
    // types 2 and 3 by the return value.
    if (nType == 1 || nType == 6) {
        strName = pMgr->GetMUSymbolListName(strID, nType);
        bFound = !strName.IsEmpty();
    } else if (nType == 2 || nType == 3) {
        // The type is translated for the group lookup: type 2 asks for group kind 1, while type 3
        // stays 3.
        bFound = pMgr->GetGroupName(nType == 2 ? 1 : 3, strID, strName, TRUE) != FALSE;
    } else if (nType == 4) {
        strName = LoadResString(kAllMarkets);
    } else if (nType >= 103) {
        strName = pMgr->GetGroupName(nType, strID);
    } else {
        // The types left over, such as 0 and 5, get the default list's caption.
        strName = GetDefaultListCaption();
    }
    if (!bFound)
        return;
    // Both name controls are set, whichever is visible, so switching the UI type needs no new
    // lookup.
    SetDlgItemText(kListName, strName);
    SetDlgItemText(kAlertListName, strName);
}

void RUVDisplayPage::OnChooseList()
{
    int nType = 0;
    CString strID;
    // The page stores no list itself: ChooseModeList is given the settings, and the name is shown
    // anew only when it reports success.
    if (ChooseModeList(this, GetRUVModeData(), 0, nType, strID))
        ShowListName(nType, strID);
}

BOOL RUVDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    RUVModeData* pData = GetRUVModeData();
    // A zero lParam means a menu or accelerator command and not a control. Notices that come
    // before the combos are attached are passed on too.
    if (pData == NULL || lParam == 0 || m_comboUIType.GetSafeHwnd() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nCode == CBN_SELCHANGE) {
        if (nID == kColumn && m_comboColumn.GetCurSel() >= 0) {
            CString strText;
            m_comboColumn.GetLBText(m_comboColumn.GetCurSel(), strText);
            // The item's text is the count itself, so "4" is stored as 4.
            pData->SetColumn(atoi(strText));
        } else if (nID == kFontSize) {
            pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
        } else if (nID == kMarquee && m_comboMarquee.GetCurSel() >= 0) {
            // This reverses the division in LoadData: item 2 is stored as 6.
            pData->SetMarqueeData(kMarqueeStep * m_comboMarquee.GetCurSel());
        } else if (nID == kUIType && m_comboUIType.GetCurSel() >= 0) {
            pData->SetUIType(static_cast<int>(m_comboUIType.GetItemData(m_comboUIType.GetCurSel())));
            // The type is read back from the settings, so the visible set follows what they now
            // hold.
            ShowUIType(pData->GetUIType());
        } else {
            // One of the combos above that needs a selection but has none also ends up here, and
            // nothing is stored.
            return CModePropertyPage::OnCommand(wParam, lParam);
        }
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nID == kChooseList || nID == kAlertChooseList)
        OnChooseList();
    else if (nID == kShowTitle)
        pData->SetShowTitle(IsChecked(kShowTitle));
    else if (nID == kLockSymbol)
        pData->SetLockSymbol(IsChecked(kLockSymbol));
    else if (nID == kTable || nID == kScrolling) {
        const int nType = nID == kTable ? 1 : 2;
        pData->SetType(nType);
        // Storing the type does not touch the page, so the radios and the controls that depend on
        // them are updated separately.
        ApplyType(nType);
    } else if (nID == kShowHeader)
        pData->SetShowHeader(IsDlgButtonChecked(kShowHeader));
    else if (nID == kUpDown)
        pData->SetShowUpDownSymbol(IsDlgButtonChecked(kUpDown));
    else if (nID == kFilterProd)
        pData->SetFilterProd(IsDlgButtonChecked(kFilterProd));
    else if (nID == kSortFirst || nID == kSortSecond)
        pData->SetSortField(nID == kSortSecond ? 1 : 0);
    else
        return CModePropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL RUVDisplayPage::SaveData()
{
    RUVModeData* pData = GetRUVModeData();
    if (pData == NULL || m_comboUIType.GetSafeHwnd() == NULL)
        return TRUE;
    // The faces are the only settings OnCommand does not handle. The stored face is passed along
    // as the value to keep when a combo has no choice.
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    return TRUE;
}

void RUVDisplayPage::OnPaint()
{
    // Creating the CPaintDC validates the update region; without it WM_PAINT would be sent again
    // and again.
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}
