/*
 * Keeps the trade-bar settings and stores them in the user's registry key. The main values go into
 * one text of numbers whose meaning depends on their position, so Save and Load of a record must
 * be changed together. Eight preset slots come first in both layouts, and ReadNumbers pads short
 * texts so that the fixed indexes behind them exist. The lock, the last symbol and the deal type
 * have entries of their own, and CSideBarStatus stores two plain numbers without any text.
 */
#include "trade/quicktrade/TradeBarSetting.h"

#include "base/TextUtil.h"
#include "base/RegistryManagerEx.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StringArray2.h"
#include "outside/muUtil/UIntArray2.h"
#include "quotedata/SymbolTextUtil.h"

#include <cstdlib>
#include <vector>

namespace {

const char kSection[] = "Settings";
const char kSettingEntry[] = "TradeBarSetting";
const char kSettingNewEntry[] = "TradeBarSettingNew";
// CTradeBarSetting and CTradeBarSetting3 share this entry, so the record saved last sets the lock
// that both load. When it is missing, the first reads 0 and the second 1.
const char kLockEntry[] = "TradeBarLock";
const char kSymbolEntry[] = "LastStockID";
const char kDealTypeEntry[] = "LastDealType";
const char kSideBarEntry[] = "SideBarStatus";
// The spelling is part of the stored key; a changed name would no longer find values already
// saved.
const char kLockModeEntry[] = "QuickFIve";

// A preset the order dialogs would refuse is no preset.
const UINT kMaxVolume = 499;

// The ladder's colour slots, each with text colour 0.
const int kDefaultColourIndexes[] = { 55, 55, 57, 59, 59, 63, 64, 65, 66, 50, 51, 51, 54, 51 };

// The two arrays must be different objects: copying an array onto itself would empty it first. The
// self checks in CopyFrom and operator= prevent that.
void CopyArray(const CUIntArray& from, CUIntArray& to)
{
    if (to.GetSize() != 0)
        to.RemoveAll();
    to.Append(from);
}

// Order and duplicates are kept: 5, 0, 5, 10 becomes 5, 5, 10.
void SetNonZero(const CUIntArray& from, CUIntArray& to)
{
    to.RemoveAll();
    for (INT_PTR i = 0; i < from.GetSize(); ++i) {
        if (from[i] != 0)
            to.Add(from[i]);
    }
}

void AddDefaultVolumes(CUIntArray& arr)
{
    for (UINT nVolume : { 1u, 2u, 3u, 5u, 10u, 15u, 20u, 50u })
        arr.Add(nVolume);
}

// Puts no separator at the end. VolumeText does end with one, so the two can be joined directly in
// Save.
CString JoinNumbers(std::initializer_list<int> numbers)
{
    CString text;
    for (int n : numbers) {
        if (!text.IsEmpty())
            text += ", ";
        text.AppendFormat("%d", n);
    }
    return text;
}

// A step or count below one would send nothing or walk the ladder backwards.
int AtLeastOne(int n) { return n < 1 ? 1 : n; }

} // namespace

CTradeBarSettingBase::CTradeBarSettingBase()
{
    AddDefaultVolumes(m_arrVolumes);
}

void CTradeBarSettingBase::CopyFrom(const CTradeBarSettingBase& other)
{
    if (this == &other)
        return;
    m_nLock = other.m_nLock;
    m_nClickMode = other.m_nClickMode;
    m_nRightClickCancel = other.m_nRightClickCancel;
    m_nSendFlag = other.m_nSendFlag;
    m_nMultiOrder = other.m_nMultiOrder;
    m_nMultiStep = other.m_nMultiStep;
    m_nMultiCount = other.m_nMultiCount;
    CopyArray(other.m_arrVolumes, m_arrVolumes);
}

void CTradeBarSettingBase::GetVolumes(CUIntArray& arr) const { CopyArray(m_arrVolumes, arr); }

void CTradeBarSettingBase::SetVolumes(const CUIntArray& arr) { SetNonZero(arr, m_arrVolumes); }

// Presets 1, 2 and 5 give "1, 2, 5, 0, 0, 0, 0, 0, ", so the first value behind them is at index 8
// whatever the number of presets.
CString CTradeBarSettingBase::VolumeText() const
{
    CString text;
    for (INT_PTR i = 0; i < TRADEBAR_VOLUME_COUNT; ++i)
        text.AppendFormat("%d, ", i < m_arrVolumes.GetSize() ? static_cast<int>(m_arrVolumes[i]) : 0);
    return text;
}

// Also replaces the presets. "5, 0, 600, 10" is read as 5, 0, 600, 10 and eleven padding zeros;
// the presets become 5 and 10, as 0 and anything above kMaxVolume are left out. The callers pass
// 16 and 17, both above 15, so the result has at least 15 numbers and indexes up to 14 can be read
// without a check.
std::vector<int> CTradeBarSettingBase::ReadNumbers(const CString& strText, size_t nPadBelow)
{
    std::vector<int> numbers;
    int nStart = 0;
    for (;;) {
        const int nAt = strText.Find(", ", nStart);
        // A piece that does not start with a number counts as 0, so damaged text still keeps the
        // later values in their positions.
        numbers.push_back(atoi(strText.Mid(nStart, nAt < 0 ? strText.GetLength() - nStart : nAt - nStart)));
        if (nAt < 0)
            break;
        nStart = nAt + 2;
    }
    if (numbers.size() < nPadBelow) {
        while (numbers.size() < 15)
            numbers.push_back(0);
    }
    m_arrVolumes.RemoveAll();
    for (size_t i = 0; i < TRADEBAR_VOLUME_COUNT && i < numbers.size(); ++i) {
        if (numbers[i] > 0 && static_cast<UINT>(numbers[i]) <= kMaxVolume)
            m_arrVolumes.Add(static_cast<UINT>(numbers[i]));
    }
    return numbers;
}

// Indexes 0 to 7 are the presets, 8 and 10 both the right-click flag, 9 the click mode, 11 the
// send flag, 12 multi-order, 13 the step and 14 the count. GetMultiOrder is virtual, so a
// CTradeBarSetting2 writes 0 at index 12.
void CTradeBarSetting::Save()
{
    m_strStored = VolumeText()
        + JoinNumbers({ m_nRightClickCancel, m_nClickMode, m_nRightClickCancel, m_nSendFlag, GetMultiOrder(),
            m_nMultiStep, m_nMultiCount });
    CRegistryManagerEx reg(HKEY_CURRENT_USER, KEY_WRITE);
    reg.WriteProfileString(kSection, kSettingEntry, m_strStored);
    reg.WriteProfileInt(kSection, kLockEntry, m_nLock);
}

void CTradeBarSetting::Load()
{
    CRegistryManagerEx reg(HKEY_CURRENT_USER, KEY_READ);
    m_strStored = reg.GetProfileString(kSection, kSettingEntry, "");
    // Read ahead of the empty test, so the lock is taken from the registry even when no settings
    // text was ever saved.
    m_nLock = static_cast<int>(reg.GetProfileInt(kSection, kLockEntry, 0));
    if (m_strStored.IsEmpty())
        return;
    const std::vector<int> n = ReadNumbers(m_strStored, 16);
    m_nRightClickCancel = n[10];
    m_nClickMode = n[9];
    m_nSendFlag = n[11];
    m_nMultiOrder = n[12];
    // A text too short to hold the step or count is padded with 0, which becomes 1 here.
    m_nMultiStep = AtLeastOne(n[13]);
    m_nMultiCount = AtLeastOne(n[14]);
    m_strLastSymbol = reg.GetProfileString(kSection, kSymbolEntry, "");
}

// Fourteen slots give 28 numbers, each colour followed by its text colour 0.
CString CTradeBarSetting3::DefaultColours()
{
    CUIntArray2 arr;
    for (int nIndex : kDefaultColourIndexes) {
        arr.Add(GetColor(nIndex));
        arr.Add(0);
    }
    return arr.ToString();
}

CTradeBarSetting3::CTradeBarSetting3()
    : m_strColours(DefaultColours())
{
    // Entry i starts with the value i, from 0 to 9.
    for (UINT i = 0; i < 10; ++i)
        m_arrKeyActions.Add(i);
}

CTradeBarSetting3::CTradeBarSetting3(const CTradeBarSetting3& other)
    : CTradeBarSettingBase()
{
    *this = other;
}

// MFC arrays have no copy assignment, so the members are copied one by one, and a new member has
// to be added here by hand. The copy constructor relies on this operator too. The stored text is
// not copied.
CTradeBarSetting3& CTradeBarSetting3::operator=(const CTradeBarSetting3& other)
{
    if (this == &other)
        return *this;
    CopyFrom(other);
    m_nEighth = other.m_nEighth;
    m_nKeyboardMode = other.m_nKeyboardMode;
    CopyArray(other.m_arrKeyActions, m_arrKeyActions);
    m_nBarSize = other.m_nBarSize;
    m_strColours = other.m_strColours;
    m_strLastSymbol = other.m_strLastSymbol;
    m_nLastDealType = other.m_nLastDealType;
    return *this;
}

void CTradeBarSetting3::GetKeyActions(CUIntArray& arr) const { CopyArray(m_arrKeyActions, arr); }

void CTradeBarSetting3::SetKeyActions(const CUIntArray& arr)
{
    m_arrKeyActions.RemoveAll();
    m_arrKeyActions.Append(arr);
}

void CTradeBarSetting3::GetLastStock(CString& strSymbol, int& nDealType) const
{
    strSymbol = m_strLastSymbol;
    nDealType = m_nLastDealType;
}

void CTradeBarSetting3::SetLastStock(const CString& strSymbol, int nDealType)
{
    m_strLastSymbol = strSymbol;
    m_nLastDealType = nDealType;
}

// The text has three parts divided by ";": the presets and order values, the keyboard mode with
// the key actions, and the bar size with the colours. In the first part the click mode is at index
// 8, right-click at 9, the send flag at 10, multi-order at 11, step at 12, count at 13 and
// m_nEighth at 14. This differs from CTradeBarSetting, so neither record can read the other's
// text. In keyboard mode GetMultiOrder gives 0, and that is what gets stored.
void CTradeBarSetting3::Save()
{
    CString strKeys;
    strKeys.Format("%d, ", m_nKeyboardMode);
    for (INT_PTR i = 0; i < m_arrKeyActions.GetSize(); ++i)
        strKeys.AppendFormat("%d, ", static_cast<int>(m_arrKeyActions[i]));
    CString strLook;
    strLook.Format("%d, %s", m_nBarSize, m_strColours.GetString());
    m_strStored = VolumeText()
        + JoinNumbers({ m_nClickMode, m_nRightClickCancel, m_nSendFlag, GetMultiOrder(), m_nMultiStep, m_nMultiCount,
            m_nEighth })
        + ";" + strKeys + ";" + strLook;
    CRegistryManagerEx reg(HKEY_CURRENT_USER, KEY_WRITE);
    reg.WriteProfileString(kSection, kSettingNewEntry, m_strStored);
    reg.WriteProfileInt(kSection, kLockEntry, m_nLock);
    reg.WriteProfileString(kSection, kSymbolEntry, m_strLastSymbol);
    reg.WriteProfileInt(kSection, kDealTypeEntry, m_nLastDealType);
}

// With no stored text only the lock is read, and all other values stay as they were, the last
// symbol and deal type included. A missing or empty second or third part likewise leaves its
// values unchanged.
void CTradeBarSetting3::Load()
{
    CRegistryManagerEx reg(HKEY_CURRENT_USER, KEY_READ);
    m_strStored = reg.GetProfileString(kSection, kSettingNewEntry, "");
    m_nLock = static_cast<int>(reg.GetProfileInt(kSection, kLockEntry, 1));
    if (m_strStored.IsEmpty())
        return;
    CStringArray parts;
    // Empty parts have to be kept, so that the keys stay at index 1 and the look at index 2.
    SplitStringKeepEmpty(m_strStored, parts, ';');
    if (parts.GetSize() > 0) {
        const std::vector<int> n = ReadNumbers(parts[0], 17);
        m_nClickMode = n[8];
        m_nRightClickCancel = n[9];
        m_nSendFlag = n[10];
        m_nMultiOrder = n[11];
        m_nMultiStep = AtLeastOne(n[12]);
        m_nMultiCount = AtLeastOne(n[13]);
        m_nEighth = n[14];
    }
    if (parts.GetSize() > 1 && !parts[1].IsEmpty()) {
        CUIntArray keys;
        SplitFieldsToUIntArray(parts[1], keys, ',');
        if (keys.GetSize() > 0) {
            // Save writes the keyboard mode ahead of the actions, so it is taken off the front
            // before the rest becomes the key actions.
            m_nKeyboardMode = static_cast<int>(keys[0]);
            keys.RemoveAt(0);
            SetKeyActions(keys);
        }
    }
    if (parts.GetSize() > 2 && !parts[2].IsEmpty()) {
        CStringArray items;
        SplitStringKeepEmpty(parts[2], items, ',');
        if (items.GetSize() > 0) {
            m_nBarSize = atoi(items[0]);
            items.RemoveAt(0, items.GetSize() < 2 ? items.GetSize() : 2);
            CStringArray2 colours;
            colours.Append(items);
            m_strColours = colours.ToString();
        }
    }
    m_strLastSymbol = reg.GetProfileString(kSection, kSymbolEntry, "");
    // 99 is also the member's starting value, so a missing entry reads like a new record.
    m_nLastDealType = static_cast<int>(reg.GetProfileInt(kSection, kDealTypeEntry, 99));
}

void CSideBarStatus::Save() const
{
    CRegistryManagerEx reg(HKEY_CURRENT_USER, KEY_WRITE);
    reg.WriteProfileInt(kSection, kSideBarEntry, m_nSideBar);
    reg.WriteProfileInt(kSection, kLockModeEntry, m_nLock);
}

// A new object holds 0 for both values until this runs, while missing entries give 1. This lock
// has its own entry and is independent of the trade bar's lock.
void CSideBarStatus::Load()
{
    CRegistryManagerEx reg(HKEY_CURRENT_USER, KEY_READ);
    m_nSideBar = static_cast<int>(reg.GetProfileInt(kSection, kSideBarEntry, 1));
    m_nLock = static_cast<int>(reg.GetProfileInt(kSection, kLockModeEntry, 1));
}
