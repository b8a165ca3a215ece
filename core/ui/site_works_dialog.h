#pragma once
// What the dialogs of the site-works files ("zum.GT", "zum.RJ", "zum.KJ")
// do alike, taken from each file's table of values (SiteWorksFields): the
// exchange of every value with its control, what a dialog shows and says
// when it opens on its file, and OK's refusal of a value that the next read
// of the file would refuse. Used by the dialogs only (it calls the
// platform's dialogs), so that the three behave as one.
#include <cmath>

#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/site_works_files.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/message_box.h"

// Exchanges every value of record with its control. The check boxes and
// radio buttons go first, so that the controls they enable follow them even
// when a typed value does not parse; then the edits and lists in file order.
template <typename Record>
void ExchangeSiteWorksValues(platform::DataExchange& dx, const SiteWorksFields<Record>& fields, Record& record) {
    for (const SiteWorksField<Record>& f : fields) {
        if (f.control == SiteWorksControl::Check) dx.Check(f.controlId, record.*f.integer);
        if (f.control == SiteWorksControl::Radio) dx.Radio(f.controlId, record.*f.integer);
    }
    for (const SiteWorksField<Record>& f : fields) {
        if (f.control == SiteWorksControl::List) dx.ComboIndex(f.controlId, record.*f.integer);
        if (f.control != SiteWorksControl::Edit) continue;
        if (f.integer)
            dx.Int(f.controlId, record.*f.integer);
        else
            dx.Real(f.controlId, record.*f.real);
    }
}

// What a dialog says on opening, once the values it takes from elsewhere
// are in record: the lines of its file with values it could not read, or
// the first value the dialog holds outside its range (shown as it stands
// and marked until it is mended), or that the file cannot be read.
template <typename Record>
void TellShownSiteWorksFile(const SiteWorksFields<Record>& fields, const Record& record, SiteWorksShown& shown) {
    MarkValueOutOfRange(shown, fields.name, FirstRefusedValue(record));
    if (!shown.message.empty()) platform::AfxMessageBox(shown.message);
}

// Once the controls show the values: the focus on the first value not
// read, or the one marked.
template <typename Record>
void FocusShownValue(platform::Dialog& dialog, const SiteWorksFields<Record>& fields, const SiteWorksShown& shown) {
    if (shown.line == 0) return;
    if (const SiteWorksField<Record>* f = fields.At(shown.line, shown.position)) dialog.SetFocusTo(f->controlId);
}

// OK's check: false, once the engineer is told and the focus is on its
// control, when a value is not a finite number or the next read of the
// file would refuse it (named by its label in the dialog, with its bounds).
template <typename Record>
bool SiteWorksValuesAccepted(platform::Dialog& dialog, const SiteWorksFields<Record>& fields, const Record& record) {
    for (const SiteWorksField<Record>& f : fields) {
        if (f.integer || std::isfinite(record.*f.real)) continue;
        platform::AfxMessageBox(kNonFiniteValueMessage);
        dialog.SetFocusTo(f.controlId);
        return false;
    }
    const SiteWorksValueFault fault = FirstRefusedValue(record);
    const SiteWorksField<Record>* refused = fault.line != 0 ? fields.At(fault.line, fault.position) : nullptr;
    if (!refused) return true;
    platform::AfxMessageBox(
        OutOfRangeMessage(platform::ControlLabel(dialog.TemplateId(), refused->controlId), fault.range));
    dialog.SetFocusTo(refused->controlId);
    return false;
}
