/*
 * Moves the bar's filter, row count and font between memory and two stores. The attribute set
 * takes each code list as an array, while the registry store gets it as one text, which JoinCodes
 * builds and SplitCodes takes apart. Save and Load must use the same names, as must the two
 * registry methods. Values missing from a store come back as defaults, not as what the object held
 * before.
 */
#include "panes/news/NewsBarModeData.h"

#include "base/AppRegConfig.h"
#include "base/SysParam.h"
#include "outside/muUtil/AttrSetHelper.h"

IMPLEMENT_DYNCREATE(CNewsBarModeData, CModeData)

namespace {

const char kSection[] = "Setting";

// The list A, B becomes "A,B" and an empty list an empty text. Nothing is escaped, so a code must
// not hold a comma itself.
CString JoinCodes(const CStringArray& codes)
{
    CString strText;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        if (i > 0)
            strText += ',';
        strText += codes[i];
    }
    return strText;
}

void SplitCodes(const CString& strText, CStringArray& codes)
{
    codes.RemoveAll();
    int nStart = 0;
    // Empty pieces are dropped: "AB,,C" gives AB at 0, nothing at 3 and C at 4, then nStart is 6,
    // past the length of 5. An empty text makes one pass and adds nothing.
    while (nStart <= strText.GetLength()) {
        int nEnd = strText.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strText.GetLength();
        if (nEnd > nStart)
            codes.Add(strText.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
}

// Order counts: A, B and B, A are different lists.
BOOL SameCodes(const CStringArray& a, const CStringArray& b)
{
    if (a.GetSize() != b.GetSize())
        return FALSE;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i])
            return FALSE;
    return TRUE;
}

// The array stays as it is when absent; an unreadable text throws.
void ReadCodesIfPresent(const CAttrSetHelper& helper, LPCTSTR lpszName, CStringArray& codes)
{
    CString strText;
    // This first read only tells whether the attribute is there; its text is not used. The helper
    // then reads it again as an array.
    if (helper.GetAttrSet() != NULL && helper.GetAttrSet()->GetAttr(lpszName, strText))
        helper.GetAttr(lpszName, codes);
}

} // namespace

CNewsBarModeData::CNewsBarModeData()
{
    // Checks the base part alone; the row count already starts at MIN_ROWS through its
    // initializer.
    CModeData::Validate();
}

void CNewsBarModeData::Validate()
{
    CModeData::Validate();
    // Not a clamp to the nearer end: 12 rows become 3, not 10.
    if (m_nRows < MIN_ROWS || m_nRows > MAX_ROWS)
        m_nRows = MIN_ROWS;
}

void CNewsBarModeData::CopyFrom(const CModeData* pSrc)
{
    // The cast gives NULL for a NULL source and for settings of another type, and both leave this
    // object as it is.
    const auto* pBar = dynamic_cast<const CNewsBarModeData*>(pSrc);
    if (pBar == NULL || pBar == this)
        return;
    CModeData::operator=(*pBar);
    m_nRows = pBar->m_nRows;
    m_bFilterProvider = pBar->m_bFilterProvider;
    m_bFilterCat = pBar->m_bFilterCat;
    m_arProvider.Copy(pBar->m_arProvider);
    m_arCat.Copy(pBar->m_arCat);
}

BOOL CNewsBarModeData::Save(IAttrSet* pSet, int)
{
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        WriteFontAttrs(helper);
        helper.SetAttr("FilterProvider", m_bFilterProvider);
        helper.SetAttr("FilterCat", m_bFilterCat);
        helper.SetAttr("arProvider", m_arProvider);
        helper.SetAttr("arCat", m_arCat);
        helper.SetAttr("Rows", m_nRows);
    });
}

BOOL CNewsBarModeData::Load(IAttrSet* pSet, int)
{
    return ReadAllOrNothing(pSet, [](CModeData& data, const CAttrSetHelper& helper) {
        // Fills the object it is handed, not this one, and the cast relies on that being a
        // CNewsBarModeData. The fields get their defaults first because ReadIfPresent and
        // ReadCodesIfPresent skip absent attributes.
        auto& read = static_cast<CNewsBarModeData&>(data);
        read.ReadCommon(helper, FONT_ONLY, TRUE);
        read.m_bFilterProvider = 0;
        read.m_bFilterCat = 0;
        read.m_arProvider.RemoveAll();
        read.m_arCat.RemoveAll();
        read.m_nRows = MIN_ROWS;
        ReadIfPresent(helper, "FilterProvider", read.m_bFilterProvider);
        ReadIfPresent(helper, "FilterCat", read.m_bFilterCat);
        ReadCodesIfPresent(helper, "arProvider", read.m_arProvider);
        ReadCodesIfPresent(helper, "arCat", read.m_arCat);
        ReadIfPresent(helper, "Rows", read.m_nRows);
    });
}

// Rows and font are not compared, so a change in those alone gives FALSE.
BOOL CNewsBarModeData::IsFilterChanged(const CNewsBarModeData* p) const
{
    return p == NULL || p->m_bFilterCat != m_bFilterCat || p->m_bFilterProvider != m_bFilterProvider
        || !SameCodes(p->m_arProvider, m_arProvider) || !SameCodes(p->m_arCat, m_arCat);
}

BOOL CNewsBarModeData::SaveToRegistry(CAppRegConfig* pConfig) const
{
    if (pConfig == NULL)
        return FALSE;
    pConfig->SaveInt(kSection, "FilterProvider", m_bFilterProvider);
    pConfig->SaveInt(kSection, "FilterCat", m_bFilterCat);
    pConfig->SaveString(kSection, "arProvider", JoinCodes(m_arProvider));
    pConfig->SaveString(kSection, "arCat", JoinCodes(m_arCat));
    pConfig->SaveInt(kSection, "Rows", m_nRows);
    pConfig->SaveInt(kSection, "FontSize", GetFontSize());
    pConfig->SaveString(kSection, "TextFontFace", GetTextFontFace());
    return TRUE;
}

BOOL CNewsBarModeData::LoadFromRegistry(CAppRegConfig* pConfig)
{
    if (pConfig == NULL)
        return FALSE;
    m_bFilterProvider = pConfig->LoadInt(kSection, "FilterProvider", 0);
    m_bFilterCat = pConfig->LoadInt(kSection, "FilterCat", 0);
    SplitCodes(pConfig->LoadString(kSection, "arProvider", ""), m_arProvider);
    SplitCodes(pConfig->LoadString(kSection, "arCat", ""), m_arCat);
    m_nRows = pConfig->LoadInt(kSection, "Rows", MIN_ROWS);
    SetFontSize(pConfig->LoadInt(kSection, "FontSize", 0));
    CString strText;
    CString strDigit;
    // The system's text font is the default for a missing face; without system parameters that
    // default is empty.
    if (CSysParam* pParam = GetSysParam())
        pParam->GetFonts(strText, strDigit);
    SetTextFontFace(pConfig->LoadString(kSection, "TextFontFace", strText));
    // Comes last, since the stored row count is taken as read until here.
    Validate();
    return TRUE;
}
