/*
 * Translates field codes to labels and list data, and picks the field lists by layout. It holds no
 * state: the vectors belong to the RUVModeData passed in, and changes made through the references
 * take effect there.
 */
#include "panes/tick/RUVFieldTable.h"

#include "base/TextUtil.h"

namespace {

constexpr int kRegularCodes[] = {2, 3, 4, 5, 6, 7, 8, 9, 11};
constexpr UINT kRegularLabels = 42002;
constexpr UINT kAlertLabels = 63596;
constexpr int kAlertDataBase = 11;
constexpr int kAlertUIType = 1;

} // namespace

std::span<const int> RUVFieldTable::RegularCodes()
{
    return kRegularCodes;
}

CString RUVFieldTable::LabelOf(int nCode)
{
    if (nCode < 0)
        return LoadResString(static_cast<UINT>(static_cast<int>(kAlertLabels) - nCode));
    CString strLabel = LoadResString(kRegularLabels + static_cast<UINT>(nCode));
    strLabel.Remove('%');
    return strLabel;
}

DWORD_PTR RUVFieldTable::ItemDataOf(int nCode)
{
    return static_cast<DWORD_PTR>(nCode < 0 ? kAlertDataBase - nCode : nCode);
}

int RUVFieldTable::CodeOf(DWORD_PTR nItemData)
{
    const int nData = static_cast<int>(nItemData);
    // Undoes ItemDataOf: -3 is carried as 14 and 11 - 14 gives -3 again. The test is strict
    // because 11 is itself a regular code.
    return nData > kAlertDataBase ? kAlertDataBase - nData : nData;
}

std::vector<CString>& RUVFieldTable::SelectFields(RUVModeData& data, int nUIType)
{
    return nUIType == kAlertUIType ? data.GetAlertSelectFields() : data.GetSelectFields();
}

std::vector<CString>& RUVFieldTable::CheckFields(RUVModeData& data, int nUIType)
{
    return nUIType == kAlertUIType ? data.GetAlertCheckFields() : data.GetCheckFields();
}
