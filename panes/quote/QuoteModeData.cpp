#include "panes/quote/QuoteModeData.h"

#include "outside/muStock/muStockConstants.h"
#include "outside/muUtil/AttrSet.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CQuoteModeData, CModeData)

namespace {

struct IntAttr {
    LPCTSTR pszName;
    int CQuoteModeData::* pMember;
    int nDefault;
};

constexpr IntAttr kIntAttrs[] = {
    {"Row", &CQuoteModeData::m_nRow, 1},
    {"Column", &CQuoteModeData::m_nColumn, 1},
    {"ScreenStart", &CQuoteModeData::m_nScreenStart, 0},
    {"CycleMode", &CQuoteModeData::m_bCycleMode, 0},
    {"ShowTitle", &CQuoteModeData::m_bShowTitle, 1},
    {"SortColumn", &CQuoteModeData::m_nSortColumn, -1},
    {"Ascending", &CQuoteModeData::m_nAscending, 0},
};

constexpr LPCTSTR kListAttr = "ListID";
constexpr LPCTSTR kFieldsAttr = "Fields";

const std::vector<int> kDefaultFields = {MU_FIELD_ID, MU_FIELD_NAME, MU_FIELD_LAST, MU_FIELD_CHANGE,
    MU_FIELD_CHANGEPCT, MU_FIELD_TOTALVOL};

CString JoinFields(const std::vector<int>& fields)
{
    CString text;
    for (int nField : fields) {
        CString part;
        part.Format(text.IsEmpty() ? "%d" : ",%d", nField);
        text += part;
    }
    return text;
}

std::vector<int> SplitFields(const CString& text)
{
    std::vector<int> fields;
    int nStart = 0;
    while (nStart < text.GetLength()) {
        int nComma = text.Find(',', nStart);
        if (nComma < 0)
            nComma = text.GetLength();
        const int nField = atoi(text.Mid(nStart, nComma - nStart));
        if (nField > 0 && nField <= MU_FIELD_MAX)
            fields.push_back(nField);
        nStart = nComma + 1;
    }
    return fields;
}

} // namespace

CQuoteModeData::CQuoteModeData() : m_fields(kDefaultFields)
{
    SetMode(4);
}

void CQuoteModeData::Validate()
{
    CModeData::Validate();
    ClampMatrix();
}

void CQuoteModeData::ClampMatrix()
{
    // The layout divides the table by both.
    m_nRow = std::max(m_nRow, 1);
    m_nColumn = std::max(m_nColumn, 1);
    m_nScreenStart = std::max(m_nScreenStart, 0);
}

void CQuoteModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pQuote = dynamic_cast<const CQuoteModeData*>(pSrc);
    if (pQuote != NULL)
        *this = *pQuote;
}

BOOL CQuoteModeData::Save(IAttrSet* pSet, int)
{
    if (!SaveCommon(pSet, FONT_AND_SWITCHES))
        return FALSE;
    for (const IntAttr& attr : kIntAttrs) {
        const int nValue = this->*attr.pMember;
        if ((nValue != attr.nDefault || m_loaded.count(attr.pszName) != 0) && !pSet->SetAttr(attr.pszName, nValue))
            return FALSE;
    }
    if ((m_listID.GetType() != 0 || !m_listID.GetID().IsEmpty() || m_loaded.count(kListAttr) != 0)
        && !pSet->SetAttr(kListAttr, m_listID.GetString()))
        return FALSE;
    if ((m_fields != kDefaultFields || m_loaded.count(kFieldsAttr) != 0)
        && !pSet->SetAttr(kFieldsAttr, JoinFields(m_fields)))
        return FALSE;
    return m_kept.WriteBack(pSet);
}

BOOL CQuoteModeData::Load(IAttrSet* pSet, int)
{
    if (!LoadCommon(pSet, FONT_AND_SWITCHES))
        return FALSE;
    m_loaded.clear();
    std::vector<CString> read = CommonNames(FONT_AND_SWITCHES);
    for (const IntAttr& attr : kIntAttrs) {
        int nValue = attr.nDefault;
        if (pSet->GetAttr(attr.pszName, nValue))
            m_loaded.insert(attr.pszName);
        this->*attr.pMember = nValue;
        read.push_back(attr.pszName);
    }
    CString text;
    m_listID = CListID();
    if (pSet->GetAttr(kListAttr, text)) {
        m_loaded.insert(kListAttr);
        m_listID.FromString(text);
    }
    m_fields = kDefaultFields;
    if (pSet->GetAttr(kFieldsAttr, text)) {
        m_loaded.insert(kFieldsAttr);
        m_fields = SplitFields(text);
    }
    read.insert(read.end(), {kListAttr, kFieldsAttr});
    m_kept.Keep(pSet, read);
    ClampMatrix();
    return TRUE;
}

CListID* CQuoteModeData::GetListID(int)
{
    return &m_listID;
}

void CQuoteModeData::SetListID(const CListID& id)
{
    m_listID = id;
}
