// The quick-trade settings records: the trade bar's eight volume presets, how
// a click on a ladder orders, multi-price orders and the lock flag, kept in the
// section "Settings" of the user's key. CTradeBarSetting serves the futures
// window, CTradeBarSetting2 the stock window (which sends no multi-price
// orders), CTradeBarSetting3 the newer windows with keyboard trading, colours
// and the last symbol; CSideBarStatus the ladder's lock mode and side bar.
#pragma once

#include "platform/afx.h"

#include <vector>

#define TRADEBAR_VOLUME_COUNT 8

// What the three records share: the presets and how a ladder click orders.
class CTradeBarSettingBase {
public:
    CTradeBarSettingBase();
    virtual ~CTradeBarSettingBase() = default;

    void GetVolumes(CUIntArray& arr) const;
    // Zeros are dropped.
    void SetVolumes(const CUIntArray& arr);
    int GetLock() const { return m_nLock; }
    void SetLock(int nLock) { m_nLock = nLock; }
    // 0 single click, 1 double click.
    int GetClickMode() const { return m_nClickMode; }
    void SetClickMode(int nMode) { m_nClickMode = nMode; }
    int GetRightClickCancel() const { return m_nRightClickCancel; }
    void SetRightClickCancel(int nCancel) { m_nRightClickCancel = nCancel; }
    // Goes to the trade manager with every order and cancel.
    int GetSendFlag() const { return m_nSendFlag; }
    void SetSendFlag(int nFlag) { m_nSendFlag = nFlag; }
    // One click sends multi-count orders multi-step rows apart.
    virtual int GetMultiOrder() const { return m_nMultiOrder; }
    void SetMultiOrder(int nMulti) { m_nMultiOrder = nMulti; }
    int GetMultiStep() const { return m_nMultiStep; }
    void SetMultiStep(int nStep) { m_nMultiStep = nStep; }
    int GetMultiCount() const { return m_nMultiCount; }
    void SetMultiCount(int nCount) { m_nMultiCount = nCount; }
    // The text last saved or loaded.
    const CString& GetStoredText() const { return m_strStored; }

    virtual void Save() = 0;
    virtual void Load() = 0;

protected:
    // All of the above but the stored text.
    void CopyFrom(const CTradeBarSettingBase& other);
    // Eight slots always, an empty one written as 0, so that the values
    // behind the presets stay where a load looks for them.
    CString VolumeText() const;
    // The numbers of a ", " list, padded with zeros to 15 when fewer than
    // nPadBelow; those of the first eight that hold a volume are the presets.
    std::vector<int> ReadNumbers(const CString& strText, size_t nPadBelow);

    CUIntArray m_arrVolumes;
    int m_nLock = 1;
    int m_nClickMode = 1;
    int m_nRightClickCancel = 0;
    int m_nSendFlag = 0;
    int m_nMultiOrder = 0;
    int m_nMultiStep = 1;
    int m_nMultiCount = 1;
    CString m_strStored;
};

class CTradeBarSetting : public CTradeBarSettingBase {
public:
    CTradeBarSetting() = default;
    CTradeBarSetting(const CTradeBarSetting& other) : CTradeBarSettingBase() { CopyFrom(other); }
    CTradeBarSetting& operator=(const CTradeBarSetting& other)
    {
        CopyFrom(other);
        return *this;
    }

    const CString& GetLastSymbol() const { return m_strLastSymbol; }

    // "TradeBarSetting" and "TradeBarLock".
    void Save() override;
    // Also "LastStockID"; a missing text leaves all but the lock as it was.
    void Load() override;

private:
    CString m_strLastSymbol;
};

class CTradeBarSetting2 : public CTradeBarSetting {
public:
    // The stock ladders send one price a click, whatever is stored.
    int GetMultiOrder() const override { return 0; }
};

class CTradeBarSetting3 : public CTradeBarSettingBase {
public:
    CTradeBarSetting3();
    CTradeBarSetting3(const CTradeBarSetting3& other);
    CTradeBarSetting3& operator=(const CTradeBarSetting3& other);

    // Keyboard trading sends one price a key.
    int GetMultiOrder() const override { return m_nKeyboardMode != 0 ? 0 : m_nMultiOrder; }
    int GetKeyboardMode() const { return m_nKeyboardMode; }
    void SetKeyboardMode(int nMode) { m_nKeyboardMode = nMode; }
    void GetKeyActions(CUIntArray& arr) const;
    void SetKeyActions(const CUIntArray& arr);
    // 0, 1 or 2.
    int GetBarSize() const { return m_nBarSize; }
    void SetBarSize(int nSize) { m_nBarSize = nSize; }
    // The ladder's 14 (background, text) pairs as CUIntArray2 text.
    const CString& GetColours() const { return m_strColours; }
    // The pairs of a new record: trade colours and black.
    static CString DefaultColours();
    void SetColours(const CString& strColours) { m_strColours = strColours; }
    void GetLastStock(CString& strSymbol, int& nDealType) const;
    void SetLastStock(const CString& strSymbol, int nDealType);

    // "TradeBarSettingNew", "TradeBarLock", "LastStockID" and "LastDealType".
    void Save() override;
    void Load() override;

private:
    int m_nEighth = 1;
    int m_nLastDealType = 99;
    CString m_strLastSymbol;
    int m_nKeyboardMode = 0;
    CUIntArray m_arrKeyActions;
    int m_nBarSize = 1;
    CString m_strColours;
};

// The record of the quick-trade settings sheet.
using CQTSettingNew = CTradeBarSetting3;

class CSideBarStatus {
public:
    int GetLock() const { return m_nLock; }
    void SetLock(int nLock) { m_nLock = nLock; }
    int GetSideBar() const { return m_nSideBar; }
    void SetSideBar(int nSideBar) { m_nSideBar = nSideBar; }

    // "QuickFIve" the lock, "SideBarStatus" the side bar; missing values read 1.
    void Save() const;
    void Load();

private:
    int m_nLock = 0;
    int m_nSideBar = 0;
};

