// CReportDataBase: one kind of data an account report window shows. A kind
// knows its columns, fills rows from the query result, follows quotes and
// keeps its part of the window's saved column layout: one segment per kind,
// "Open,TAG,1,TAG,0,...,<sort>,/Open;", whose sort field is the sort word,
// "," and the direction and the sort column's tag ("1_TIME", "-1_NO"), or
// "0_" for no sort.
#pragma once

#include "base/ReportColorScheme.h"
#include "platform/mfc.h"

#include <string>
#include <utility>
#include <vector>

class CAuthMatchReportCtrl;
class COrderHelper;
class CReportFonts;
class CStockkeyPoolMgr;

class CReportDataBase {
public:
    CReportDataBase(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    virtual ~CReportDataBase() = default;
    CReportDataBase(const CReportDataBase&) = delete;
    CReportDataBase& operator=(const CReportDataBase&) = delete;

    virtual void SaveLayout() = 0;
    // The header, the paint manager and the columns; FALSE at the first that fails.
    virtual BOOL InitReport();
    // Fills the rows again and scrolls as nScrollCode and nScrollPos say
    // (the position counts for SB_THUMBPOSITION and SB_THUMBTRACK only).
    virtual BOOL LoadData(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors, UINT nScrollCode,
        short nScrollPos, BOOL bClear);
    virtual BOOL OnQuoteUpdate(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors);
    virtual BOOL OnQuoteRefresh(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors);
    virtual BOOL ContainsSymbol(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol);
    virtual CString GetTitle() = 0;
    virtual void ApplyColors(ColorSchemePtr pColors) = 0;
    virtual COLORREF GetSummaryColor(UINT nID, ColorSchemePtr pColors, BOOL bPositive) = 0;
    virtual std::vector<std::string> GetColumnTags() = 0;
    virtual BOOL InitPaintManager() = 0;
    virtual BOOL InitHeader();
    virtual BOOL InitColumns() = 0;
    virtual BOOL FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) = 0;

    // The kind's segment from the grid's columns as they stand; at most one
    // column per tag.
    std::string MakeLayoutSegment(const std::string& strOpenTag, const std::string& strCloseTag,
        const std::vector<std::string>& tags);
    CString MakeLayoutSort(const std::vector<std::string>& tags);
    // The kind's segment and where it starts; npos without a whole one.
    static std::pair<std::string, size_t> FindLayoutSegment(
        const std::string& strAll, const std::string& strOpenTag, const std::string& strCloseTag);
    // The text without the kind's old segment, the new one at its end.
    static std::string MergeLayoutSegment(const std::string& strAll, const std::string& strSegment,
        const std::string& strOpenTag, const std::string& strCloseTag);
    // (tag position, direction); (-1, 0) without a usable sort field.
    static std::pair<int, int> ParseLayoutSort(const std::string& strSegment, const std::vector<std::string>& tags);
    // Whether the segment shows each tag's column; TRUE where it says nothing.
    static std::vector<BOOL> ParseLayoutVisibility(const std::string& strSegment, const std::vector<std::string>& tags);
    // Sorts by the column of item index sort.first, increasing for 1, else
    // decreasing; (-1, ...) or direction 0 leave the grid unsorted.
    void ApplyLayoutSort(const std::pair<int, int>& sort);

    CAuthMatchReportCtrl* GetReport() const { return m_pReport; }
    CReportFonts* GetFonts() const { return m_pFonts; }

protected:
    CAuthMatchReportCtrl* m_pReport;
    CReportFonts* m_pFonts;
};
