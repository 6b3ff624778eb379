#include "quotedata/TickGroupList.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "quotedata/StockListEntry.h"
#include "quotedata/StockMgr.h"

#include <cstring>
#include <memory>
#include <new>

IMPLEMENT_DYNCREATE(CSpecialList, CGroupList)

namespace {

const int kMemberSeries = 10;
const int kMemberField = 105;
const int kSubtitleField = 155;

}

CSpecialList::CSpecialList() : m_pSpecialKey(NULL) {}

CSpecialList::~CSpecialList()
{
    DeleteKey();
}

void CSpecialList::DeleteKey()
{
    delete m_pSpecialKey;
    m_pSpecialKey = NULL;
}

BOOL CSpecialList::Init(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nFlag)
{
    return InitGroup(pOwner, pMgr, pID, pbRetry, 3, MU_GROUP_SPECIAL);
}

void CSpecialList::RemoveAll()
{
    DeleteKey();
    CStockList::RemoveAll();
}

BOOL CSpecialList::LoadSpecial(HANDLE hGroup)
{
    if (m_pSymbolListMgr->GetGroupSymbolCount(hGroup) != 1)
        return FALSE;
    SymbolInfo record;
    if (!m_pSymbolListMgr->GetGroupSymbolInfo(hGroup, 0, &record) || m_pOwner == NULL)
        return FALSE;
    CString strCode(record.m_szCode, static_cast<int>(strnlen(record.m_szCode, 19)));
    strCode.TrimRight(' ');
    CStockKey* pKey = NULL;
    if (!m_pOwner->CreateStockKey(strCode, &pKey, TRUE) || pKey == NULL)
        return FALSE;
    m_strSpecialSymbol = strCode;
    m_pSpecialKey = pKey;
    m_pSpecialKey->UpdateQuote();
    m_pSpecialKey->UpdateTick(kMemberSeries, 0, 0);
    if (MembersMatchTicks())
        return TRUE;
    return RebuildFromTicks() && FetchMemberAttrs();
}

BOOL CSpecialList::MembersMatchTicks() const
{
    if (m_pSpecialKey == NULL)
        return FALSE;
    const int nTicks = m_pSpecialKey->GetTickCurrentIndex(kMemberSeries);
    if (GetCount() == 0 || GetCount() != nTicks)
        return FALSE;
    for (int i = 0; i < nTicks; ++i) {
        CString strCode;
        m_pSpecialKey->GetTickFieldString(kMemberSeries, i, kMemberField, strCode);
        if (strCode.IsEmpty() || strCode != GetEntry(i)->GetCode())
            return FALSE;
    }
    return TRUE;
}

BOOL CSpecialList::RebuildFromTicks()
{
    if (m_pSpecialKey == NULL)
        return FALSE;
    const int nTicks = m_pSpecialKey->GetTickCurrentIndex(kMemberSeries);
    CStockList::RemoveAll();
    for (int i = 0; i < nTicks; ++i) {
        CString strCode;
        m_pSpecialKey->GetTickFieldString(kMemberSeries, i, kMemberField, strCode);
        if (strCode.IsEmpty())
            strCode = "--";
        strCode.TrimRight(' ');
        std::unique_ptr<CStockListEntry> pEntry(new (std::nothrow) CStockListEntry);
        if (pEntry == NULL)
            return FALSE;
        strncpy(pEntry->m_info.m_szCode, strCode, 19);
        AppendEntry(pEntry.release());
    }
    return TRUE;
}

BOOL CSpecialList::FetchMemberAttrs()
{
    if (GetCount() == 0)
        return TRUE;
    std::unique_ptr<char[]> pCodes(GetCodeString(NULL));
    if (pCodes == NULL || pCodes[0] == '\0')
        return TRUE;
    char* pRecords = NULL;
    int nCount = 0;
    BOOL bDone = ZNGetBaseAttrs(pCodes.get(), &pRecords, &nCount, TRUE) && pRecords != NULL && nCount == GetCount();
    if (bDone)
        for (int i = 0; i < nCount; ++i)
            memcpy(&GetEntry(i)->m_info, pRecords + static_cast<size_t>(i) * ZN_BASEATTR_SIZE, sizeof(SymbolInfo));
    ZNFreeBuffer(pRecords);
    return bDone;
}

int CSpecialList::OnDataNotify(int nKind, void* pRecord, CArray<int>* pIndices, CStockTable* pTable)
{
    if (nKind != 3 && nKind != 6)
        return CStockList::OnDataNotify(nKind, pRecord, pIndices, pTable);
    if (m_pSpecialKey == NULL)
        return 0;
    int nResult = m_pSpecialKey->OnZNSDataNotify(nKind, pRecord);
    if (nResult == 0)
        return 0;
    m_pSpecialKey->UpdateQuote();
    m_pSpecialKey->UpdateTick(kMemberSeries, 0, 0);
    // Members the server's attributes do not answer for are not shown; the
    // key stays, so the next tick can fill the list again.
    if (!MembersMatchTicks() && (!RebuildFromTicks() || !FetchMemberAttrs()))
        CStockList::RemoveAll();
    return nResult;
}

void CSpecialList::Activate(BOOL bActive)
{
    if (!bActive) {
        DeleteKey();
        return;
    }
    if (m_strSpecialSymbol.IsEmpty() || m_pOwner == NULL)
        return;
    if (m_pSpecialKey != NULL) {
        CString strID;
        m_pSpecialKey->GetID(strID, 0);
        if (strID.CompareNoCase(m_strSpecialSymbol) == 0)
            return;
    }
    CStockKey* pKey = NULL;
    if (m_pOwner->CreateStockKey(m_strSpecialSymbol, &pKey, TRUE) && pKey != NULL) {
        DeleteKey();
        m_pSpecialKey = pKey;
    }
    if (m_pSpecialKey == NULL)
        return;
    m_pSpecialKey->UpdateQuote();
    m_pSpecialKey->UpdateTick(kMemberSeries, 0, 0);
    if (!MembersMatchTicks() && RebuildFromTicks())
        FetchMemberAttrs();
}

CString CSpecialList::GetSpecialSubtitle() const
{
    CString strText;
    if (m_pSpecialKey != NULL)
        m_pSpecialKey->GetFieldString(kSubtitleField, strText);
    return strText;
}
