#include "design/ui/area_sheet.h"

#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "design/design_math.h"
#include "design/section_area_file.h"
#include "core/bridge_type.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "resources/command_ids.h"

using namespace zum::design;

namespace zum::design {
const char* const kAreaFileNotWritten = "无法写入文件：\n%s\n数据没有保存。";
}  // namespace zum::design

namespace {
constexpr int kPicture = 1063;

bool WriteAreaText(const std::string& path, const std::string& text) {
    if (platform::WriteTextFile(path, text)) return true;
    platform::AfxMessageBox(WithNotWrittenCause(platform::StrFormat(kAreaFileNotWritten, path.c_str()), path));
    return false;
}
}  // namespace

CAreaPage::CAreaPage(int templateId, std::vector<Row> rows) : PropertyPage(templateId), m_rows(std::move(rows)) {
    size_t count = 0;
    for (const Row& row : m_rows) count += ColumnSize(row.column);
    m_area.assign(count, 0.0);
}

void CAreaPage::DoDataExchange(platform::DataExchange& dx) {
    size_t at = 0;
    for (const Row& row : m_rows)
        for (int n = 0; n < ColumnSize(row.column); ++n) dx.Real(row.firstEdit + n, m_area[at++]);
}

void CAreaPage::ShowSketchAndDisableUnused() {
    if (const auto* sheet = dynamic_cast<const CAreaSheet*>(Sheet())) SetBitmap(kPicture, sheet->m_bitmap);
    if (g_spanCount >= 1 && g_spanCount <= 4)
        for (const Row& row : m_rows)
            for (int n = SectionsUsed(row.column, g_spanCount); n < ColumnSize(row.column); ++n)
                EnableItem(row.firstEdit + n, false);
    UpdateData(false);
}

CAreaPage1::CAreaPage1() : CAreaPage(103, {{'A', 1200}, {'B', 1231}}) {}

CAreaPage2::CAreaPage2() : CAreaPage(132, {{'C', 1260}, {'D', 1275}}) {}

bool CAreaPage2::OnInitDialog() {
    CAreaPage::OnInitDialog();
    ShowSketchAndDisableUnused();
    return true;
}

CAreaPage3::CAreaPage3()
    : CAreaPage(133, {{'E', 1306}, {'F', 1309}, {'G', 1325}, {'H', 1328}, {'I', 1290}, {'J', 1293}}) {}

bool CAreaPage3::OnInitDialog() {
    CAreaPage::OnInitDialog();
    ShowSketchAndDisableUnused();
    return true;
}

CAreaSheet::CAreaSheet() : PropertySheet(platform::LoadString(102)) {
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
}

bool CAreaSheet::OnInitDialog() {
    PropertySheet::OnInitDialog();
    HideButton(9);
    HideButton(12321);
    // Sketches of one, two, three and four spans.
    const int kSketches[] = {136, 135, 137, 153};
    if (g_spanCount >= 1 && g_spanCount <= 4) m_bitmap = kSketches[g_spanCount - 1];
    m_page1.ShowSketchAndDisableUnused();
    return true;
}

void RunSteelAreaSheet(int commandId, const zum::core::ProjectInputs* inputs) {
    const bool mainBars = commandId == ID_MAIN_BAR_AREAS;
    const std::string path = (mainBars ? MainBarAreaFilePath() : DistributionAreaFilePath());
    CAreaSheet sheet;
    static const char* const kTitles[2][4] = {
        {"单跨受力筋截面面积", "双跨受力筋截面面积", "三跨受力筋截面面积", "四跨受力筋截面面积"},
        {"单跨构造筋截面面积", "双跨构造筋截面面积", "三跨构造筋截面面积", "四跨构造筋截面面积"}};
    if (g_spanCount >= 1 && g_spanCount <= 4) sheet.SetTitle(kTitles[mainBars ? 0 : 1][g_spanCount - 1]);

    // The skew of a damaged structure file would scale the areas shown and
    // stored by a factor of no frame: the file is named instead.
    StructDataRecord structure;
    const DataFileCheck check =
        ReadCheckedStructData(inputs, g_projectBasePath, CurrentBridgeType() == BridgeType::TwoUnequalSpans, structure);
    if (check.Damaged()) platform::AfxMessageBox(check.message);
    if (!check.Usable()) return;
    // Distribution-bar areas are shown at the skew factor and stored without it.
    const double factor = DistributionFactor(SkewDeviation(structure.AF));

    SectionValues stored{};
    SectionValues values{};
    std::string fault;
    const AreaFileRead read = ReadSectionAreaFile(path, stored, &fault);
    if (read == AreaFileRead::kDamaged) {
        platform::AfxMessageBox(fault);
        return;
    }
    if (read == AreaFileRead::kRead) values = stored;
    if (!mainBars) ScaleForSheet(values, factor);
    const SectionValues shown = values;
    CAreaPage* pages[] = {&sheet.m_page1, &sheet.m_page2, &sheet.m_page3};
    size_t at = 0;
    for (CAreaPage* page : pages)
        for (double& v : page->m_area) v = values[at++];

    if (sheet.DoModal() != platform::IDOK) return;

    at = 0;
    for (CAreaPage* page : pages)
        for (double v : page->m_area) values[at++] = v;
    // Only the areas the engineer changed go back through the factor: the
    // shown value is rounded, and dividing it again would move an unchanged
    // requirement at every confirmation (999 shown as 500 came back as 1000).
    if (!mainBars) values = KeepUnchanged(stored, shown, values, factor);
    if (!WriteAreaText(path, FormatSectionAreaLines(values, AreaFileLineSizes()))) return;

    // The main-bar areas also go, cut to the sections in use, into a side
    // file in the project folder.
    if (EnterProjectFolder().empty() || !mainBars) return;
    WriteAreaText(platform::StrFormat("%dabs.txt", g_spanCount),
                  FormatSectionAreaLines(values, UsedLineSizes(g_spanCount)));
}
