/*
 * Holds the news pane's settings and moves them between the saved attributes, the settings
 * dialog's copy and the live pane. Save and Load use the same attribute names, and CopyFrom copies
 * field by field, so a new setting has to be added to all three. The watch list ID goes through
 * GetListID and SetListID, while provider codes given as a parameter are first checked against the
 * stock manager's provider list.
 */
#include "panes/news/NewsModeData.h"

#include "base/TextUtil.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CNewsModeData, CModeData)

namespace {

const UINT kAllProvidersWord = 43696;

CMUSymbolListMgr* ListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

// The attribute is first probed as plain text, so the array read runs only when it exists. When it
// is absent, codes keeps what it held.
void ReadCodes(const CAttrSetHelper& helper, LPCTSTR lpszName, CStringArray& codes)
{
    CString strText;
    if (helper.GetAttrSet() != NULL && helper.GetAttrSet()->GetAttr(lpszName, strText))
        helper.GetAttr(lpszName, codes);
}

} // namespace

CNewsModeData::CNewsModeData()
{
    SetMode(MODE);
}

void CNewsModeData::Validate()
{
    CModeData::Validate();
    CheckListID(&m_watchListID);
    if (g_pStockMgr != NULL)
        g_pStockMgr->CheckSymbolList(ListMgr(), GetListID(0), 0);
}

// Settings of another class, or the object itself, change nothing. The MFC string arrays have no
// assignment operator, hence the Copy calls.
void CNewsModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pNews = dynamic_cast<const CNewsModeData*>(pSrc);
    if (pNews == NULL || pNews == this)
        return;
    CModeData::operator=(*pNews);
    m_nTopSize = pNews->m_nTopSize;
    m_nDownSize = pNews->m_nDownSize;
    m_watchListID = pNews->m_watchListID;
    m_nType = pNews->m_nType;
    m_nSpeed = pNews->m_nSpeed;
    m_arProvider.Copy(pNews->m_arProvider);
    m_arCat.Copy(pNews->m_arCat);
    m_nFilterSymbol = pNews->m_nFilterSymbol;
    m_nFilterProvider = pNews->m_nFilterProvider;
    m_nFilterCat = pNews->m_nFilterCat;
    m_nShowTitle = pNews->m_nShowTitle;
    m_nShowDetailWnd = pNews->m_nShowDetailWnd;
}

void CNewsModeData::SetDefaults()
{
    CModeData::SetDefaults();
    CListID id;
    id.SetData(1, "", 1);
    SetListID(id);
}

void CNewsModeData::SetParam(const CString& strParam, int)
{
    CString strCode = strParam;
    // The second cut works on what the first one left: "ABC|x;y" becomes "ABC|x" and then "ABC".
    const int nSemicolon = strCode.Find(';');
    if (nSemicolon >= 0)
        strCode = strCode.Left(nSemicolon);
    const int nBar = strCode.Find('|');
    if (nBar >= 0)
        strCode = strCode.Left(nBar);
    if (strCode == LoadResString(kAllProvidersWord)) {
        m_nFilterSymbol = 0;
        m_nFilterProvider = 0;
        m_nFilterCat = 0;
        m_arProvider.RemoveAll();
        m_arCat.RemoveAll();
        return;
    }
    if (strCode.IsEmpty())
        return;
    CStringArray codes;
    codes.Add(strCode);
    CStringArray existing;
    // Without a stock manager or a matching provider the result is empty, and the present filter
    // stays as it is.
    GetExistingProviders(codes, existing);
    if (existing.GetSize() == 0)
        return;
    m_nFilterProvider = 1;
    m_arProvider.Copy(existing);
}

// codes and out must be different arrays, because out is emptied before codes is read. A code
// listed twice in codes is added once per matching provider, as the inner loop stops at its first
// match.
void CNewsModeData::GetExistingProviders(const CStringArray& codes, CStringArray& out)
{
    out.RemoveAll();
    CNewsProviderList providers;
    if (g_pStockMgr == NULL || !g_pStockMgr->GetNewsProviders(&providers))
        return;
    for (int i = 0; i < providers.GetProviderCount(); ++i) {
        const CString strProvider = providers.GetProviderCode(i);
        for (INT_PTR k = 0; k < codes.GetSize(); ++k)
            if (codes[k] == strProvider) {
                out.Add(codes[k]);
                break;
            }
    }
}

BOOL CNewsModeData::Save(IAttrSet* pSet, int)
{
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        WriteFontAttrs(helper);
        // The list ID is written only once the init flag is set; Load turns a missing one into a
        // default CListID.
        if (GetInitFlag() != 0)
            helper.SetAttr("WatchListID", static_cast<LPCTSTR>(m_watchListID.GetString()));
        helper.SetAttr("Type", m_nType);
        helper.SetAttr("Speed", m_nSpeed);
        helper.SetAttr("TopSize", m_nTopSize);
        helper.SetAttr("DownSize", m_nDownSize);
        helper.SetAttr("FilterSymbol", m_nFilterSymbol);
        helper.SetAttr("FilterProvider", m_nFilterProvider);
        helper.SetAttr("FilterCat", m_nFilterCat);
        helper.SetAttr("arProvider", m_arProvider);
        helper.SetAttr("arCat", m_arCat);
        helper.SetAttr("ShowTitle", m_nShowTitle);
        helper.SetAttr("ShowDetailWnd", m_nShowDetailWnd);
        WriteSwitchAttrs(helper, FONT_AND_SWITCHES);
    });
}

BOOL CNewsModeData::Load(IAttrSet* pSet, int)
{
    return ReadAllOrNothing(pSet, [](CModeData& data, const CAttrSetHelper& helper) {
        auto& read = static_cast<CNewsModeData&>(data);
        read.ReadCommon(helper, FONT_AND_SWITCHES, TRUE);
        CString strList;
        helper.GetOptionalAttr("WatchListID", strList, "");
        read.m_watchListID = CListID();
        if (!strList.IsEmpty())
            read.m_watchListID.FromString(strList);
        ReadIfPresent(helper, "Type", read.m_nType);
        ReadIfPresent(helper, "Speed", read.m_nSpeed);
        ReadIfPresent(helper, "TopSize", read.m_nTopSize);
        ReadIfPresent(helper, "DownSize", read.m_nDownSize);
        ReadIfPresent(helper, "FilterSymbol", read.m_nFilterSymbol);
        ReadIfPresent(helper, "FilterProvider", read.m_nFilterProvider);
        ReadIfPresent(helper, "FilterCat", read.m_nFilterCat);
        ReadCodes(helper, "arProvider", read.m_arProvider);
        ReadCodes(helper, "arCat", read.m_arCat);
        // These two are set to 1 before the read, so settings saved without them show both the
        // title and the article view. A newly constructed object differs: its m_nShowDetailWnd
        // starts at 0.
        read.m_nShowTitle = 1;
        read.m_nShowDetailWnd = 1;
        ReadIfPresent(helper, "ShowTitle", read.m_nShowTitle);
        ReadIfPresent(helper, "ShowDetailWnd", read.m_nShowDetailWnd);
    });
}

// Returns the member itself after UpdateListID has worked on it, so the caller holds a pointer to
// the live ID and sees later changes through it.
CListID* CNewsModeData::GetListID(int nWhich)
{
    UpdateListID(&m_watchListID, nWhich);
    return &m_watchListID;
}

void CNewsModeData::SetListID(const CListID& id)
{
    CListID copy = id;
    copy.SetData(id.GetType(), id.GetID(), id.GetFlag());
    m_watchListID = copy;
}

// Settings that do not use their own font or list are put back to the defaults, whatever was
// loaded for them.
void CNewsModeData::InitIfNeeded()
{
    if (GetUseUserFont() == 0) {
        SetFontSize(0);
        SetTextFontFace("");
        SetDigitFontFace("");
    }
    if (GetUseUserList() == 0) {
        CListID id;
        id.SetData(1, "", 1);
        SetListID(id);
    }
}

void CNewsModeData::GetSplitRatio(int& nTop, int& nDown)
{
    // Both 0:0 and 3:-3 are reset, while 3:0 passes unchanged. The reset goes into the members, so
    // the next Save stores 1:1.
    if (m_nDownSize == -m_nTopSize) {
        m_nTopSize = 1;
        m_nDownSize = 1;
    }
    nTop = m_nTopSize;
    nDown = m_nDownSize;
}

void CNewsModeData::SetSplitRatio(const int& nTop, const int& nDown)
{
    m_nTopSize = nTop;
    m_nDownSize = nDown;
}
