// CMutRecItemComboSpin: a price or quantity typed in place, stepped with the
// grid's spin and picked from the column's picker; its subclasses bound a
// volume to the order and add price-kind buttons at the right.
#pragma once

#include "trade/viewbase/MutRecItemCombo.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class CStockTradeRec;
class CTableNumSpinCtrl;

// Value kinds.
#define MUT_SPIN_PRICE 1
#define MUT_SPIN_VOLUME 2

// The typed number's checks of the number cells: stray '-' removed (a
// leading one kept when negatives are allowed), a price of 999999999 made
// the market-price word, the value changed by the text and -57 sent.
void ValidateNumberEdit(
    CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_ARGS* pItemArgs, BOOL bAllowNegative, BOOL bPrice);

class CMutRecItemComboSpin : public CMutRecItemCombo {
    DECLARE_DYNAMIC(CMutRecItemComboSpin)
public:
    CMutRecItemComboSpin(double dValue, int nValueKind);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    void OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    CString GetCaption(CXTPReportColumn* pColumn) override;
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
    void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnCancelEdit(CXTPReportControl* pControl, BOOL bApply) override;
    void OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;
    BOOL OnInplaceButtonDown(CXTPReportInplaceButton* pButton) override;
    int CalcWidth(CDC* pDC, CXTPReportColumn* pColumn, int nMinWidth, int nChars) override;
    // Readies the grid's spin for this cell; FALSE when it has no window.
    virtual BOOL SetupSpin(CTableNumSpinCtrl* pSpin, CStockTradeRec* pRow);

    double GetNumber() const { return m_dValue; }
    void SetNumber(double dValue) { m_dValue = dValue; }
    int GetValueKind() const { return m_nValueKind; }
    void SetSpinEnabled(BOOL bEnabled) { m_bSpinEnabled = bEnabled; }
    void SetCanZero(BOOL bCanZero) { m_bCanZero = bCanZero; }

protected:
    BOOL IsSpinActive() const { return m_bComboEditable && (m_bListEnabled || m_bSpinEnabled); }
    // The spin arrows left of the drop-down button of rcItem.
    void DrawSpinArrows(CDC* pDC, const CRect& rcItem);
    // The value formatted and its trailing zeros cut.
    CString FormatNumber() const;
    // The click on the spin part: begin editing, focus the edit.
    BOOL SpinClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
    // The caption of an option cell: options 1, 2 and 4 name their kind
    // (4 only with bShowMarket), others show the number.
    CString OptionCaption(CXTPReportColumn* pColumn, int nOption, BOOL bShowMarket);
    // The column's options placed from the right edge leftwards, last first:
    // each nWidthOf(text width) wide, nGap apart; the rest of rcItem left of them.
    using COptionPlaces = std::vector<std::pair<int, CRect>>;
    // The spin part drawn in rcRest, left of the options of rcItem.
    int DrawSpinLeftOf(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, const CRect& rcRest);
    // A click on the options as placed (placeOf); choose takes an option
    // hit and says whether it chose: then NM_ITEMCHOICECLICK, and a non-zero
    // answer ends the click; else the spin part takes the click.
    BOOL OptionClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs,
        const std::function<COptionPlaces(CDC*, CXTPReportColumn*, CRect, CRect&)>& placeOf,
        const std::function<BOOL(int, const CRect&, CPoint)>& choose);
    static std::vector<std::pair<int, CRect>> PlaceFromRight(CDC* pDC, CXTPReportColumn* pColumn, const CRect& rcItem,
        const std::function<int(int)>& widthOf, int nGap, CRect& rcRest);

    BOOL m_bSpinEnabled = FALSE;
    double m_dValue;
    int m_nValueKind;
    CRect m_rcOptions;
    BOOL m_bCanZero = FALSE;
};

// A quantity bounded by the order: out of the spin's range falls back to
// the initial value.
class CMutRecItemComboSpinVol : public CMutRecItemComboSpin {
public:
    CMutRecItemComboSpinVol(double dValue, int nValueKind);

    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;
    BOOL SetupSpin(CTableNumSpinCtrl* pSpin, CStockTradeRec* pRow) override;

private:
    double m_dInitial;
};

// A price with the column's price kinds as push buttons at the right: the
// selected one sunken and amber; options 1 to 4 name a kind whose caption
// replaces the number.
class CMutRecItemComboSpinButton : public CMutRecItemComboSpin {
    DECLARE_DYNAMIC(CMutRecItemComboSpinButton)
public:
    CMutRecItemComboSpinButton(double dValue, int nValueKind, int nOption, int nFlag);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    CString GetCaption(CXTPReportColumn* pColumn) override;
    int CalcWidth(CDC* pDC, CXTPReportColumn* pColumn, int nMinWidth, int nChars) override;

    int GetOption() const { return m_nOption; }
    void SetOption(int nOption) { m_nOption = nOption; }
    void SetOptionsActive(BOOL bActive) { m_bOptionsActive = bActive ? 1 : 0; }
    BOOL IsOptionsActive() const { return m_bOptionsActive != 0; }

protected:
    // The buttons from the right, last constraint first; the rest of rcItem
    // left of them.
    std::vector<std::pair<int, CRect>> PlaceButtons(CDC* pDC, CXTPReportColumn* pColumn, CRect rcItem, CRect& rcRest);

    // Whether option nOption takes clicks and shows active.
    virtual BOOL IsOptionLive(int nOption) const;

    int m_nOption;
    BOOL m_bFlag;
    BYTE m_bOptionsActive = 1;
    int m_nMinButtonWidth = 19;
    int m_nButtonMargin = 6;
};

// The button variant whose options can be enabled one by one (never set:
// enabled); option 3 names its kind too.
class CMutRecItemComboSpinButton2 : public CMutRecItemComboSpinButton {
    DECLARE_DYNAMIC(CMutRecItemComboSpinButton2)
public:
    CMutRecItemComboSpinButton2(double dValue, int nValueKind, int nOption, int nFlag);

    CString GetCaption(CXTPReportColumn* pColumn) override;
    void SetOptionEnabled(BOOL bEnabled, int nOption) { m_enabled[nOption] = bEnabled; }
    BOOL IsOptionEnabled(int nOption) const;

protected:
    BOOL IsOptionLive(int nOption) const override;

private:
    std::map<int, BOOL> m_enabled;
};

// Price kinds as radio boxes (exclusive) or check boxes at the right.
class CMutRecItemComboSpinRadio : public CMutRecItemComboSpin {
    DECLARE_DYNAMIC(CMutRecItemComboSpinRadio)
public:
    CMutRecItemComboSpinRadio(double dValue, int nValueKind, int nOption, int nFlag);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    CString GetCaption(CXTPReportColumn* pColumn) override;
    int GetOption() const { return m_nOption; }
    void SetOption(int nOption) { m_nOption = nOption; }

private:
    // The options from the right, last constraint first: each option's
    // caption rectangle (its box 14 pixels left of it); the rest left of them.
    std::vector<std::pair<int, CRect>> PlaceOptions(CDC* pDC, CXTPReportColumn* pColumn, CRect rcItem, CRect& rcRest);

    int m_nOption;
    BOOL m_bExclusive;
};
