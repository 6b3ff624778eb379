#include "outside/muTitle/MUTitleFields.h"

namespace {

const CMUTitleFieldGroup g_groups[] = {
    {0, "報價"},
    {1, "五檔"},
    {2, "基本資料"},
    {3, "零股"},
};

// By the key library's field numbers: a column reads the key's field of its number.
const CMUTitleFieldName g_names[] = {
    {1, 2, "代碼"}, {2, 2, "名稱"}, {3, 2, "日期"}, {5, 0, "狀態"}, {6, 0, "參考價"}, {7, 0, "開盤"},
    {8, 0, "最高"}, {9, 0, "最低"}, {10, 0, "漲停"}, {11, 0, "跌停"}, {12, 0, "註記"}, {13, 2, "價格單位"},
    {14, 0, "內盤"}, {15, 0, "外盤"}, {47, 0, "時間"}, {48, 0, "成交"}, {49, 0, "買進"}, {50, 0, "賣出"},
    {51, 0, "單量"}, {52, 0, "總量"}, {53, 0, "內外盤"}, {78, 0, "漲跌"}, {79, 0, "漲跌幅"}, {80, 0, "外盤比"},
    {81, 2, "幣別"}, {82, 0, "前成交"}, {128, 2, "乘數"}, {186, 2, "交易單位"},
    {114, 0, "內含價值"}, {137, 0, "Delta"}, {142, 0, "隱含波動率"}, {151, 0, "時間價值"},
    {159, 0, "成交比重"}, {160, 0, "成交比重圖"}, {161, 0, "漲跌幅圖"},
    {850, 3, "零股參考價"}, {228, 3, "零股成交"}, {851, 3, "零股最高"}, {852, 3, "零股最低"}, {861, 3, "零股漲跌"},
    {864, 3, "零股漲跌幅"},
    {17, 1, "買價一"}, {18, 1, "買價二"}, {19, 1, "買價三"}, {20, 1, "買價四"}, {21, 1, "買價五"},
    {22, 1, "買量一"}, {23, 1, "買量二"}, {24, 1, "買量三"}, {25, 1, "買量四"}, {26, 1, "買量五"},
    {27, 1, "賣價一"}, {28, 1, "賣價二"}, {29, 1, "賣價三"}, {30, 1, "賣價四"}, {31, 1, "賣價五"},
    {32, 1, "賣量一"}, {33, 1, "賣量二"}, {34, 1, "賣量三"}, {35, 1, "賣量四"}, {36, 1, "賣量五"},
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
