#include "app/dialog_controls.h"

#include <algorithm>
#include <optional>

#include "core/field_labels.h"
#include "core/field_ranges.h"
#include "core/material_data.h"
#include "core/project_file_checks.h"
#include "core/site_works_files.h"
#include "core/struct_data_ranges.h"
#include "design/aux_marks.h"
#include "design/rebar_design_files.h"
#include "design/section_labels.h"
#include "design/sections.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "resources/resources.h"
#include "site_works/retaining_wall_data.h"

namespace zum::app {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::StrFormat;

std::string Number(double v) { return StrFormat("%.10g", v); }

std::string RangeText(const ValueRange& r) {
    std::string text;
    if (r.signedMagnitude)
        text = "magnitude " + Number(r.lo) + " to " + Number(r.hi);
    else if (r.zeroAllowed && r.lo != 0)
        text = "0, or " + Number(r.lo) + " to " + Number(r.hi);
    else
        text = Number(r.lo) + " to " + Number(r.hi);
    if (r.listed) text += ", a size of the diameter list";
    return text;
}

std::string SpanCounts(const std::vector<int>& counts) {
    static const char* const kWords[] = {"", "one", "two", "three", "four"};
    std::string text;
    for (size_t i = 0; i < counts.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == counts.size() ? " and " : ", ") + kWords[counts[i]];
    return text + (counts.size() == 1 && counts[0] == 1 ? " span" : " spans");
}

// Texts that differ by span count, said once for the span counts that share one.
std::string BySpanCount(std::string (*textOf)(int spanCount, int arg), int arg) {
    std::vector<std::pair<std::string, std::vector<int>>> groups;
    for (int spans = 1; spans <= 4; ++spans) {
        const std::string text = textOf(spans, arg);
        auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == text; });
        if (same == groups.end())
            groups.push_back({text, {spans}});
        else
            same->second.push_back(spans);
    }
    if (groups.size() == 1) return groups[0].first;
    std::string text;
    for (const auto& [t, counts] : groups) text += (text.empty() ? "" : "; ") + SpanCounts(counts) + ": " + t;
    return text;
}

std::string Marks(const std::vector<int>& marks) {
    std::string text;
    for (int m : marks) text += (text.empty() ? "" : " ") + zum::design::AuxMarkName(m);
    return text;
}

std::string GroupMarksText(int spanCount, int group) {
    return Marks(zum::design::GroupMarks(static_cast<zum::design::MemberGroup>(group), spanCount));
}

// The rebar design dialog's diameters in the order of its template, which is
// the order of the diameter file.
std::string DiameterLabelText(int spanCount, int index) { return zum::design::DiameterLabel(spanCount, index); }

// ---- what a value takes, from the tables the dialogs check it against ----

using RangeLookup = std::optional<ValueRange> (*)(int dialogId, int controlId);

std::optional<ValueRange> StructureRange(int dialogId, int controlId) {
    if (dialogId != 131 && dialogId != 130 && dialogId != 134 && dialogId != 148 && dialogId != 119) return {};
    const StructFieldLabels* labels = StructFieldLabelsOfControl(controlId);
    if (!labels) return {};
    for (const StructField& f : kStructFields)
        if (f.field == labels->field) return f.range;
    return {};
}

std::optional<ValueRange> MaterialRange(int dialogId, int controlId) {
    if (dialogId != 195) return {};
    for (int i = 0; i < kMaterialCount; ++i)
        if (kMaterialFields[i].control == controlId) return kMaterialRanges[i];
    return {};
}

template <typename Record>
std::optional<ValueRange> SiteWorksRange(const SiteWorksFields<Record>& fields, int dialogId, int controlId) {
    if (dialogId != fields.dialogId) return {};
    for (const SiteWorksField<Record>& f : fields)
        if (f.controlId == controlId && f.control == SiteWorksControl::Edit) return f.range;
    return {};
}

std::optional<ValueRange> GeneralDrawingRange(int d, int c) { return SiteWorksRange(kGeneralDrawingFields, d, c); }
std::optional<ValueRange> CuttingEdgeRange(int d, int c) { return SiteWorksRange(kCuttingEdgeFields, d, c); }
std::optional<ValueRange> PitRange(int d, int c) { return SiteWorksRange(kPitFields, d, c); }

std::optional<ValueRange> RetainingWallRange(int dialogId, int controlId) {
    if (dialogId != 209) return {};
    for (const zum::site_works::RetainingWallField& f : zum::site_works::kRetainingWallFields)
        if (f.control == controlId) return f.range;
    return {};
}

// Dialogs that hold a value to a range in their own code rather than in a
// table of their file: the top- and bottom-slab loads. The suite drives
// each dialog with a value just outside every range given here.
std::optional<ValueRange> LoadRange(int dialogId, int controlId) {
    using field_ranges::kAxleLoad_kN, field_ranges::kWorksDistance_m;
    if (dialogId == kTopLoadDialogId) {
        if (controlId == TopLoadControlId(kTopLoadAxleLoad)) return kAxleLoad_kN;
        if (controlId == TopLoadControlId(kTopLoadAxleSpacing) || controlId == TopLoadControlId(kTopLoadLineSpacing))
            return kWorksDistance_m;
    }
    if (dialogId == 162) {
        if (controlId == 1178 || controlId == 1003) return kAxleLoad_kN;
        for (int id : {1001, 1002, 1182, 1005, 1004, 1006})
            if (controlId == id) return kWorksDistance_m;
    }
    return {};
}

// Whole-number ranges that dialogs give in their own messages.
std::optional<std::string> CountRange(int dialogId, int controlId) {
    if (dialogId == 194) {
        const std::string most = Number(kMaxDivisions);
        switch (controlId) {
            case 1135: return "4 to 13 for one span, 4 to " + most + " for more; even";
            case 1061: return "5 to " + most;
            case 1137: return "8 to " + most;
            case 1062: return "8 to " + most + " (three and four spans; 0 and disabled for fewer)";
        }
    }
    if (dialogId == 198 && controlId == 1021) return std::string("10 or more");
    return {};
}

const RangeLookup kRangeLookups[] = {StructureRange,   MaterialRange, GeneralDrawingRange, CuttingEdgeRange,
                                     PitRange,         RetainingWallRange, LoadRange};

// ---- lists the dialogs fill when they open ----

std::optional<std::string> FilledList(int dialogId, int controlId) {
    const int group = dialogId == 147 ? 0 : dialogId == 193 ? 1 : dialogId == 146 ? 2 : -1;
    if (group >= 0 && controlId == 1133)
        return "the auxiliary marks of the member not yet chosen, offered when a section lacks area: " +
               BySpanCount(GroupMarksText, group) + " (which serves which section: below)";
    if (group >= 0 && controlId == 1134) return "the marks chosen, as \"G23  1\": mark, two blanks, count";
    if (dialogId == 136 && (controlId == 1133 || controlId == 1134 || controlId == 1136)) {
        const char* member = controlId == 1133 ? "top slab" : controlId == 1134 ? "bottom slab" : "walls";
        return StrFormat("the auxiliary bars chosen for the %s, as \"G23  1\"", member);
    }
    if (dialogId >= 200 && dialogId <= 202)
        return std::string("the element row of the section and the rows either side; disabled for a section "
                           "the span count does not use");
    return {};
}

// ---- one row ----

std::string KindText(const ControlTemplate& c) {
    std::string kind;
    switch (c.kind) {
        case ControlKind::Static: kind = "text"; break;
        case ControlKind::Edit: kind = c.style & platform::CS_READONLY ? "edit, read-only" : "edit"; break;
        case ControlKind::CheckBox: kind = "check box"; break;
        case ControlKind::RadioButton: kind = "radio button"; break;
        case ControlKind::DropList: kind = "drop-down list"; break;
        case ControlKind::DropDown: kind = "drop-down list with an edit"; break;
        case ControlKind::ListBox: kind = "list box"; break;
        case ControlKind::Button: kind = "button"; break;
        case ControlKind::GroupBox: kind = "group box"; break;
        case ControlKind::Picture: kind = "picture"; break;
        case ControlKind::ProgressBar: kind = "progress bar"; break;
    }
    if (c.style & platform::CS_HIDDEN) kind += ", hidden";
    if (c.style & platform::CS_DISABLED) kind += ", disabled";
    if (c.style & platform::CS_DEFAULT) kind += ", default";
    return kind;
}

// The radio buttons of the group a button belongs to: from the one that
// starts the group to the last radio button before another group or control.
std::vector<int> RadioGroup(const DialogTemplate& t, size_t at) {
    size_t first = at;
    while (first > 0 && !(t.controls[first].style & platform::CS_GROUP) &&
           t.controls[first - 1].kind == ControlKind::RadioButton)
        --first;
    std::vector<int> ids;
    for (size_t i = first; i < t.controls.size() && t.controls[i].kind == ControlKind::RadioButton; ++i) {
        if (i > first && (t.controls[i].style & platform::CS_GROUP)) break;
        ids.push_back(t.controls[i].id);
    }
    return ids;
}

std::string ItemsText(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) text += StrFormat("%s%d %s", i == 0 ? "" : "; ", int(i), items[i].c_str());
    return text;
}

std::string RangeOf(const DialogTemplate& t, size_t at) {
    const ControlTemplate& c = t.controls[at];
    switch (c.kind) {
        case ControlKind::CheckBox: return "0 or 1";
        case ControlKind::RadioButton: {
            std::string ids;
            for (int id : RadioGroup(t, at)) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
            return "one button of " + ids;
        }
        case ControlKind::DropList:
        case ControlKind::DropDown:
        case ControlKind::ListBox:
            if (const auto filled = FilledList(t.id, c.id)) return *filled;
            if (c.items.empty()) return "filled when the dialog opens";
            return "by position or text: " + ItemsText(c.items) +
                   (c.kind == ControlKind::DropDown ? "; or a text typed" : "");
        case ControlKind::Edit:
            if (t.id == 136) return "a size of the diameter list";
            if (const auto count = CountRange(t.id, c.id)) return *count;
            for (RangeLookup lookup : kRangeLookups)
                if (const auto range = lookup(t.id, c.id)) return RangeText(*range);
            return {};
        default: return {};
    }
}

std::string LabelOf(const DialogTemplate& t, size_t at, int editIndex) {
    const ControlTemplate& c = t.controls[at];
    if (t.id == 136 && c.kind == ControlKind::Edit) return BySpanCount(DiameterLabelText, editIndex);
    if (c.kind == ControlKind::Static) return c.text.empty() ? "(set when the dialog opens)" : c.text;
    if (c.kind == ControlKind::Button || c.kind == ControlKind::Picture || c.kind == ControlKind::ProgressBar)
        return c.text;
    // A value that a check box switches on is named by the check box.
    if (at > 0 && t.controls[at - 1].kind == ControlKind::CheckBox && c.kind == ControlKind::Edit)
        return t.controls[at - 1].text;
    return platform::ControlLabel(t.id, c.id);
}

// A table cell on one line, its bars escaped.
std::string Cell(std::string text) {
    std::string cell;
    for (char ch : text) {
        if (ch == '\n')
            cell += ' ';
        else if (ch == '|')
            cell += "\\|";
        else
            cell += ch;
    }
    return cell;
}

// ---- which auxiliary mark serves which section ----

std::string SectionMarks(zum::design::MemberGroup group, int spanCount, int section) {
    // The hints of the frame's geometry add or drop a mark on some
    // sections: every label any frame can show.
    std::vector<std::string> labels;
    for (int flag1 : {0, 1})
        for (int flag2 : {0, 1}) {
            const std::string label = zum::design::SectionLabel(group, spanCount, section, flag1, flag2);
            if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
        }
    std::string text;
    for (const std::string& l : labels) text += (text.empty() ? "" : " or ") + (l.empty() ? "-" : l);
    return text;
}

std::string AuxMarkTables() {
    using zum::design::MemberGroup;
    std::string page =
        "## Which auxiliary mark serves which section\n\n"
        "The section dialogs (147 top slab, 193 bottom slab, 146 walls) show beside a section that lacks "
        "area the auxiliary marks that can add to it (\"无\": none); list 1133 offers the member's marks. "
        "Where two texts are given, the frame's geometry decides which one the dialog shows.\n";
    const std::pair<MemberGroup, const char*> groups[] = {
        {MemberGroup::TopSlab, "top slab"}, {MemberGroup::BottomSlab, "bottom slab"}, {MemberGroup::Walls, "walls"}};
    for (int spans = 1; spans <= 4; ++spans) {
        page += StrFormat("\n### %s\n\n| member | section | marks |\n|---|---|---|\n", SpanCounts({spans}).c_str());
        for (const auto& [group, name] : groups)
            for (const char* column = zum::design::GroupColumns(group); *column; ++column)
                for (int n = 1; n <= zum::design::SectionsUsed(*column, spans); ++n) {
                    const int i = zum::design::SectionIndex(*column, n);
                    if (zum::design::SectionDisabled(group, spans, i)) continue;
                    const std::string marks = SectionMarks(group, spans, i);
                    if (marks == "-") continue;
                    page += "| " + std::string(name) + " | " + zum::design::SectionName(i) + " | " + Cell(marks) +
                            " |\n";
                }
    }
    return page;
}

}  // namespace

std::vector<DialogControls> AllDialogControls() {
    zum::resources::InstallResources();
    std::vector<DialogControls> dialogs;
    std::vector<int> ids = platform::RegisteredDialogIds();
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        const DialogTemplate* t = platform::FindDialogTemplate(id);
        DialogControls d;
        d.id = id;
        d.caption = t->caption;
        int editIndex = 0;
        for (size_t i = 0; i < t->controls.size(); ++i) {
            const ControlTemplate& c = t->controls[i];
            if (c.id == platform::IDC_STATIC) continue;
            d.rows.push_back({c.id, LabelOf(*t, i, editIndex), KindText(c), RangeOf(*t, i)});
            if (c.kind == ControlKind::Edit) ++editIndex;
        }
        dialogs.push_back(std::move(d));
    }
    return dialogs;
}

std::string DialogControlsPage() {
    std::string page =
        "# The dialogs' controls\n\n"
        "Generated by `scripts/dialog-controls` from the program's resources and the tables its dialogs check "
        "their values against; the suite fails when this page no longer matches them. Do not edit it by hand.\n\n"
        "A headless script (`docs/headless-scripts.md`) names a dialog by its id (`dialog 195`) and a control "
        "by its id (`set 1013 0.95`, `select 1163 2`, `click 1`). For each dialog: every control that has an "
        "id, its label as the dialog shows it, its kind as the resource has it (a dialog enables, disables, "
        "shows and hides controls as the data call for; `expect-enabled`, `expect-hidden` say what it did) "
        "and what it takes: the range OK holds an edit to (units as the label says), the entries of a list "
        "by position from 0, the buttons of a radio group. An empty range: the dialog checks the value only "
        "as a number, or against the other values when OK is pressed (its message then says so). "
        "The diameter list: " +
        std::string(DiameterListText()) + " (mm).\n";
    for (const DialogControls& d : AllDialogControls()) {
        page += StrFormat("\n## %d %s\n\n", d.id, d.caption.empty() ? "(no caption)" : d.caption.c_str());
        if (d.rows.empty()) {
            page += "No control with an id.\n";
            continue;
        }
        page += "| id | label | kind | takes |\n|---|---|---|---|\n";
        for (const ControlRow& r : d.rows)
            page += StrFormat("| %d | %s | %s | %s |\n", r.id, Cell(r.label).c_str(), Cell(r.kind).c_str(),
                              Cell(r.range).c_str());
    }
    return page + "\n" + AuxMarkTables();
}

}  // namespace zum::app
