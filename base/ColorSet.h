// The colours of one main window by colour index. The six styles are read
// from colour-set resource 141 into tables the whole process shares; a set
// copies out the style its owner selects.
#pragma once

#include "base/IColorSet.h"
#include "outside/muUtil/UIntArray2.h"

#include <pugixml.hpp>

#define COLORSET_RESOURCE_ID 141
#define COLORSET_INDEX_COUNT 619
#define COLORSET_STYLE_COUNT 6

class CColorSet : public IColorSet {
public:
    CColorSet();
    ~CColorSet() override;
    CColorSet(const CColorSet&) = delete;
    CColorSet& operator=(const CColorSet&) = delete;

    static BOOL LoadConfig(UINT nResourceID);
    // The fixed colour of a symbol in a symbol list, by style.
    static COLORREF GetListSymbolColor(int nStyle);

    CColorSet& SetStyle(int nStyle);
    BOOL SelectStyle(int nStyle);

    COLORREF GetColor(int nIndex) override;
    COLORREF GetStyleColor(int nIndex, int nStyle);
    int GetStyle() override;
    // The style sheet of HTML pages in the selected style's colours (the
    // style's text 370), its font sizes left as the marks "[FONTSIZE_NORMAL]",
    // "[FONTSIZE_SMALL]", "[FONTSIZE_LARGE]" and the smaller
    // "[FONTSIZE_XSMALL]" to "[FONTSIZE_XXXSMALL]".
    CString GetPageStyleSheet();
    // The same with the normal size nFontSize and the small and large sizes
    // a step of the font-size table below and above it (0 for a size the
    // table lacks); the smaller marks stay.
    CString GetPageStyleSheet(int nFontSize);
    int GetStoredStyle() const { return m_nStyle; }
    const CString& GetBlock370() const { return m_strBlock370; }
    const CString& GetBlock382() const { return m_strBlock382; }

    void SetAltMode(BOOL bAltMode) { m_bAltMode = bAltMode; }
    BOOL IsAltMode() const { return m_bAltMode; }
    void SetAltStyle(int nAltStyle) { m_nAltStyle = nAltStyle; }
    int GetAltStyle() const { return m_nAltStyle; }

    CUIntArray* GetFieldColors() override { return &m_arrFieldColors; }
    CUIntArray* GetSymbolColors() override { return &m_arrSymbolColors; }
    void ReloadFieldColors() override;
    void ReloadSymbolColors();
    // The user's symbol lists the symbol colours go by (information table 6).
    void ReloadListIds();

    void SetListIds(const CStringArray& ids);
    BOOL HasListIds() const { return m_listIds.GetCount() > 0; }
    BOOL LookupListIndex(int nListID, int* pPosition) override;
    COLORREF GetListColor(CString strSymbol) override;
    COLORREF GetListColorOfStyle(CString strSymbol, int nStyle);

    void LoadSelectSymbolColors(int nCount, COLORREF* pColors, int nGroup) override;
    // Entries the list text does not hold are CLR_NONE.
    static void ParseColorList(CString strList, COLORREF* pColors, int nCount);

    int GetStyleCursorId() override;
    int GetStyleCursorId2();
    int GetToolCursorBase() override;

    void SetDialogColor1(COLORREF) {}
    void SetDialogColor2(COLORREF) {}

private:
    static BOOL LoadOneColorSet(pugi::xml_node node);
    // The symbol's user list number (value kind 172), FALSE when unknown.
    static BOOL LookupSymbolList(const CString& strSymbol, long& nList);

    COLORREF m_colors[COLORSET_INDEX_COUNT];
    CString m_strBlock370;
    CString m_strBlock382;
    int m_nStyle;
    int m_nAltStyle;
    CUIntArray2 m_arrFieldColors;
    CUIntArray2 m_arrSymbolColors;
    CMapStringToPtr m_listIds;
    BOOL m_bAltMode;
};
