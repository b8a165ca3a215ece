/*
 * Ties the edits to the surplus array, whose order by section index differs from that of the
 * control ids.
 */
#include "design/ui/construct_bar_dlg.h"

CConstructBarDlg::CConstructBarDlg() : Dialog(203) {}

void CConstructBarDlg::DoDataExchange(platform::DataExchange& dx) {
    struct Column {
        char letter;
        int firstEdit;
    };
    static const Column kColumns[] = {{'A', 1200}, {'B', 1231}, {'C', 1260}, {'D', 1275}, {'E', 1306},
                                      {'F', 1309}, {'G', 1325}, {'H', 1328}, {'I', 1290}, {'J', 1293}};
    // B3 uses edit 1231 + 3 - 1 = 1233 and m_surplus[14].
    for (const Column& column : kColumns)
        for (int n = 1; n <= zum::design::ColumnSize(column.letter); ++n)
            dx.Int(column.firstEdit + n - 1, m_surplus[zum::design::SectionIndex(column.letter, n)]);
}
