#include "modesettings/SignalStrategyPage.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "modesettings/ListItemHeight.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/SignalModeSheet.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "quotedata/StockMgr.h"

#include <cstring>

namespace {

constexpr UINT kTemplate = 315;
constexpr int kAvailable = 1202;
constexpr int kChosen = 1203;
constexpr int kUp = 1101;
constexpr int kDown = 1102;
constexpr int kAdd = 1103;
constexpr int kRemove = 1104;
constexpr int kGroup = 1242;
constexpr int kSubGroup = 1243;
constexpr UINT kNoSelection = 43500;
constexpr UINT kNoneChosen = 43523;
constexpr UINT kNoneActive = 43509;
const struct {
    UINT nWord;
    int nMarket;
} kGroupMarkets[] = {{47343, 1}, {47344, 7}, {47345, 8}};

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

template <size_t N>
CString TextOf(const char (&text)[N])
{
    return CString(text, static_cast<int>(strnlen(text, N)));
}

const ZNBaseAttr* RecordOf(const CListBox& list, int nItem)
{
    const DWORD_PTR nData = list.GetItemData(nItem);
    return nData == static_cast<DWORD_PTR>(LB_ERR) ? NULL : reinterpret_cast<const ZNBaseAttr*>(nData);
}

CString IDOf(const ZNBaseAttr* pAttr)
{
    return pAttr != NULL ? TextOf(pAttr->m_info.m_szCode) : CString();
}

CString NameOf(const ZNBaseAttr& attr)
{
    return TextOf(attr.m_info.m_szName);
}

} // namespace

BEGIN_MESSAGE_MAP(CSignalStrategyPage, CModePropertyPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSignalStrategyPage::CSignalStrategyPage() : CModePropertyPage(kTemplate) {}

int CSignalStrategyPage::GetGroupMarket(const CString& strName)
{
    for (const auto& group : kGroupMarkets) {
        const CString strWord = LoadResString(group.nWord);
        if (!strWord.IsEmpty() && strName.Find(strWord) >= 0)
            return group.nMarket;
    }
    return -1;
}

CString CSignalStrategyPage::AppendMarketSuffix(const CString& strName, int nMarket)
{
    switch (nMarket) {
    case 1:
        return strName + LoadResString(47340);
    case 7:
        return strName + LoadResString(47341);
    case 8:
    case 9:
        return strName + LoadResString(47342);
    default:
        return strName;
    }
}

CSignalModeData* CSignalStrategyPage::GetSheetData() const
{
    return CSignalModeSheet::GetSheetData(this);
}

void CSignalStrategyPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    if (m_listChosen.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kAvailable, m_listAvailable);
    DDX_Control(pDX, kChosen, m_listChosen);
    DDX_Control(pDX, kUp, m_btnUp);
    DDX_Control(pDX, kDown, m_btnDown);
    DDX_Control(pDX, kAdd, m_btnAdd);
    DDX_Control(pDX, kRemove, m_btnRemove);
    DDX_Control(pDX, kGroup, m_comboGroup);
    DDX_Control(pDX, kSubGroup, m_comboSubGroup);
    FitItemHeight(m_listAvailable);
    FitItemHeight(m_listChosen);
}

BOOL CSignalStrategyPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    LoadData();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    return TRUE;
}

void CSignalStrategyPage::OnDestroy()
{
    FreeCache();
    CModePropertyPage::OnDestroy();
}

void CSignalStrategyPage::FreeCache()
{
    m_subGroupRecords.clear();
    m_groups.clear();
}

void CSignalStrategyPage::LoadData()
{
    if (GetSheetData() == NULL || GetSafeHwnd() == NULL)
        return;
    // The lists point into the records the rebuild frees.
    m_listAvailable.ResetContent();
    m_listChosen.ResetContent();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    m_comboGroup.ResetContent();
    for (int i = 0; pMgr != NULL && i < pMgr->GetGroupCount(MU_GROUP_ALERT, NULL); ++i) {
        GroupInfo info = {};
        if (pMgr->GetGroupInfo(MU_GROUP_ALERT, NULL, i, &info))
            m_comboGroup.AddString(TextOf(info.m_szName));
    }
    m_comboGroup.SetCurSel(0);
    FillSubGroups();
    RebuildCache();
    CollectSubGroup(m_comboGroup.GetCurSel(), m_comboSubGroup.GetCurSel());
    FillAvailable(0);
    FillChosen();
    RemoveChosenFromAvailable();
}

void CSignalStrategyPage::FillSubGroups()
{
    m_comboSubGroup.ResetContent();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    const int nGroup = m_comboGroup.GetCurSel();
    GroupInfo group = {};
    HANDLE hGroup = NULL;
    if (pMgr != NULL && nGroup >= 0 && pMgr->GetGroupInfo(MU_GROUP_ALERT, NULL, nGroup, &group)
        && pMgr->GetGroupHandle(MU_GROUP_ALERT, group.m_szID, &hGroup, TRUE)) {
        for (int k = 0; k < pMgr->GetGroupCount(MU_GROUP_ALERT, hGroup); ++k) {
            GroupInfo sub = {};
            if (pMgr->GetGroupInfo(MU_GROUP_ALERT, hGroup, k, &sub))
                m_comboSubGroup.AddString(TextOf(sub.m_szName));
        }
    }
    m_comboSubGroup.SetCurSel(0);
}

void CSignalStrategyPage::RebuildCache()
{
    FreeCache();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    for (int i = 0; pMgr != NULL && i < pMgr->GetGroupCount(MU_GROUP_ALERT, NULL); ++i) {
        GroupInfo info = {};
        if (!pMgr->GetGroupInfo(MU_GROUP_ALERT, NULL, i, &info))
            continue;
        CGroupCache group;
        group.strID = TextOf(info.m_szID);
        group.strName = TextOf(info.m_szName);
        ZNBaseAttr* pRecords = NULL;
        if (pMgr->GetBaseAttrs(GetGroupMarket(group.strName), MU_ATTR_ALERT, &pRecords, &group.nRecords, 1))
            group.pRecords.reset(pRecords);
        else
            group.nRecords = 0;
        HANDLE hGroup = NULL;
        if (pMgr->GetGroupHandle(MU_GROUP_ALERT, group.strID, &hGroup, TRUE)) {
            for (int k = 0; k < pMgr->GetGroupCount(MU_GROUP_ALERT, hGroup); ++k) {
                GroupInfo sub = {};
                HANDLE hSub = NULL;
                std::vector<CString> members;
                if (pMgr->GetGroupInfo(MU_GROUP_ALERT, hGroup, k, &sub)
                    && pMgr->GetGroupHandle(MU_GROUP_ALERT, group.strID + "," + TextOf(sub.m_szID), &hSub, TRUE))
                    for (int m = 0; m < pMgr->GetGroupSymbolCount(hSub); ++m) {
                        SymbolInfo member = {};
                        if (pMgr->GetGroupSymbolInfo(hSub, m, &member))
                            members.push_back(TextOf(member.m_szCode));
                    }
                group.subGroups.push_back(std::move(members));
            }
        }
        m_groups.push_back(std::move(group));
    }
}

void CSignalStrategyPage::CollectSubGroup(int nGroup, int nSubGroup)
{
    m_subGroupRecords.clear();
    if (m_groups.empty() || nGroup < 0 || nGroup >= static_cast<int>(m_groups.size()) || nSubGroup < 0
        || nSubGroup >= m_comboSubGroup.GetCount())
        return;
    const CGroupCache& group = m_groups[static_cast<size_t>(nGroup)];
    if (nSubGroup >= static_cast<int>(group.subGroups.size()))
        return;
    m_subGroupRecords.resize(static_cast<size_t>(m_comboSubGroup.GetCount()));
    const std::vector<CString>& members = group.subGroups[static_cast<size_t>(nSubGroup)];
    for (int r = 0; r < group.nRecords; ++r) {
        const ZNBaseAttr* pRecord = group.pRecords.get() + r;
        for (const CString& strMember : members)
            if (IDOf(pRecord) == strMember)
                m_subGroupRecords[static_cast<size_t>(nSubGroup)].push_back(pRecord);
    }
}

void CSignalStrategyPage::FillAvailable(int nSubGroup)
{
    m_listAvailable.ResetContent();
    if (nSubGroup >= 0 && nSubGroup < static_cast<int>(m_subGroupRecords.size()))
        for (int nClass = 0; nClass <= 2; ++nClass)
            for (const ZNBaseAttr* pRecord : m_subGroupRecords[static_cast<size_t>(nSubGroup)])
                if (GetAlertClass(*pRecord) == nClass) {
                    const int nItem = m_listAvailable.AddString(NameOf(*pRecord));
                    m_listAvailable.SetItemData(nItem, reinterpret_cast<DWORD_PTR>(pRecord));
                }
    m_listAvailable.SetCurSel(0);
}

void CSignalStrategyPage::FillChosen()
{
    CSignalModeData* pData = GetSheetData();
    m_chosenIDs.Copy(*pData->GetAlertSelectID());
    m_activeIDs.Copy(*pData->GetAlertID());
    m_listChosen.ResetContent();
    for (int i = 0; i < m_chosenIDs.GetSize(); ++i)
        for (const CGroupCache& group : m_groups) {
            if (GetGroupMarket(group.strName) == -1)
                continue;
            for (int r = 0; r < group.nRecords; ++r) {
                const ZNBaseAttr* pRecord = group.pRecords.get() + r;
                if (IDOf(pRecord) != m_chosenIDs[i])
                    continue;
                const int nItem = m_listChosen.AddString(AppendMarketSuffix(NameOf(*pRecord), pRecord->m_info.m_nExchID));
                m_listChosen.SetItemData(nItem, reinterpret_cast<DWORD_PTR>(pRecord));
            }
        }
    m_listChosen.SetCurSel(m_listChosen.GetCount() - 1);
    UpdateChosenButtons(m_listChosen.GetCurSel());
    for (int i = 0; i < m_activeIDs.GetSize(); ++i) {
        const int nItem = FindChosen(m_activeIDs[i]);
        if (nItem >= 0)
            m_listChosen.SetCheck(nItem, 1);
    }
}

int CSignalStrategyPage::FindChosen(const CString& strID) const
{
    for (int i = 0; i < m_listChosen.GetCount(); ++i)
        if (IDOf(RecordOf(m_listChosen, i)) == strID)
            return i;
    return -1;
}

void CSignalStrategyPage::RemoveChosenFromAvailable()
{
    for (int i = 0; i < m_listChosen.GetCount(); ++i) {
        const ZNBaseAttr* pChosen = RecordOf(m_listChosen, i);
        if (pChosen == NULL)
            break;
        for (int k = 0; k < m_listAvailable.GetCount(); ++k)
            if (IDOf(RecordOf(m_listAvailable, k)) == IDOf(pChosen)) {
                m_listAvailable.DeleteString(static_cast<UINT>(k));
                break;
            }
    }
    m_listAvailable.SetCurSel(0);
    if (m_listChosen.GetCount() > 0 && m_listChosen.GetCurSel() < 0)
        m_listChosen.SetCurSel(0);
    UpdateAddRemoveButtons();
}

void CSignalStrategyPage::UpdateChosenButtons(int nSel)
{
    UpdateMoveButtons(this, kUp, kDown, nSel, m_listChosen.GetCount());
    if (m_listChosen.GetCount() == 0) {
        m_btnAdd.SetFocus();
        m_btnRemove.EnableWindow(FALSE);
    } else {
        m_btnRemove.EnableWindow(TRUE);
    }
}

void CSignalStrategyPage::UpdateAddRemoveButtons()
{
    if (m_listAvailable.GetCount() > 0) {
        m_btnAdd.EnableWindow(TRUE);
    } else {
        m_btnRemove.SetFocus();
        m_btnAdd.EnableWindow(FALSE);
    }
    if (m_listChosen.GetCount() > 0) {
        m_btnRemove.EnableWindow(TRUE);
    } else {
        m_btnAdd.SetFocus();
        m_btnRemove.EnableWindow(FALSE);
    }
}

void CSignalStrategyPage::OnAdd()
{
    const int nItem = m_listAvailable.GetCurSel();
    if (nItem < 0) {
        ShowMessageID(this, kNoSelection, MB_OK);
        return;
    }
    const ZNBaseAttr* pRecord = RecordOf(m_listAvailable, nItem);
    if (FindChosen(IDOf(pRecord)) >= 0) {
        m_btnRemove.SetFocus();
        m_btnAdd.EnableWindow(FALSE);
        return;
    }
    CString strGroup;
    if (m_comboGroup.GetCurSel() >= 0)
        m_comboGroup.GetLBText(m_comboGroup.GetCurSel(), strGroup);
    const int nMarket = GetGroupMarket(strGroup);
    const int nSel = m_listChosen.GetCurSel();
    const int nAt = m_listChosen.InsertString(nSel < 0 ? -1 : nSel + 1, AppendMarketSuffix(NameOf(*pRecord), nMarket));
    m_listChosen.SetItemData(nAt, reinterpret_cast<DWORD_PTR>(pRecord));
    m_listChosen.SetCheck(nAt, 1);
    m_listChosen.SetCurSel(nAt);
    UpdateChosenButtons(nAt);
    const int nCount = m_listAvailable.GetCount();
    const int nNext = nCount == 1 ? nItem : nItem == nCount - 1 ? nItem - 1 : nItem + 1;
    m_listAvailable.SetCurSel(nNext);
    CString strNext;
    m_listAvailable.GetText(nNext, strNext);
    if (nCount > 1 && m_listChosen.FindString(-1, AppendMarketSuffix(strNext, nMarket)) < 0) {
        m_btnAdd.EnableWindow(TRUE);
    } else {
        m_btnRemove.SetFocus();
        m_btnAdd.EnableWindow(FALSE);
    }
    m_listAvailable.DeleteString(static_cast<UINT>(nItem));
    UpdateAddRemoveButtons();
}

void CSignalStrategyPage::OnRemove()
{
    const int nItem = m_listChosen.GetCurSel();
    if (nItem < 0) {
        ShowMessageID(this, kNoSelection, MB_OK);
        return;
    }
    const int nCount = m_listChosen.GetCount();
    const int nNew = nCount == 1 ? -1 : nItem == nCount - 1 ? nItem - 1 : nItem;
    m_listChosen.DeleteString(static_cast<UINT>(nItem));
    if (nNew >= 0)
        m_listChosen.SetCurSel(nNew);
    FillAvailable(m_comboSubGroup.GetCurSel());
    RemoveChosenFromAvailable();
    UpdateChosenButtons(nNew);
}

void CSignalStrategyPage::OnMove(int nStep)
{
    if (m_listChosen.GetCurSel() < 0) {
        ShowMessageID(this, kNoSelection, MB_OK);
        return;
    }
    MoveCheckListEntry(m_listChosen, nStep);
    UpdateChosenButtons(m_listChosen.GetCurSel());
}

void CSignalStrategyPage::OnGroupChanged()
{
    FillSubGroups();
    CollectSubGroup(m_comboGroup.GetCurSel(), m_comboSubGroup.GetCurSel());
    FillAvailable(0);
    RemoveChosenFromAvailable();
}

void CSignalStrategyPage::OnSubGroupChanged()
{
    const int nSubGroup = m_comboSubGroup.GetCurSel();
    CollectSubGroup(m_comboGroup.GetCurSel(), nSubGroup);
    FillAvailable(nSubGroup);
    RemoveChosenFromAvailable();
}

BOOL CSignalStrategyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (GetSheetData() == NULL || lParam == 0)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nID == kAvailable && nCode == LBN_DBLCLK)
        OnAdd();
    else if (nID == kChosen && nCode == LBN_SELCHANGE)
        UpdateChosenButtons(m_listChosen.GetCurSel());
    else if (nID == kGroup && nCode == CBN_SELENDOK)
        OnGroupChanged();
    else if (nID == kSubGroup && nCode == CBN_SELENDOK)
        OnSubGroupChanged();
    else if (nCode == BN_CLICKED && nID == kAdd)
        OnAdd();
    else if (nCode == BN_CLICKED && nID == kRemove)
        OnRemove();
    else if (nCode == BN_CLICKED && nID == kUp)
        OnMoveUp();
    else if (nCode == BN_CLICKED && nID == kDown)
        OnMoveDown();
    else
        return CModePropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CSignalStrategyPage::SaveData()
{
    CSignalModeData* pData = GetSheetData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return TRUE;
    CStringArray chosen;
    CStringArray active;
    for (int i = 0; i < m_listChosen.GetCount(); ++i) {
        const CString strID = IDOf(RecordOf(m_listChosen, i));
        chosen.Add(strID);
        if (m_listChosen.GetCheck(i))
            active.Add(strID);
    }
    if (chosen.GetSize() == 0) {
        ShowMessageID(this, kNoneChosen, MB_OK);
        return FALSE;
    }
    pData->SetAlertSelectID(chosen);
    if (active.GetSize() == 0) {
        ShowMessageID(this, kNoneActive, MB_OK);
        return FALSE;
    }
    pData->SetAlertID(active);
    return TRUE;
}
