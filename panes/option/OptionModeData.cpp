/*
 * Holds an option pane's settings and moves them between objects, attribute sets and the stock
 * manager's lists. The product in m_strSymbolID is the centre: Load, SetParam, CheckSymbol and
 * GetSymbolID can each set it, and QuerySymbolID turns it into a related spot symbol. Load also
 * keeps the product it read in m_strLoadedSymbolID, which later decides whether ResetActiveSymbol
 * may clear the current one. The option catalogue, read through CStockKey, supplies both the list
 * that symbols are checked against and the product used when none is set. Load does not check
 * ranges; Validate does that as a separate step.
 */
#include "panes/option/OptionModeData.h"

#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <cstring>
#include <memory>

IMPLEMENT_DYNCREATE(COptionModeData, CModeData)

namespace {

// The option catalogue: exchange, group, subgroup, item name, item ID.
const int kCatalogueInfo = 17;
// A row with fewer columns than this is passed over, which keeps the read at kProductColumn, the
// fifth and last of them, within the row.
const int kCatalogueColumns = 5;
const int kProductColumn = 4;
const int kSymbolKindField = 110;
const int kSpotRelation = 3;
const int kMinCycleSec = 3;
const int kMaxCycleSec = 180;
const UINT kDefaultTitleIDs[] = {49, 50, 48, 78, 51, 52};

const CStringArray* CatalogueRow(const CPtrArray* pRows, int i)
{
    return static_cast<const CStringArray*>(pRows->GetAt(i));
}

// The group of that name among a parent's groups, compared without case.
BOOL FindGroupByName(const CMUSymbolListMgr* pLists, int nKind, HANDLE hParent, const CString& strName, GroupInfo* pInfo)
{
    const int nCount = pLists->GetGroupCount(nKind, hParent);
    for (int i = 0; i < nCount; ++i) {
        // Cleared on each turn so that nothing of the group tried before remains in the record.
        // After a FALSE result the record holds no usable group.
        memset(pInfo, 0, sizeof(*pInfo));
        if (pLists->GetGroupInfo(nKind, hParent, i, pInfo) && strName.CompareNoCase(pInfo->m_szName) == 0)
            return TRUE;
    }
    return FALSE;
}

} // namespace

// DECLARE_DYNCREATE objects are built through this constructor, so it must leave a usable mode:
// the number members get their values in the class, and only the mode number and the title columns
// are set here.
COptionModeData::COptionModeData()
{
    SetMode(MODE);
    GetDefaultTitleIDs(&m_arrTitleIDs);
}

COptionModeData::COptionModeData(const COptionModeData& other) : CModeData(other)
{
    CopyOptionFields(other);
}

// Of the base class only the font setting is assigned here, unlike in the copy constructor, which
// copies the whole base. CopyFrom therefore assigns the base itself before it uses this operator.
COptionModeData& COptionModeData::operator=(const COptionModeData& other)
{
    if (this != &other) {
        GetFontSetting() = other.GetFontSetting();
        CopyOptionFields(other);
    }
    return *this;
}

COptionModeData::~COptionModeData() = default;

// Shared by the copy constructor and the assignment, so a new setting has to be added here once,
// and also in Save and Load if it is to be kept. The arrays go through Copy because MFC arrays
// have no assignment of their own.
void COptionModeData::CopyOptionFields(const COptionModeData& src)
{
    m_strSymbolID = src.m_strSymbolID;
    m_strLoadedSymbolID = src.m_strLoadedSymbolID;
    m_nType = src.m_nType;
    m_nShowType = src.m_nShowType;
    m_nPriceSortType = src.m_nPriceSortType;
    m_nFieldType = src.m_nFieldType;
    m_nSpreadQuoteType = src.m_nSpreadQuoteType;
    m_nShowQuote = src.m_nShowQuote;
    m_nShowArbitrage = src.m_nShowArbitrage;
    m_nCycleMode = src.m_nCycleMode;
    m_nCycleSec = src.m_nCycleSec;
    m_arrTitleIDs.Copy(src.m_arrTitleIDs);
    m_arrCallGridColWidth.Copy(src.m_arrCallGridColWidth);
    m_arrPutGridColWidth.Copy(src.m_arrPutGridColWidth);
    m_arrSpreadQuoteGridColWidth.Copy(src.m_arrSpreadQuoteGridColWidth);
    m_strActiveItem = src.m_strActiveItem;
    m_strScrollPosInfo = src.m_strScrollPosInfo;
    m_nCall = src.m_nCall;
    m_nSortColumn = src.m_nSortColumn;
    m_nAscending = src.m_nAscending;
    m_nFirstCol = src.m_nFirstCol;
    m_nGridAlign = src.m_nGridAlign;
    m_nFitColumnWidth = src.m_nFitColumnWidth;
    m_strCallProdID = src.m_strCallProdID;
    m_strPutProdID = src.m_strPutProdID;
    m_rcSeparator = src.m_rcSeparator;
    m_strSymbolGroupInfo = src.m_strSymbolGroupInfo;
    m_strPriceGapInfo = src.m_strPriceGapInfo;
}

void COptionModeData::GetDefaultTitleIDs(CUIntArray* pOut)
{
    // Emptied first, so a second call on the same array does not double the titles.
    pOut->RemoveAll();
    for (UINT nID : kDefaultTitleIDs)
        pOut->Add(nID);
}

void COptionModeData::Validate()
{
    // Both ends fall back to the minimum, not to the nearest limit: 2 and 200 both become 3, while
    // 180 stays.
    if (m_nCycleSec < kMinCycleSec || m_nCycleSec > kMaxCycleSec)
        m_nCycleSec = kMinCycleSec;
    // The exchange is replaced only in m_strSymbolID; m_strLoadedSymbolID keeps the text that was
    // loaded. Without a symbol list manager the product stays as it is.
    CModeData::Validate();
    if (g_pStockMgr != NULL && g_pStockMgr->GetSymbolListMgr() != NULL)
        CMUSymbolListMgr::ReplaceSymbolListExchID(m_strSymbolID, "TE", "TW");
}

void COptionModeData::CopyFrom(const CModeData* pSrc)
{
    // A source of another mode type, or NULL, gives NULL here and leaves this object unchanged, as
    // does copying from itself.
    const auto* pOption = dynamic_cast<const COptionModeData*>(pSrc);
    if (pOption == NULL || pOption == this)
        return;
    CModeData::operator=(*pOption);
    *this = *pOption;
}

// Walks from names to a symbol: the group name gives its ID, the ID gives a handle, the subgroup
// name is looked up under that handle, and both IDs together give the handle whose symbol 0 is
// returned. With "5,Alpha,Beta" the commas stand at 1 and 7, so the kind is 5, the group is Mid(2,
// 5) = "Alpha" and the subgroup is Mid(8) = "Beta".
CString COptionModeData::FirstSymbolOfGroupPath(const CString& strPath)
{
    const int nFirst = strPath.Find(',');
    // A comma at position 0 means there is no kind, so the path is refused just like one with a
    // single comma.
    const int nSecond = nFirst < 1 ? -1 : strPath.Find(',', nFirst + 1);
    const CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (nSecond < 1 || pLists == NULL)
        return CString();
    const int nKind = static_cast<int>(strtol(strPath.Left(nFirst), NULL, 10));
    GroupInfo group;
    GroupInfo sub;
    HANDLE hGroup = NULL;
    // The order matters, since each test uses what the one before it filled in; the first failure
    // ends the search.
    if (!FindGroupByName(pLists, nKind, NULL, strPath.Mid(nFirst + 1, nSecond - nFirst - 1), &group)
        || !pLists->GetGroupHandle(nKind, group.m_szID, &hGroup, TRUE)
        || !FindGroupByName(pLists, nKind, hGroup, strPath.Mid(nSecond + 1), &sub))
        return CString();
    HANDLE hSub = NULL;
    CString strSubPath;
    // The path for the handle is made of the IDs from the catalogue, not of the names in the
    // parameter.
    strSubPath.Format("%s,%s", group.m_szID, sub.m_szID);
    SymbolInfo first;
    if (!pLists->GetGroupHandle(nKind, strSubPath, &hSub, TRUE) || !pLists->GetGroupSymbolInfo(hSub, 0, &first))
        return CString();
    // The code may fill its array without a terminator, hence the bounded length.
    return CString(first.m_szCode, static_cast<int>(strnlen(first.m_szCode, sizeof(first.m_szCode))));
}

// Keeps the present product when the parameter is empty or its group path leads nowhere. A plain
// symbol is stored as given, without the catalogue check that CheckSymbol makes.
void COptionModeData::SetParam(const CString& strParam, int)
{
    CString strPart = CStrUtil::GetSubstringBefore(strParam, ';');
    if (strPart.IsEmpty())
        return;
    strPart = CStrUtil::GetSubstringBefore(strPart, '|');
    // Only a comma after at least one character marks a group path; any other text is taken as the
    // symbol itself.
    const CString strCandidate = strPart.Find(',') < 1 ? strPart : FirstSymbolOfGroupPath(strPart);
    if (!strCandidate.IsEmpty())
        m_strSymbolID = strCandidate;
}

// The attribute names are the contract with Load and must stay the same in both.
// m_strLoadedSymbolID is not written, because Load sets it again from "SymbolID".
BOOL COptionModeData::Save(IAttrSet* pSet, int)
{
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        WriteFontAttrs(helper);
        helper.SetAttr("SymbolID", static_cast<LPCTSTR>(m_strSymbolID));
        helper.SetAttr("Type", m_nType);
        helper.SetAttr("CycleMode", m_nCycleMode);
        helper.SetAttr("CycleSec", m_nCycleSec);
        helper.SetAttr("TitleID", m_arrTitleIDs);
        helper.SetAttr("CallGridColWidth", m_arrCallGridColWidth);
        helper.SetAttr("PutGridColWidth", m_arrPutGridColWidth);
        helper.SetAttr("SpreadQuoteGridColWidth", m_arrSpreadQuoteGridColWidth);
        helper.SetAttr("ActiveItem", static_cast<LPCTSTR>(m_strActiveItem));
        helper.SetAttr("ScrollPosInfo", static_cast<LPCTSTR>(m_strScrollPosInfo));
        helper.SetAttr("SortColumn", m_nSortColumn);
        helper.SetAttr("Call", m_nCall);
        helper.SetAttr("Ascending", m_nAscending);
        helper.SetAttr("FirstCol", m_nFirstCol);
        helper.SetAttr("GridAlign", m_nGridAlign);
        helper.SetAttr("FitColumnWidth", m_nFitColumnWidth);
        helper.SetAttr("ShowType", m_nShowType);
        helper.SetAttr("SpreadQuoteType", m_nSpreadQuoteType);
        helper.SetAttr("PriceSortType", m_nPriceSortType);
        helper.SetAttr("FieldType", m_nFieldType);
        helper.SetAttr("ShowQuote", m_nShowQuote);
        helper.SetAttr("ShowArbitrage", m_nShowArbitrage);
        helper.SetAttr("CallProdID", static_cast<LPCTSTR>(m_strCallProdID));
        helper.SetAttr("PutProdID", static_cast<LPCTSTR>(m_strPutProdID));
        helper.SetAttr("Separator", m_rcSeparator);
        helper.SetAttr("SymbolGroupInfo", static_cast<LPCTSTR>(m_strSymbolGroupInfo));
        helper.SetAttr("PriceGapInfo", static_cast<LPCTSTR>(m_strPriceGapInfo));
        WriteSwitchAttrs(helper, FONT_AND_SWITCHES);
    });
}

BOOL COptionModeData::Load(IAttrSet* pSet, int)
{
    try {
        const CAttrSetHelper helper(pSet);
        // The fonts are read first and the switches last, so a page that fails on a required
        // attribute in between has its fonts taken over but not its switches.
        ReadCommon(helper, FONT_ONLY, FALSE);
        helper.GetAttr("SymbolID", m_strSymbolID);
        // Noted at once, before the next required attribute, so it matches the product even when
        // "Type" or "CycleMode" then fails.
        m_strLoadedSymbolID = m_strSymbolID;
        helper.GetAttr("Type", m_nType);
        helper.GetAttr("CycleMode", m_nCycleMode);
        // The numeric defaults from here on equal the initial values in the class, so a page
        // without these attributes loads like a new mode; keep the two in step. The value read is
        // not limited to its range until Validate runs.
        helper.GetOptionalAttr("CycleSec", m_nCycleSec, 5);
        CUIntArray defaultTitles;
        GetDefaultTitleIDs(&defaultTitles);
        const CUIntArray noWidths;
        helper.GetOptionalAttr("TitleID", m_arrTitleIDs, defaultTitles);
        helper.GetOptionalAttr("CallGridColWidth", m_arrCallGridColWidth, noWidths);
        helper.GetOptionalAttr("PutGridColWidth", m_arrPutGridColWidth, noWidths);
        helper.GetOptionalAttr("SpreadQuoteGridColWidth", m_arrSpreadQuoteGridColWidth, noWidths);
        helper.GetOptionalAttr("ActiveItem", m_strActiveItem, "");
        helper.GetOptionalAttr("ScrollPosInfo", m_strScrollPosInfo, "");
        helper.GetOptionalAttr("Call", m_nCall, 1);
        helper.GetOptionalAttr("SortColumn", m_nSortColumn, -1);
        helper.GetOptionalAttr("Ascending", m_nAscending, 0);
        helper.GetOptionalAttr("FirstCol", m_nFirstCol, -1);
        helper.GetOptionalAttr("GridAlign", m_nGridAlign, 1);
        helper.GetOptionalAttr("FitColumnWidth", m_nFitColumnWidth, 1);
        helper.GetOptionalAttr("ShowType", m_nShowType, 1);
        helper.GetOptionalAttr("SpreadQuoteType", m_nSpreadQuoteType, 1);
        helper.GetOptionalAttr("PriceSortType", m_nPriceSortType, 1);
        helper.GetOptionalAttr("FieldType", m_nFieldType, 1);
        helper.GetOptionalAttr("ShowQuote", m_nShowQuote, 0);
        helper.GetOptionalAttr("ShowArbitrage", m_nShowArbitrage, 0);
        helper.GetOptionalAttr("CallProdID", m_strCallProdID, "");
        helper.GetOptionalAttr("PutProdID", m_strPutProdID, "");
        helper.GetOptionalAttr("Separator", m_rcSeparator, CRect());
        helper.GetOptionalAttr("SymbolGroupInfo", m_strSymbolGroupInfo, "");
        helper.GetOptionalAttr("PriceGapInfo", m_strPriceGapInfo, "");
        ReadSwitchAttrs(helper, FONT_AND_SWITCHES, FALSE);
    } catch (CAttrSetException* pException) {
        // MFC exceptions caught by pointer belong to the catcher and are freed with Delete.
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

// A row that is too short is left out, while a NULL row ends the walk with FALSE, and pOut then
// still holds the products gathered so far. Two full rows with products AAA and BBB give
// "AAA,BBB,".
BOOL COptionModeData::GetOptionProductList(CString* pOut)
{
    pOut->Empty();
    const CPtrArray* pRows = CStockKey::GetInfoArray(kCatalogueInfo);
    if (pRows == NULL)
        return FALSE;
    for (int i = 0; i < pRows->GetSize(); ++i) {
        const CStringArray* pRow = CatalogueRow(pRows, i);
        if (pRow == NULL)
            return FALSE;
        if (pRow->GetSize() >= kCatalogueColumns)
            *pOut += pRow->GetAt(kProductColumn) + ",";
    }
    return TRUE;
}

// An empty list counts as no match, and pOut is written only on success.
BOOL COptionModeData::IsOptionProduct(const CString& strSymbol, CString* pOut)
{
    CString strList;
    if (!GetOptionProductList(&strList) || strList.IsEmpty() || strList.Find(strSymbol) < 0)
        return FALSE;
    *pOut = strSymbol;
    return TRUE;
}

BOOL COptionModeData::CheckSymbol(const CString& strSymbol, BOOL, BOOL bTestOnly)
{
    CString strProduct;
    if (strSymbol.IsEmpty() || !IsOptionProduct(strSymbol, &strProduct))
        return FALSE;
    // Only the low byte of the flag counts: 1 means test only, while 0x100 would still store the
    // symbol.
    if ((bTestOnly & 0xFF) == 0)
        m_strSymbolID = strProduct;
    return TRUE;
}

// Not a plain getter: the product picked from the catalogue is stored, so later calls return the
// same one and Save writes it. The catalogue is not consulted while a product is set.
BOOL COptionModeData::GetSymbolID(CString* pOut)
{
    const CPtrArray* pRows = m_strSymbolID.IsEmpty() ? CStockKey::GetInfoArray(kCatalogueInfo) : NULL;
    for (int i = 0; pRows != NULL && i < pRows->GetSize(); ++i) {
        const CStringArray* pRow = CatalogueRow(pRows, i);
        // Unlike GetOptionProductList, a NULL row is skipped here and the search goes on to the
        // next.
        if (pRow != NULL && pRow->GetSize() >= kCatalogueColumns) {
            m_strSymbolID = pRow->GetAt(kProductColumn);
            break;
        }
    }
    *pOut = m_strSymbolID;
    return !m_strSymbolID.IsEmpty();
}

BOOL COptionModeData::QuerySymbolID(CString* pOut)
{
    if (m_strSymbolID.IsEmpty() || g_pStockMgr == NULL)
        return FALSE;
    CStockKey* pKey = NULL;
    if (!g_pStockMgr->CreateStockKey(m_strSymbolID, &pKey, 1) || pKey == NULL)
        return FALSE;
    // The key is the caller's to delete from here on, on each way out; the list below is given
    // back with Release instead.
    std::unique_ptr<CStockKey> key(pKey);
    CStockList* pList = NULL;
    if (!g_pStockMgr->CreateRelatedList(pKey, kSpotRelation, &pList) || pList == NULL)
        return FALSE;
    char szSymbol[20] = {};
    // The symbol is copied into the local buffer before the list is released, so nothing taken
    // from the list is used afterwards.
    const BOOL bFound = pList->GetCount() > 0 && pList->GetSymbol(0, szSymbol, FALSE) > 0;
    pList->Release();
    if (bFound)
        *pOut = szSymbol;
    return bFound;
}

// Returns 1 or 0 for whether the lookup succeeds; the kind it finds is not passed on, and the
// CString argument is not touched.
int COptionModeData::FindSymbolGroup(CString*)
{
    int nKind = 0;
    return g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolInt(kSymbolKindField, m_strSymbolID, "", nKind);
}

// A product that came with a loaded page protects the current one: it is kept as it is, not set
// back to the loaded one.
void COptionModeData::ResetActiveSymbol()
{
    if (m_strLoadedSymbolID.IsEmpty())
        m_strSymbolID.Empty();
}

// A non-zero init flag marks a mode already set up and leaves it alone. The flag is not set here,
// and the product, titles and sort are not touched.
void COptionModeData::InitIfNeeded()
{
    if (GetInitFlag() != 0)
        return;
    SetFontSize(0);
    SetTextFontFace("");
    SetDigitFontFace("");
    m_arrCallGridColWidth.RemoveAll();
    m_arrPutGridColWidth.RemoveAll();
    m_arrSpreadQuoteGridColWidth.RemoveAll();
}

void COptionModeData::SetSort(int nCall, int nSortColumn, int nAscending)
{
    m_nCall = nCall;
    m_nSortColumn = nSortColumn;
    m_nAscending = nAscending;
}
