/*
 * Edits the sheet's copy of the quote settings through one dialog page. LoadData fills the
 * controls from that copy. OnCommand writes many clicks and combo changes back at once, while the
 * spin boxes, the font faces and the remaining check boxes wait for SaveData. Titles go through
 * CQuoteTitleControls and lists through the symbol list manager, both reached by way of the global
 * stock manager. The settings pointer is fetched from the owning sheet on each use and can be
 * NULL, so LoadData and OnCommand test it before calling helpers that use it unchecked.
 */
#include "modesettings/QuoteDisplayPage.h"

#include "base/DialogDrawUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/QuoteModeSheet.h"
#include "modesettings/QuoteTitleControls.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr UINT kTemplate = 306;
constexpr int kTitle = 1242;
constexpr int kNewTitle = 1102;
constexpr int kEditTitle = 1103;
constexpr int kPreview = 1123;
constexpr int kListName = 1121;
constexpr int kChooseList = 1101;
constexpr int kEditGroups = 1104;
constexpr int kFontSize = 1245;
constexpr int kTextFace = 1243;
constexpr int kDigitFace = 1246;
constexpr int kShowTitle = 1182;
constexpr int kShowSubTitle = 1189;
constexpr int kSortAll = 1161;
constexpr int kSortPartial = 1162;
constexpr int kCycleMode = 1185;
constexpr int kCycleTime = 1122;
constexpr int kLockSymbol = 1181;
constexpr int kLockGroup = 1188;
constexpr int kShowHeader = 1183;
constexpr int kUpDown = 1184;
constexpr int kSuttle = 1186;
constexpr int kBkCue = 1190;
constexpr int kShowCursor = 1187;
constexpr int kRow = 1124;
constexpr int kColumn = 1125;
constexpr int kSeparators[] = {1146, 1147};
constexpr UINT kButtonBitmap = 55;
// These limits feed the spin ranges and the checks in DoDataExchange, and the tile limits also
// feed the last test in SaveData, so a new limit belongs here and not at one of its uses.
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;
constexpr int kMinTiles = 1;
constexpr int kMaxTiles = 5;

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

// "type,id" of the list identifier's text form.
void SplitListID(CListID* pID, int& nType, CString& strID)
{
    // A missing identifier comes out as type 0 with an empty ID, so callers need no NULL case of
    // their own.
    nType = pID != NULL ? pID->GetType() : 0;
    strID = pID != NULL ? pID->GetID() : CString();
}

} // namespace

BEGIN_MESSAGE_MAP(CQuoteDisplayPage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CQuoteDisplayPage::CQuoteDisplayPage() : CModePropertyPage(kTemplate)
{
    m_btnNewTitle.SetNoFocus(FALSE);
    m_btnEditTitle.SetNoFocus(FALSE);
}

CQuoteModeData* CQuoteDisplayPage::GetQuoteModeData() const
{
    return CQuoteModeSheet::GetModeData(this);
}

void CQuoteDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kTitle, m_comboTitle);
    DDX_Control(pDX, kFontSize, m_comboSize);
    DDX_Control(pDX, kTextFace, m_comboText);
    DDX_Control(pDX, kDigitFace, m_comboDigit);
    // The exchange runs again on each UpdateData, so the icon buttons are attached only on the
    // pass that finds them without a window.
    if (m_btnNewTitle.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kNewTitle, m_btnNewTitle);
        DDX_Control(pDX, kEditTitle, m_btnEditTitle);
    }
    const CQuoteModeData* pData = GetQuoteModeData();
    DDX_SpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    // With cycling off the 3 to 180 check is skipped, so a stale number in the disabled box does
    // not hold up the page. The mode is current here because OnCommand stores it at the click.
    if (pData != NULL && pData->m_nCycleMode != 0)
        DDV_MinMaxSpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    DDX_SpinBox(pDX, kRow, m_spinRow, kMinTiles, kMaxTiles, 0, m_nRow);
    DDV_MinMaxSpinBox(pDX, kRow, m_spinRow, kMinTiles, kMaxTiles, 0, m_nRow);
    DDX_SpinBox(pDX, kColumn, m_spinColumn, kMinTiles, kMaxTiles, 0, m_nColumn);
    DDV_MinMaxSpinBox(pDX, kColumn, m_spinColumn, kMinTiles, kMaxTiles, 0, m_nColumn);
}

BOOL CQuoteDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    // The separator controls are hidden and serve as markers: OnPaint hands their IDs to
    // DrawEtchedLine.
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    m_btnNewTitle.SetBitmap(kButtonBitmap, 16, 16, 5, RGB(192, 192, 192));
    m_btnEditTitle.SetBitmap(kButtonBitmap, 16, 16, 6, RGB(192, 192, 192));
    m_btnNewTitle.SetXButtonStyle(BS_XT_SHOWFOCUS, TRUE);
    m_btnEditTitle.SetXButtonStyle(BS_XT_SHOWFOCUS, TRUE);
    // The preview is an edit control used for display. Read-only keeps the user from typing into
    // text that UpdateFieldPreview replaces.
    SendDlgItemMessage(kPreview, EM_SETREADONLY, TRUE, 0);
    LoadData();
    return TRUE;
}

void CQuoteDisplayPage::LoadData()
{
    CQuoteModeData* pData = GetQuoteModeData();
    if (pData == NULL)
        return;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    EnableItem(kListName, FALSE);
    int nType = 0;
    CString strID;
    SplitListID(pData->GetListID(1), nType, strID);
    ShowListName(nType, strID);
    // OnEditGroups does nothing for a list type other than 1, so the button follows the type.
    // OnChooseList repeats this after a new choice.
    EnableItem(kEditGroups, nType == 1);
    FillTitleCombo();
    for (CMUSpinBox* pSpin : {&m_spinRow, &m_spinColumn}) {
        pSpin->SetRange(kMinTiles, kMaxTiles);
        pSpin->SetDP(0);
        pSpin->SetUseInnerMinMax(TRUE);
    }
    m_nRow = pData->m_nRow;
    m_nColumn = pData->m_nColumn;
    m_spinRow.SetValue(m_nRow);
    m_spinColumn.SetValue(m_nColumn);
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    SetCheck(kShowTitle, pData->m_nShowTitle);
    SetCheck(kShowSubTitle, pData->m_nShowSubTitle);
    // With a list set, the sub title box needs at least one sub title and list type 0 or 1: two
    // sub titles with type 3 still leave it disabled. Without a list its enabled state is left as
    // it was.
    if (pData->GetListID(1) != NULL)
        EnableItem(kShowSubTitle, pData->m_nSubTitleCount >= 1 && (nType == 0 || nType == 1));
    SetCheck(kSortPartial, pData->m_bPartialSort);
    SetCheck(kSortAll, !pData->m_bPartialSort);
    // This reads the tick and the enabled state of the sub title box, so it has to follow the
    // lines that set both.
    UpdateSortRadios();
    SetCheck(kCycleMode, pData->m_nCycleMode);
    SetCheck(kLockSymbol, pData->IsSymbolLocked());
    SetCheck(kLockGroup, pData->m_bLockGroup);
    m_nCycleTime = pData->m_nCycleTime;
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetDP(0);
    m_spinCycle.SetUseInnerMinMax(TRUE);
    m_spinCycle.SetValue(m_nCycleTime);
    // The box can be used only while cycling is on; the click on kCycleMode in OnCommand keeps
    // this in step later.
    EnableItem(kCycleTime, pData->m_nCycleMode != 0);
    SetCheck(kShowHeader, pData->m_nShowHeader);
    SetCheck(kUpDown, pData->m_nShowUpDownSymbol);
    SetCheck(kSuttle, pData->m_nShowSuttle);
    SetCheck(kBkCue, pData->m_nBkCue);
    SetCheck(kShowCursor, pData->GetShowCursor());
    UpdateFieldPreview();
}

// Both sort radios are enabled only when the sub title box is enabled and ticked and the settings
// count at least one sub title. A ticked but disabled box therefore still leaves them disabled.
void CQuoteDisplayPage::UpdateSortRadios()
{
    const CQuoteModeData* pData = GetQuoteModeData();
    CWnd* pSubTitle = GetDlgItem(kShowSubTitle);
    const BOOL bEnable = pData != NULL && pSubTitle != NULL && pSubTitle->IsWindowEnabled() && IsChecked(kShowSubTitle)
        && pData->m_nSubTitleCount >= 1;
    EnableItem(kSortAll, bEnable);
    EnableItem(kSortPartial, bEnable);
}

void CQuoteDisplayPage::FillTitleCombo()
{
    CString strID = GetQuoteModeData()->GetTitleID();
    // The helper may replace strID with a default title's ID. That change stays in this local
    // copy; the settings take a new ID in OnTitleChange.
    CQuoteTitleControls::FillTitleCombo(m_comboTitle, strID);
    UpdateEditButton();
}

void CQuoteDisplayPage::UpdateEditButton()
{
    CQuoteTitleControls::UpdateEditButton(this, m_comboTitle, kEditTitle);
}

void CQuoteDisplayPage::UpdateFieldPreview()
{
    CQuoteTitleControls::ShowFieldList(this, m_comboTitle, kPreview);
}

void CQuoteDisplayPage::ShowListName(int nType, const CString& strID)
{
    CQuoteTitleControls::ShowListName(this, kListName, nType, strID);
}

// Takes the combo's title into the settings and brings the edit button and preview into line with
// it. Without a chosen title all three stay as they are.
void CQuoteDisplayPage::OnTitleChange()
{
    CString strID;
    if (!CQuoteTitleControls::GetChosenTitleID(m_comboTitle, strID))
        return;
    GetQuoteModeData()->SetTitleID(strID);
    UpdateEditButton();
    UpdateFieldPreview();
}

void CQuoteDisplayPage::OnNewTitle()
{
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    if (pMgr != NULL && pMgr->DoTitleNewUI(m_hWnd)) {
        // The new title is expected at the end of the manager's list, so the combo is refilled and
        // its last item selected. Selecting by code sends no CBN_SELCHANGE, so OnTitleChange is
        // called directly; without it the settings would keep the old title.
        FillTitleCombo();
        m_comboTitle.SetCurSel(m_comboTitle.GetCount() - 1);
        OnTitleChange();
    }
    UpdateFieldPreview();
}

void CQuoteDisplayPage::OnEditTitle()
{
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    // The stored ID can name a title the stock manager does not have. KnownTitleID then puts the
    // default title's ID in its place, if there is one, before the dialog opens.
    if (pMgr == NULL || !pMgr->DoTitleEditUI(m_hWnd, CQuoteTitleControls::KnownTitleID(GetQuoteModeData()->GetTitleID())))
        return;
    const int nItem = m_comboTitle.GetCurSel();
    std::unique_ptr<CMUTitle> pTitle(nItem >= 0 ? pMgr->GetTitle(nItem) : NULL);
    if (pTitle == NULL)
        return;
    // A combo box cannot rename an item, so the item is removed and inserted again at the same
    // index, which keeps combo and manager indexes equal. Removing the selected item clears the
    // selection, so it is set again afterwards.
    m_comboTitle.DeleteString(static_cast<UINT>(nItem));
    m_comboTitle.InsertString(nItem, pTitle->GetDispName());
    m_comboTitle.SetCurSel(nItem);
    UpdateFieldPreview();
}

void CQuoteDisplayPage::OnChooseList()
{
    CQuoteModeData* pData = GetQuoteModeData();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    int nType = 0;
    CString strID;
    // The dialog gets nType and strID as its starting point and the chosen list is read from the
    // same variables, so they are filled from the stored list first.
    SplitListID(pData->GetListID(1), nType, strID);
    // A non-NULL pMgr also proves that g_pStockMgr is set, because SymbolListMgr got it from
    // there. The test must stay ahead of the dialog call, which uses g_pStockMgr unchecked.
    if (pMgr == NULL
        || !CMUSymbolListMgr::DoSelectUI(pMgr, g_pStockMgr->GetSymbolTableMgr(), m_hWnd, &nType, strID, 1, false))
        return;
    ShowListName(nType, strID);
    EnableItem(kEditGroups, nType == 1);
    CListID id;
    id.SetData(nType, strID, 1);
    pData->SetListID(id);
}

void CQuoteDisplayPage::OnEditGroups()
{
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    int nType = 0;
    CString strID;
    SplitListID(GetQuoteModeData()->GetListID(1), nType, strID);
    CSymbolList* pList = NULL;
    // The order counts: the manager is tested before it is asked for the list, and pList is tested
    // last because a successful call might still leave it NULL.
    if (pMgr == NULL || pTable == NULL || nType != 1 || !pMgr->GetSymbolList(strID, &pList, 1) || pList == NULL)
        return;
    if (CMUSymbolListMgr::DoGroupListUI(pMgr, pTable, pList, 0, this, 1))
        MUSCall("", -1, 4, "");
}

BOOL CQuoteDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CQuoteModeData* pData = GetQuoteModeData();
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // In a control notification lParam is the control's window handle. Zero means a menu or
    // accelerator command, whose ID could match one of the controls here, so it goes to the base
    // class.
    if (pData == NULL || lParam == 0)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nID == kTitle && nCode == CBN_SELCHANGE) {
        OnTitleChange();
        return TRUE;
    }
    if (nID == kFontSize && nCode == CBN_SELCHANGE) {
        pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
        return TRUE;
    }
    // What follows handles clicks only, so other notices, such as an edit change or a focus
    // change, go on to the base class.
    if (nCode != BN_CLICKED)
        return CModePropertyPage::OnCommand(wParam, lParam);
    switch (nID) {
    case kNewTitle:
        OnNewTitle();
        break;
    case kEditTitle:
        OnEditTitle();
        break;
    case kChooseList:
        OnChooseList();
        break;
    case kEditGroups:
        OnEditGroups();
        break;
    case kCycleMode:
        pData->m_nCycleMode = IsChecked(kCycleMode);
        EnableItem(kCycleTime, pData->m_nCycleMode != 0);
        break;
    case kShowSubTitle:
        pData->m_nShowSubTitle = IsChecked(kShowSubTitle);
        // The radios depend on this tick, so they are updated with it.
        UpdateSortRadios();
        break;
    case kSortAll:
    case kSortPartial:
        // Either radio stores the state of kSortPartial, so choosing kSortAll stores false.
        pData->m_bPartialSort = IsChecked(kSortPartial) != 0;
        break;
    case kShowTitle:
        pData->m_nShowTitle = IsChecked(kShowTitle);
        break;
    case kLockSymbol:
        pData->m_nLockSymbol = IsChecked(kLockSymbol);
        break;
    case kLockGroup:
        pData->m_bLockGroup = IsChecked(kLockGroup) != 0;
        break;
    case kBkCue:
        pData->m_nBkCue = IsChecked(kBkCue);
        break;
    default:
        // Boxes without a case above, such as kShowHeader, kSuttle and kShowCursor, are not stored
        // at the click; SaveData reads them.
        return CModePropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

// Stores what OnCommand has not stored already. A failed exchange does not end the method: the
// cycle time is then left out, the other values are still stored, and the FALSE result is passed
// on to the caller. A page without settings has nothing to save and reports success.
BOOL CQuoteDisplayPage::SaveData()
{
    CQuoteModeData* pData = GetQuoteModeData();
    if (pData == NULL)
        return TRUE;
    const int nCycle = m_spinCycle.GetValue();
    const BOOL bExchanged = UpdateData(TRUE);
    // With cycling off the stored time is kept, so switching cycling on again later brings back
    // the earlier value.
    if (bExchanged && pData->m_nCycleMode != 0)
        pData->m_nCycleTime = nCycle;
    pData->m_nShowHeader = IsChecked(kShowHeader);
    pData->m_nShowUpDownSymbol = IsChecked(kUpDown);
    pData->m_nShowSuttle = IsChecked(kSuttle);
    // A face combo without a choice keeps the stored face.
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    pData->SetShowCursor(IsChecked(kShowCursor));
    int nRow = pData->m_nRow;
    int nColumn = pData->m_nColumn;
    // These tests are needed although DoDataExchange checks the same range, because this code also
    // runs after a failed exchange. A row box holding 7 while 3 is stored leaves 3. Row and column
    // are judged apart, so a bad row does not discard a good column.
    if (m_spinRow.GetValue(nRow) && (nRow < kMinTiles || nRow > kMaxTiles))
        nRow = pData->m_nRow;
    if (m_spinColumn.GetValue(nColumn) && (nColumn < kMinTiles || nColumn > kMaxTiles))
        nColumn = pData->m_nColumn;
    pData->m_nRow = nRow;
    pData->m_nColumn = nColumn;
    return bExchanged;
}

void CQuoteDisplayPage::OnPaint()
{
    // The CPaintDC must be created even if there is nothing to draw: it validates the update
    // region, and without that Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}
