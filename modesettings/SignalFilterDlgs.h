// The filter page's two dialogs: a threshold a market (Shanghai A, Shanghai
// B, Shenzhen A, Shenzhen B, Hong Kong, Taiwan), each switched on by its
// check box; only the markets of the catalogue's groups are offered.
#pragma once

#include "outside/muUI/DeltaSpinBox.h"
#include "outside/muUI/MUSpinBox.h"
#include "panes/signal/SignalModeData.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Static.h"

#include <array>

// Market flags of the catalogue's group names.
enum { SIGNAL_MARKET_TAIWAN = 1, SIGNAL_MARKET_HK = 2, SIGNAL_MARKET_CHINA = 4 };

// The market of a filter row: slots 0 to 3 are the mainland's, 4 Hong
// Kong's, 5 Taiwan's.
inline BYTE SignalMarketOfRow(int nRow)
{
    return nRow < 4 ? SIGNAL_MARKET_CHINA : nRow == 4 ? SIGNAL_MARKET_HK : SIGNAL_MARKET_TAIWAN;
}

class CSignalFilterDlg : public CDialog {
public:
    static constexpr int ROWS = CSignalModeData::SLOT_COUNT;

    // The rows from the copy's flags and values; BYMARKETS picks the rows shown.
    void Init(const CSignalModeData* pData, BYTE byMarkets);
    // The rows' checks and values into the copy.
    void Store(CSignalModeData* pData) const;

    BOOL OnInitDialog() override;

    std::array<int, ROWS> m_checks = {};
    std::array<int, ROWS> m_values = {};

protected:
    // The flags and values a dialog edits, by slot.
    struct CSlots {
        int (CSignalModeData::*pGetFlag)(int) const;
        int (CSignalModeData::*pGetValue)(int) const;
        void (CSignalModeData::*pSetFlag)(int, int);
        void (CSignalModeData::*pSetValue)(int, int);
    };

    CSignalFilterDlg(UINT nTemplate, int nMin, int nMax, int nDecimals, const CSlots& slots, CWnd* pParent);

    virtual CMUSpinBox& Spin(int nRow) = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL IsRowShown(int nRow) const;

    int m_nMin;
    int m_nMax;
    int m_nDecimals;
    CSlots m_slots;
    std::array<CButton, ROWS> m_btnChecks;
    std::array<CStatic, ROWS> m_labels;
    BYTE m_byMarkets = 0;
};

// Prices, with two decimals, from 0.01 to 9999.99.
class CSignalPriceFilterDlg : public CSignalFilterDlg {
public:
    explicit CSignalPriceFilterDlg(CWnd* pParent = NULL);

protected:
    CMUSpinBox& Spin(int nRow) override { return m_spins[static_cast<size_t>(nRow)]; }

private:
    std::array<CDeltaSpinBox, ROWS> m_spins;
};

// Average volumes from 1 to 100000.
class CSignalVolumeFilterDlg : public CSignalFilterDlg {
public:
    explicit CSignalVolumeFilterDlg(CWnd* pParent = NULL);

protected:
    CMUSpinBox& Spin(int nRow) override { return m_spins[static_cast<size_t>(nRow)]; }

private:
    std::array<CMUSpinBox, ROWS> m_spins;
};
