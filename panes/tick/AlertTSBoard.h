// CAlertTSBoard: the time-and-sales pane's alert board ("UIType" not 1,
// "Type" 1): the alert trades of the pane's list in "Column" side-by-side
// lists (windows 9032 on), filled top to bottom, window after window, and
// wrapping, the newest row marked and a blank row after it. Alerts arrive on
// the quote library's thread and wait, raw, until the quote library's
// message-data notification brings the main thread to make them rows.
#pragma once

#include "base/DigitTextWidths.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "panes/index/TickAlertRecords.h"
#include "panes/quote/ITSPaneView.h"
#include "panes/tick/AlertTSEventHub.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

class CFontRef;
class CStockListHolder;
class CTickAlertListWnd;
class RUVModeData;

class CAlertTSBoard : public ITSPaneView, public IAlertTSSink {
public:
    static constexpr UINT kFirstListID = 9032;
    static constexpr int kQueueLimit = 400;

    CAlertTSBoard(RUVModeData* pData, CStockListHolder* pHolder) : m_pHolder(pHolder), m_pData(pData) {}
    virtual ~CAlertTSBoard();
    CAlertTSBoard(const CAlertTSBoard&) = delete;
    CAlertTSBoard& operator=(const CAlertTSBoard&) = delete;

    BOOL Create(CWnd* pParent, const CRect& rcClient, const CRect& rcTitle, int nColumns) override;
    BOOL Destroy() override;
    BOOL SetData(CListID* pListID, RUVModeData* pData) override;
    void OnFontChange() override;
    void Reapply() override { OnFontChange(); }
    void OnColorSetChange() override;
    void Refresh(const CRect& rcClient, const CRect& rcTitle) override;
    void Print(CDC* pDC, int nScale) override;
    void Layout(const CRect& rcClient, const CRect& rcTitle, int nMode) override;
    void DrawTitle(CDC* pDC, const CRect& rect, CFont* pFont) override;
    void SetMarqueeSpeed(int) override {}
    BOOL Freeze(BOOL bFreeze) override;
    BOOL Reserved12(int) override { return TRUE; }
    BOOL Reserved13(int) override { return m_pData != NULL && m_pOwner != NULL; }
    int GetSymbolText(CString* pText) override;
    LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam) override;
    void OnMUSNotify(WPARAM, LPARAM) override {}

    void OnAlertTSEvent(const void* pRecord) override;

    // The arrived alerts into the store and the display; nothing while frozen.
    void ProcessPendingEvents();
    BOOL RebuildDisplay(int nType);
    int GetWindowCount() const { return static_cast<int>(m_windows.size()); }
    CTickAlertListWnd* GetWindow(int i) const { return m_windows[static_cast<size_t>(i)]; }
    int GetCapacity() const { return m_nCapacity; }
    const CTickAlertRing& GetStore() const { return m_store; }
    const CArray<int, int>& GetDisplay() const { return m_display; }
    int GetWaitingCount();
    CString GetListName() const;
    // The column's title by its code.
    CString GetColumnTitle(int nCode) const;

private:
    void MeasureMetrics();
    void SetUpColumns();
    void ApplyColumnWidths();
    void CalcColumnWidths(std::vector<int>& widths);
    void WidenColumns(int nSlot);
    // A column title's width in the text font, measured once per font.
    int TitleWidth(CFontRef* pText, int nCode);
    // A record text's width in the digit font: a number's from its
    // characters' advances where the font allows, else each text measured
    // once per font (prices and times repeat from alert to alert).
    int TextWidth(CFontRef* pDigit, const CString& text);
    static constexpr size_t kTextWidthsKept = 4096;
    void LayoutWindows(const CRect& rcClient, const CRect& rcTitle);
    void LocateHead();
    void MarkNewest();
    // The rows the last catch-up wrote or marked, repainted alone: a whole
    // board a catch-up was most of the window thread's time.
    void NoteChangedRow(int nWnd, int nRow);
    void NoteChangedEntry(int nEntry, int nRows);
    void InvalidateChangedRows();
    int RowsPerWindow() const;
    int GetColumnCount() const;

    std::vector<CTickAlertListWnd*> m_windows;
    int m_cxText = 0;
    int m_cxDigit = 0;
    CDigitTextWidths m_digitWidths;
    std::map<int, int> m_titleWidths;
    std::map<CString, int> m_textWidths;
    std::vector<std::pair<int, int>> m_changedRows;
    int m_nHeadWnd = 0;
    int m_nHeadRow = 0;
    int m_nMarkWnd = 0;
    int m_nMarkRow = -1;
    std::mutex m_queueLock;
    std::vector<std::pair<int, AlertTickData>> m_incoming;
    // One notification asked for and not yet taken: the alerts arriving
    // meanwhile wait for it, so a burst costs the main thread one pass.
    bool m_bNotifyAsked = false;
    CTickAlertQueue m_processing;
    CTickAlertRing m_store;
    int m_nCapacity = 100;
    CArray<int, int> m_display;
    int m_nWrite = 0;
    std::mutex m_stateLock;
    BOOL m_bPaused = FALSE;
    CStockListHolder* m_pHolder;
    CWnd* m_pOwner = nullptr;
    RUVModeData* m_pData;
    BOOL m_bSink = FALSE;
};

// The tick pane family's name for the board.
using RUVAlertListView = CAlertTSBoard;
