#include "outside/muTitle/MUTitleFields.h"

namespace {

const CMUTitleFieldGroup g_groups[] = {
    {0, "報價"},
    {1, "五檔"},
    {2, "基本資料"},
};

const CMUTitleFieldName g_names[] = {
    {1, 2, "代碼"}, {2, 2, "名稱"}, {3, 2, "市場"}, {5, 0, "狀態"}, {6, 0, "參考價"}, {7, 0, "開盤"},
    {8, 0, "最高"}, {9, 0, "最低"}, {10, 0, "漲停"}, {11, 0, "跌停"}, {12, 0, "註記"}, {13, 2, "價格單位"},
    {14, 0, "買進"}, {15, 0, "賣出"}, {16, 0, "買量"}, {17, 0, "賣量"}, {18, 0, "總量"}, {47, 0, "時間"},
    {48, 0, "成交"}, {51, 0, "單量"}, {53, 0, "內外盤"}, {78, 0, "漲跌"}, {80, 0, "漲跌幅"}, {82, 0, "前成交"},
    {128, 0, "昨收"},
    {301, 1, "買價一"}, {302, 1, "買價二"}, {303, 1, "買價三"}, {304, 1, "買價四"}, {305, 1, "買價五"},
    {311, 1, "買量一"}, {312, 1, "買量二"}, {313, 1, "買量三"}, {314, 1, "買量四"}, {315, 1, "買量五"},
    {321, 1, "賣價一"}, {322, 1, "賣價二"}, {323, 1, "賣價三"}, {324, 1, "賣價四"}, {325, 1, "賣價五"},
    {331, 1, "賣量一"}, {332, 1, "賣量二"}, {333, 1, "賣量三"}, {334, 1, "賣量四"}, {335, 1, "賣量五"},
};

} // namespace

const CMUTitleFieldName* MUTitleFieldNames(int* pnCount)
{
    *pnCount = static_cast<int>(sizeof(g_names) / sizeof(g_names[0]));
    return g_names;
}

const CMUTitleFieldGroup* MUTitleFieldGroups(int* pnCount)
{
    *pnCount = static_cast<int>(sizeof(g_groups) / sizeof(g_groups[0]));
    return g_groups;
}
