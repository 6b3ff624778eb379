/*
 * Loads the colours of all styles from an XML resource into static tables and serves them by index
 * through per-window sets. LoadConfig has to run before SelectStyle, which copies one style's
 * colours and text blocks into the set and reloads the field colours, symbol colours and list ids.
 * GetColor then reads the set's copy, while GetStyleColor can also read the shared tables
 * directly. The list colour methods first ask the symbol lookup for a list number and fall back to
 * colour 24.
 */
#include "base/ColorSet.h"

#include "base/FontMgr2.h"
#include "base/RiseFallColors.h"

#include "base/SysParam.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"
#include "platform/mfc.h"
#include "base/SymbolLookup.h"

#include <cstdlib>
#include <cstring>

namespace {

// Shared by every set of the process; zero until the resource is loaded.
COLORREF s_styleColors[COLORSET_STYLE_COUNT][COLORSET_INDEX_COUNT];
CString s_styleBlock370[COLORSET_STYLE_COUNT];
CString s_styleBlock382[COLORSET_STYLE_COUNT];

const COLORREF s_listSymbolColors[COLORSET_STYLE_COUNT] = {
    RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 244, 95), RGB(0, 0, 0), RGB(0, 0, 0)};

BOOL IsValidStyle(int nStyle)
{
    return nStyle >= 0 && nStyle < COLORSET_STYLE_COUNT;
}

BOOL IsValidIndex(int nIndex)
{
    return nIndex >= 0 && nIndex < COLORSET_INDEX_COUNT;
}

BOOL LoadColorSetResource(CXmlDoc& doc, UINT nResourceID)
{
    HMODULE hModule = AfxGetResourceHandle();
    // The resource has the custom type "XML". Its locked memory belongs to the module, so nothing
    // is freed here.
    HRSRC hRes = ::FindResource(hModule, MAKEINTRESOURCE(nResourceID), "XML");
    if (hRes == NULL)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hModule, hRes);
    DWORD dwSize = ::SizeofResource(hModule, hRes);
    const void* pData = hData != NULL ? ::LockResource(hData) : NULL;
    return pData != NULL && dwSize != 0 && doc.LoadBuffer(pData, dwSize);
}

}

CColorSet::CColorSet() : m_nStyle(0), m_nAltStyle(0), m_bAltMode(FALSE)
{
    memset(m_colors, 0, sizeof(m_colors));
    // The hash table size can only be set while the map is empty.
    m_listIds.InitHashTable(10);
}

CColorSet::~CColorSet() = default;

// TRUE means the resource was loaded; a Colorset node that LoadOneColorSet rejects is passed over
// without changing the result.
BOOL CColorSet::LoadConfig(UINT nResourceID)
{
    CXmlDoc doc;
    if (!LoadColorSetResource(doc, nResourceID))
        return FALSE;
    pugi::xpath_node_set nodes = XmlSelectNodes(doc.GetRoot(), "/Result/Colorset");
    for (const pugi::xpath_node& node : nodes)
        LoadOneColorSet(node.node());
    return TRUE;
}

BOOL CColorSet::LoadOneColorSet(pugi::xml_node node)
{
    int nStyle = 0;
    if (!node || !CXmlUtil::GetAttr(node, "style", nStyle) || !IsValidStyle(nStyle))
        return FALSE;
    for (pugi::xml_node child : node.children("color")) {
        int nID = 0;
        if (!CXmlUtil::GetAttr(child, "ID", nID) || !IsValidIndex(nID))
            continue;
        // These two ids carry a text block instead of R, G and B, so their slots in the colour
        // table are not written here.
        if (nID == 370 || nID == 382) {
            CString strBlock;
            if (CXmlUtil::GetValue(child, "BlockData", strBlock))
                (nID == 370 ? s_styleBlock370 : s_styleBlock382)[nStyle] = strBlock;
            continue;
        }
        int nR = 0, nG = 0, nB = 0;
        // All three channels must be present, or the slot keeps its earlier value. The mask keeps
        // the low byte, so 256 becomes 0.
        if (CXmlUtil::GetAttr(child, "R", nR) && CXmlUtil::GetAttr(child, "G", nG) && CXmlUtil::GetAttr(child, "B", nB))
            s_styleColors[nStyle][nID] = RGB(nR & 0xFF, nG & 0xFF, nB & 0xFF);
    }
    return TRUE;
}

COLORREF CColorSet::GetListSymbolColor(int nStyle)
{
    return IsValidStyle(nStyle) ? s_listSymbolColors[nStyle] : 0;
}

// Stores the number unchecked and copies no colours; GetStyle reads a number out of range as 0.
CColorSet& CColorSet::SetStyle(int nStyle)
{
    m_nStyle = nStyle;
    return *this;
}

// An unknown style selects style 0. m_nStyle is not changed here, only the copied colours and
// blocks.
BOOL CColorSet::SelectStyle(int nStyle)
{
    if (!IsValidStyle(nStyle))
        nStyle = 0;
    memcpy(m_colors, s_styleColors[nStyle], sizeof(m_colors));
    m_strBlock370 = s_styleBlock370[nStyle];
    m_strBlock382 = s_styleBlock382[nStyle];
    ReloadFieldColors();
    ReloadSymbolColors();
    ReloadListIds();
    return TRUE;
}

COLORREF CColorSet::GetColor(int nIndex)
{
    return IsValidIndex(nIndex) ? m_colors[nIndex] : 0;
}

// Writes the shared table only. A set that has already copied this style shows the new colour
// after its next SelectStyle.
BOOL SetColorSetStyleColor(int nStyle, int nIndex, COLORREF clr)
{
    if (!IsValidStyle(nStyle) || !IsValidIndex(nIndex))
        return FALSE;
    s_styleColors[nStyle][nIndex] = clr;
    return TRUE;
}

COLORREF CColorSet::GetStyleColor(int nIndex, int nStyle)
{
    if (!IsValidIndex(nIndex))
        return 0;
    // Style -1 stands for the set's own copy, not for a row of the shared table.
    if (nStyle == -1)
        return GetColor(nIndex);
    return IsValidStyle(nStyle) ? s_styleColors[nStyle][nIndex] : 0;
}

int CColorSet::GetStyle()
{
    // In alternate mode the answer is only ever 2 or 0, whatever m_nStyle holds.
    if (m_bAltMode)
        return m_nAltStyle != 0 ? 2 : 0;
    return IsValidStyle(m_nStyle) ? m_nStyle : 0;
}

CString CColorSet::GetPageStyleSheet()
{
    return m_strBlock370;
}

CString CColorSet::GetPageStyleSheet(int nFontSize)
{
    CFontMgr2* pFonts = GetFontMgr2();
    const struct {
        LPCSTR pszMark;
        int nSteps;
    } kMarks[] = {{"[FONTSIZE_SMALL]", -1}, {"[FONTSIZE_NORMAL]", 0}, {"[FONTSIZE_LARGE]", 1}};
    CString strStyle = GetPageStyleSheet();
    for (const auto& mark : kMarks) {
        CString strSize;
        // Without a font manager all three marks get nFontSize itself.
        strSize.Format("%d", mark.nSteps == 0 || pFonts == NULL ? nFontSize : pFonts->StepFontSize(nFontSize, mark.nSteps));
        strStyle.Replace(mark.pszMark, strSize);
    }
    return strStyle;
}

void CColorSet::ReloadFieldColors()
{
    m_arrFieldColors.RemoveAll();
    m_arrFieldColors.FromString(GetSysParam()->GetFieldColorList());
}

void CColorSet::ReloadSymbolColors()
{
    m_arrSymbolColors.RemoveAll();
    m_arrSymbolColors.FromString(GetSysParam()->GetSymbolColorList());
}

void CColorSet::ReloadListIds()
{
    CStringArray ids;
    if (const CPtrArray* pLists = CStockKey::GetInfoArray(MU_INFO_LISTS)) {
        for (INT_PTR i = 0; i < pLists->GetSize(); ++i) {
            auto* pRecord = static_cast<const CStringArray*>(pLists->GetAt(i));
            // A record without an id still adds an empty string, so that later lists keep their
            // positions: with ids "7", none and "9", list 9 stays at position 2.
            ids.Add(pRecord != NULL && pRecord->GetSize() > 0 ? pRecord->GetAt(0) : CString());
        }
    }
    SetListIds(ids);
}

// The map's pointer values are the positions themselves, not addresses. When an id occurs twice,
// the later position replaces the earlier one.
void CColorSet::SetListIds(const CStringArray& ids)
{
    m_listIds.RemoveAll();
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        m_listIds.SetAt(ids[i], reinterpret_cast<void*>(i));
}

BOOL CColorSet::LookupListIndex(int nListID, int* pPosition)
{
    if (pPosition != NULL)
        *pPosition = -1;
    CString strID;
    strID.Format("%d", nListID);
    void* pValue = NULL;
    // Position 0 is stored as a null pointer, so only the result of Lookup tells whether the id
    // was found. Keys are compared as text: an id stored as "07" is not found for 7.
    if (!m_listIds.Lookup(strID, pValue))
        return FALSE;
    if (pPosition != NULL)
        *pPosition = static_cast<int>(reinterpret_cast<INT_PTR>(pValue));
    return TRUE;
}

BOOL CColorSet::LookupSymbolList(const CString& strSymbol, long& nList)
{
    ISymbolLookup* pStockMgr = GetSymbolLookup();
    nList = -1;
    return pStockMgr != NULL && pStockMgr->LookUpSymbolValue(172, strSymbol, CString(), nList);
}

// A list number of 1 or more gives the fixed colour of the current style; 0, a negative number or
// a failed lookup gives colour 24.
COLORREF CColorSet::GetListColor(CString strSymbol)
{
    long nList = -1;
    if (LookupSymbolList(strSymbol, nList) && nList > 0)
        return GetListSymbolColor(GetStyle());
    return GetColor(24);
}

COLORREF CColorSet::GetListColorOfStyle(CString strSymbol, int nStyle)
{
    if (nStyle == -1)
        return GetListColor(strSymbol);
    long nList = -1;
    if (LookupSymbolList(strSymbol, nList) && nList > 0)
        return GetListSymbolColor(nStyle);
    return GetStyleColor(24, nStyle);
}

void CColorSet::LoadSelectSymbolColors(int nCount, COLORREF* pColors, int nGroup)
{
    CXmlDoc doc;
    // The resource is parsed again on each call. On this and the other early returns pColors is
    // left untouched.
    if (pColors == NULL || nCount <= 0 || nGroup < 0 || !LoadColorSetResource(doc, COLORSET_RESOURCE_ID))
        return;
    pugi::xml_node select = doc.SelectSingleNode("/Result/SelectSymbolColor");
    if (!select)
        return;
    pugi::xml_node group = select.first_child();
    for (int i = 0; i < nGroup && group; ++i)
        group = group.next_sibling();
    if (!group)
        return;
    CString strList;
    int nChild = 0;
    for (pugi::xml_node child = group.first_child(); child; child = child.next_sibling(), ++nChild) {
        int nList = -1;
        CString strRGB;
        // A child counts only if its List number equals its place among the siblings, starting at
        // 0. The comma added after each entry is the one ParseColorList needs to find the entry's
        // end.
        if (strcmp(child.name(), "Color") == 0 && CXmlUtil::GetAttr(child, "List", nList) && nList == nChild &&
            CXmlUtil::GetAttr(child, "RGB", strRGB))
            strList += strRGB + ",";
    }
    ParseColorList(strList, pColors, nCount);
}

// Reads entries of the form "(r,g,b),", three commas each. For "(255,128,0)," the commas are at 4,
// 8 and 11, so nP1, nP2 and nP3 are 5, 9 and 12; the cuts give "255", "128" and "0", and the next
// entry starts at 12. The bracket positions are skipped by count, not checked, and a last entry
// without its closing comma is treated as absent.
void CColorSet::ParseColorList(CString strList, COLORREF* pColors, int nCount)
{
    int nStart = 0;
    for (int k = 0; k < nCount; ++k) {
        int nComma1 = strList.Find(',', nStart);
        int nComma2 = nComma1 >= 0 ? strList.Find(',', nComma1 + 1) : -1;
        int nComma3 = nComma2 >= 0 ? strList.Find(',', nComma2 + 1) : -1;
        if (nComma3 < 0) {
            // A short list: the rest have no colour.
            for (; k < nCount; ++k)
                pColors[k] = CLR_NONE;
            return;
        }
        int nP1 = nComma1 + 1, nP2 = nComma2 + 1, nP3 = nComma3 + 1;
        int nRed = atoi(strList.Mid(nStart + 1, nP1 - nStart - 2));
        int nGreen = atoi(strList.Mid(nP1, nP2 - nP1 - 1));
        int nBlue = atoi(strList.Mid(nP2, nP3 - nP2 - 2));
        pColors[k] = RGB(nRed & 0xFF, nGreen & 0xFF, nBlue & 0xFF);
        nStart = nP3;
    }
}

// This and the two methods below go by the stored style, not by GetStyle, so alternate mode has no
// effect on them. Any number other than 0 or 1 takes the third id.
int CColorSet::GetStyleCursorId()
{
    return m_nStyle == 0 ? 992 : m_nStyle == 1 ? 993 : 994;
}

int CColorSet::GetStyleCursorId2()
{
    return m_nStyle == 0 ? 996 : m_nStyle == 1 ? 997 : 998;
}

int CColorSet::GetToolCursorBase()
{
    return m_nStyle == 0 ? 101 : m_nStyle == 1 ? 12030 : 12060;
}
