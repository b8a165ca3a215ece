#include "platform/qt/dialog_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/pictures.h"

namespace platform::qtui {
namespace {

const char* const kIdProperty = "zumControlId";
const char* const kBitmapProperty = "zumBitmap";
// Longer blocks of rows are set in several columns side by side.
constexpr int kMaxRowsPerColumn = 12;
// Space between two columns of rows, in pixels.
constexpr int kColumnGap = 18;
// At most this many group boxes stand side by side.
constexpr int kMaxGroupsPerRow = 4;
// List boxes laid out by order show this many lines and scroll the rest.
constexpr int kListBoxLines = 7;
// The widest row of group boxes: a 1366 pixel screen less the window's
// frame and margins; kGroupGap is the space the row puts between groups.
constexpr int kMaxRowWidth = 1300;
constexpr int kGroupGap = 6;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Text of a label without a field: '&' marks no key there, "&&" is one '&'.
QString PlainLabelText(const std::string& text) {
    const QString in = Q(text);
    QString out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] != QLatin1Char('&')) {
            out += in[i];
        } else if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) {
            out += in[i];
            ++i;
        }
    }
    return out;
}

// Dialog units: a quarter of the average character width across and an
// eighth of the character height down, measured as the original platform
// measured its dialog font.
struct DialogUnits {
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics fm(font);
        const int letters =
            fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        baseX = (letters / 26 + 1) / 2;
        baseY = fm.height();
    }
    int X(int units) const { return units * baseX / 4; }
    int Y(int units) const { return units * baseY / 8; }
    int baseX = 0, baseY = 0;
};

bool SameItems(const QComboBox* combo, const std::vector<std::string>& items) {
    if (combo->count() != static_cast<int>(items.size())) return false;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) != Q(items[i])) return false;
    return true;
}

bool SameItems(const QListWidget* list, const std::vector<std::string>& items) {
    if (list->count() != static_cast<int>(items.size())) return false;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() != Q(items[i])) return false;
    return true;
}

// Check boxes and radio buttons answer a click anywhere in their area, as
// on the original platform, not only on the mark and the text.
template <class Button>
class WholeAreaButton : public Button {
public:
    explicit WholeAreaButton(QWidget* parent) : Button(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

QStringList ItemList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& s : items) list << Q(s);
    return list;
}

}  // namespace

DialogPanel::DialogPanel(Dialog& dialog, QWidget* parent) : QWidget(parent), m_dialog(dialog) {
    setObjectName(QStringLiteral("panel%1").arg(dialog.TemplateId()));
    Build();
}

void DialogPanel::Build() {
    const std::vector<ControlState>& controls = m_dialog.Controls();
    m_widgets.assign(controls.size(), nullptr);
    for (size_t i = 0; i < controls.size(); ++i) m_widgets[i] = MakeWidget(static_cast<int>(i));
    // The texts first: the layout sizes rows by them.
    Sync(0);
    const DialogTemplate* t = FindDialogTemplate(m_dialog.TemplateId());
    if (t && t->controls.size() == controls.size()) {
        const LayoutPlan plan = PlanDialogLayout(*t);
        if (plan.placed)
            LayOutByPlace(*t);
        else
            LayOutByOrder(plan, *t);
    }
    Sync(0);
}

void DialogPanel::Watch(QWidget* widget, int id) {
    widget->setProperty(kIdProperty, id);
    widget->installEventFilter(this);
}

QWidget* DialogPanel::MakeWidget(int index) {
    const ControlState& c = m_dialog.Controls()[index];
    const int id = c.id;
    QWidget* w = nullptr;
    switch (c.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            w = label;
            break;
        }
        case ControlKind::Edit:
            if (c.style & CS_MULTILINE) {
                auto* edit = new QPlainTextEdit(this);
                edit->setVerticalScrollBarPolicy((c.style & CS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
                connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, id] {
                    Act([&] { m_dialog.UserSetText(id, edit->toPlainText().toStdString()); });
                });
                w = edit;
            } else {
                auto* edit = new QLineEdit(this);
                connect(edit, &QLineEdit::textEdited, this,
                        [this, id](const QString& text) { Act([&] { m_dialog.UserSetText(id, text.toStdString()); }); });
                w = edit;
            }
            w->setFocusPolicy(Qt::StrongFocus);
            Watch(w, id);
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::Button: {
            QAbstractButton* button = nullptr;
            if (c.kind == ControlKind::CheckBox) {
                button = new WholeAreaButton<QCheckBox>(this);
            } else if (c.kind == ControlKind::RadioButton) {
                // Groups follow the template; the dialog clears the others.
                auto* radio = new WholeAreaButton<QRadioButton>(this);
                radio->setAutoExclusive(false);
                button = radio;
            } else {
                auto* push = new QPushButton(this);
                push->setAutoDefault(false);
                push->setDefault((c.style & CS_DEFAULT) != 0);
                button = push;
            }
            // A click does not move the focus by itself: Click moves it
            // first, so that the edit left behind reports it before the click.
            button->setFocusPolicy(Qt::TabFocus);
            connect(button, &QAbstractButton::clicked, this, [this, id] { Click(id); });
            w = button;
            Watch(w, id);
            break;
        }
        case ControlKind::DropList:
        case ControlKind::DropDown: {
            auto* combo = new QComboBox(this);
            combo->setFocusPolicy(Qt::StrongFocus);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            connect(combo, &QComboBox::activated, this,
                    [this, id](int index) { Act([&] { m_dialog.UserSelect(id, index); }); });
            if (c.kind == ControlKind::DropDown) {
                combo->setEditable(true);
                combo->setInsertPolicy(QComboBox::NoInsert);
                connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                        [this, id](const QString& text) { Act([&] { m_dialog.UserSetText(id, text.toStdString()); }); });
                Watch(combo->lineEdit(), id);
            }
            w = combo;
            Watch(w, id);
            break;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(this);
            list->setFocusPolicy(Qt::StrongFocus);
            connect(list, &QListWidget::currentRowChanged, this,
                    [this, id](int row) { Act([&] { m_dialog.UserSelect(id, row); }); });
            w = list;
            Watch(w, id);
            break;
        }
        case ControlKind::GroupBox:
            w = new QGroupBox(this);
            break;
        case ControlKind::Picture: {
            auto* label = new QLabel(this);
            label->setProperty(kBitmapProperty, 0);
            w = label;
            break;
        }
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(this);
            bar->setTextVisible(false);
            w = bar;
            break;
        }
    }
    w->setObjectName(QString::number(id));
    return w;
}

void DialogPanel::LayOutByOrder(const LayoutPlan& plan, const DialogTemplate& t) {
    const DialogUnits units(font());
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    if (t.cx > 0) outer->addStrut(units.X(t.cx));
    for (QWidget* w : m_widgets)
        if (auto* list = qobject_cast<QListWidget*>(w))
            list->setMaximumHeight(list->fontMetrics().height() * kListBoxLines + 2 * list->frameWidth());

    QHBoxLayout* groupRow = nullptr;
    int groupsInRow = 0, rowWidth = 0;
    for (const LayoutBlock& block : plan.blocks) {
        QLayout* rows = RowsLayout(block.rows, block.groupBox < 0);
        if (block.groupBox < 0) {
            outer->addLayout(rows);
            groupRow = nullptr;
            continue;
        }
        QWidget* group = m_widgets[block.groupBox];
        group->setLayout(rows);
        // Groups stand side by side as long as the row fits a small
        // laptop's screen; the next group starts a row of its own.
        const int width = NaturalWidth(block.rows) + group->contentsMargins().left() +
                          group->contentsMargins().right() + 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        if (!groupRow || groupsInRow == kMaxGroupsPerRow || rowWidth + kGroupGap + width > kMaxRowWidth) {
            groupRow = new QHBoxLayout;
            outer->addLayout(groupRow);
            groupsInRow = 0;
            rowWidth = -kGroupGap;
        }
        groupRow->addWidget(group);
        ++groupsInRow;
        rowWidth += kGroupGap + width;
    }
    if (!plan.bottomButtons.empty()) {
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        for (int i : plan.bottomButtons) buttons->addWidget(m_widgets[i]);
        outer->addSpacing(units.Y(4));
        outer->addLayout(buttons);
    }
}

// The width RowsLayout's columns take once shown, column by column as it
// shares the rows out. The layout itself cannot say before the dialog is
// shown, since until then every widget counts as hidden; the widgets' own
// size hints can.
int DialogPanel::NaturalWidth(const std::vector<LayoutRow>& rows) const {
    const std::vector<ControlState>& controls = m_dialog.Controls();
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    auto hidden = [&](int i) { return (controls[i].style & CS_HIDDEN) != 0; };
    auto hint = [&](int i) { return hidden(i) ? 0 : m_widgets[i]->sizeHint().width(); };
    auto shown = [&](const LayoutRow& row) {
        if (row.label >= 0 && !hidden(row.label)) return true;
        return std::any_of(row.controls.begin(), row.controls.end(), [&](int i) { return !hidden(i); });
    };
    const int count = static_cast<int>(std::count_if(rows.begin(), rows.end(), shown));
    const int columns = std::max(1, (count + kMaxRowsPerColumn - 1) / kMaxRowsPerColumn);
    const int perColumn = std::max(1, (count + columns - 1) / columns);
    // A column's labels line up, and so do its fields; other rows span both.
    int total = 0, labels = 0, fields = 0, others = 0, inColumn = 0;
    auto endColumn = [&] {
        total += std::max(labels + spacing + fields, others);
        labels = fields = others = 0;
    };
    bool first = true;
    for (const LayoutRow& row : rows) {
        if (!first && inColumn == perColumn && shown(row)) {
            endColumn();
            total += kColumnGap;
            inColumn = 0;
        }
        first = false;
        if (shown(row)) ++inColumn;
        if (row.kind == LayoutRow::Kind::Field) {
            if (row.label >= 0) labels = std::max(labels, hint(row.label));
            fields = std::max(fields, hint(row.controls[0]));
        } else {
            int width = 0;
            for (int i : row.controls) width += hint(i) + spacing;
            others = std::max(others, width);
        }
    }
    endColumn();
    return total;
}

QLayout* DialogPanel::RowsLayout(const std::vector<LayoutRow>& rows, bool pictureBeside) {
    // Rows the template shows are shared out between the columns; hidden
    // ones go with their neighbours and take no room while hidden.
    const std::vector<ControlState>& controls = m_dialog.Controls();
    auto shown = [&](const LayoutRow& row) {
        if (row.label >= 0 && !(controls[row.label].style & CS_HIDDEN)) return true;
        for (int i : row.controls)
            if (!(controls[i].style & CS_HIDDEN)) return true;
        return false;
    };
    // A sketch that heads the rows outside every group (under its caption,
    // if any) stands in a column of its own, the fields beside it: a dialog
    // stays short enough for a small screen.
    size_t sketchRows = 0;
    for (size_t i = 0; pictureBeside && i < 2 && i + 1 < rows.size(); ++i)
        if (rows[i].kind == LayoutRow::Kind::Single &&
            controls[rows[i].controls[0]].kind == ControlKind::Picture && shown(rows[i]))
            sketchRows = i + 1;
    const int count = static_cast<int>(std::count_if(rows.begin() + sketchRows, rows.end(), shown));
    const int columns = std::max(1, (count + kMaxRowsPerColumn - 1) / kMaxRowsPerColumn);
    const int perColumn = std::max(1, (count + columns - 1) / columns);

    auto* columnsLayout = new QHBoxLayout;
    QGridLayout* grid = nullptr;
    int line = 0, shownInColumn = 0;
    auto endColumn = [&] {
        // Rows stay at the top of a column that is taller than its contents.
        if (grid) grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), line, 0);
    };
    for (const LayoutRow& row : rows) {
        const bool afterSketch = sketchRows > 0 && &row == &rows[sketchRows];
        const bool inSketch = &row < &rows[sketchRows];
        if (!grid || afterSketch || (!inSketch && shownInColumn == perColumn && shown(row))) {
            endColumn();
            if (grid) columnsLayout->addSpacing(kColumnGap);
            grid = new QGridLayout;
            columnsLayout->addLayout(grid);
            line = 0;
            shownInColumn = 0;
        }
        if (shown(row)) ++shownInColumn;
        if (row.kind == LayoutRow::Kind::Field) {
            QWidget* field = m_widgets[row.controls[0]];
            if (row.label >= 0) {
                auto* label = static_cast<QLabel*>(m_widgets[row.label]);
                label->setBuddy(field);
                grid->addWidget(label, line, 0, Qt::AlignLeft | Qt::AlignVCenter);
            }
            grid->addWidget(field, line, 1);
        } else if (row.kind == LayoutRow::Kind::Buttons) {
            auto* buttons = new QHBoxLayout;
            for (int i : row.controls) buttons->addWidget(m_widgets[i]);
            buttons->addStretch();
            grid->addLayout(buttons, line, 0, 1, 2);
        } else {
            const bool picture = controls[row.controls[0]].kind == ControlKind::Picture;
            grid->addWidget(m_widgets[row.controls[0]], line, 0, 1, 2, picture ? Qt::AlignCenter : Qt::Alignment());
        }
        ++line;
    }
    endColumn();
    // Fields keep their natural width and what is left over stays empty,
    // but a progress bar runs across the whole dialog.
    const bool bar = std::any_of(rows.begin(), rows.end(), [&](const LayoutRow& row) {
        return row.kind == LayoutRow::Kind::Single && controls[row.controls[0]].kind == ControlKind::ProgressBar;
    });
    if (!bar) columnsLayout->addStretch(1);
    return columnsLayout;
}

void DialogPanel::LayOutByPlace(const DialogTemplate& t) {
    const DialogUnits units(font());
    int right = 0, bottom = 0;
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        QWidget* w = m_widgets[i];
        QRect r(units.X(c.x), units.Y(c.y), units.X(c.cx), units.Y(c.cy));
        // A combo box's height in a template includes its dropped list.
        if (c.kind == ControlKind::DropList || c.kind == ControlKind::DropDown) r.setHeight(w->sizeHint().height());
        w->setGeometry(r);
        if (c.kind == ControlKind::GroupBox) w->lower();
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    setFixedSize(t.cx > 0 && t.cy > 0 ? QSize(units.X(t.cx), units.Y(t.cy))
                                      : QSize(right + units.X(7), bottom + units.Y(7)));
}

QWidget* DialogPanel::ControlWidget(int id) const {
    if (m_detached) return nullptr;
    const std::vector<ControlState>& controls = m_dialog.Controls();
    for (size_t i = 0; i < controls.size() && i < m_widgets.size(); ++i)
        if (controls[i].id == id) return m_widgets[i];
    return nullptr;
}

void DialogPanel::Sync(int id) {
    if (m_detached) return;
    const std::vector<ControlState>& controls = m_dialog.Controls();
    for (size_t i = 0; i < controls.size() && i < m_widgets.size(); ++i)
        if (id == 0 || controls[i].id == id) SyncControl(static_cast<int>(i));
}

void DialogPanel::SyncControl(int index) {
    const ControlState& c = m_dialog.Controls()[index];
    QWidget* w = m_widgets[index];
    m_syncing = true;
    switch (c.kind) {
        case ControlKind::Static: {
            auto* label = static_cast<QLabel*>(w);
            label->setText(label->buddy() ? Q(c.text) : PlainLabelText(c.text));
            break;
        }
        case ControlKind::Edit:
            if (auto* edit = dynamic_cast<QLineEdit*>(w)) {
                if (edit->text() != Q(c.text)) edit->setText(Q(c.text));
                edit->setReadOnly(c.readOnly);
            } else if (auto* text = dynamic_cast<QPlainTextEdit*>(w)) {
                if (text->toPlainText() != Q(c.text)) text->setPlainText(Q(c.text));
                text->setReadOnly(c.readOnly);
            }
            break;
        case ControlKind::CheckBox:
            static_cast<QCheckBox*>(w)->setText(Q(c.text));
            static_cast<QCheckBox*>(w)->setCheckState(c.check == 2 ? Qt::PartiallyChecked
                                                      : c.check  ? Qt::Checked
                                                                 : Qt::Unchecked);
            break;
        case ControlKind::RadioButton:
        case ControlKind::Button:
            static_cast<QAbstractButton*>(w)->setText(Q(c.text));
            if (c.kind == ControlKind::RadioButton) static_cast<QAbstractButton*>(w)->setChecked(c.check != 0);
            break;
        case ControlKind::DropList:
        case ControlKind::DropDown: {
            auto* combo = static_cast<QComboBox*>(w);
            if (!SameItems(combo, c.items)) {
                combo->clear();
                combo->addItems(ItemList(c.items));
            }
            combo->setCurrentIndex(c.curSel);
            if (c.kind == ControlKind::DropDown && combo->currentText() != Q(c.text)) combo->setEditText(Q(c.text));
            break;
        }
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(w);
            if (!SameItems(list, c.items)) {
                list->clear();
                list->addItems(ItemList(c.items));
            }
            list->setCurrentRow(c.curSel);
            break;
        }
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(w)->setTitle(PlainLabelText(c.text));
            break;
        case ControlKind::Picture:
            if (w->property(kBitmapProperty).toInt() != c.bitmap) {
                w->setProperty(kBitmapProperty, c.bitmap);
                static_cast<QLabel*>(w)->setPixmap(BitmapPicture(c.bitmap));
            }
            break;
        case ControlKind::ProgressBar: {
            auto* bar = static_cast<QProgressBar*>(w);
            bar->setRange(c.rangeLow, std::max(c.rangeHigh, c.rangeLow));
            bar->setValue(std::clamp(c.pos, bar->minimum(), bar->maximum()));
            break;
        }
    }
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
    m_syncing = false;
}

void DialogPanel::SyncFocus() {
    if (m_detached) return;
    QWidget* w = ControlWidget(m_dialog.FocusedItem());
    if (!w || !w->isEnabled() || w->isHidden()) return;
    const QWidget* current = QApplication::focusWidget();
    if (current && (current == w || w->isAncestorOf(current))) return;
    m_syncing = true;
    w->setFocus(Qt::OtherFocusReason);
    m_syncing = false;
}

void DialogPanel::Act(const std::function<void()>& action) {
    if (m_syncing || m_detached) return;
    action();
    if (!m_detached) {
        Sync(0);
        SyncFocus();
    }
    if (m_after) m_after();
}

void DialogPanel::Click(int id) {
    Act([&] {
        if (id == IDOK) {
            m_dialog.UserOK();
            return;
        }
        // The mouse takes the focus to the control first; a message shown
        // by the edit left behind takes the click.
        const int boxes = m_dialog.MessageBoxesShown();
        m_dialog.UserFocus(id);
        if (m_dialog.MessageBoxesShown() == boxes && !m_dialog.IsEnded()) m_dialog.UserClick(id);
    });
}

void DialogPanel::PressEnter() {
    // Enter presses the focused push button, else the default button, and
    // leaves the focus where it is.
    int id = IDOK;
    QWidget* focus = QApplication::focusWidget();
    if (focus && dynamic_cast<QPushButton*>(focus) && isAncestorOf(focus)) {
        id = focus->property(kIdProperty).toInt();
    } else {
        for (const ControlState& c : m_dialog.Controls()) {
            if (c.kind == ControlKind::Button && (c.style & CS_DEFAULT)) {
                id = c.id;
                break;
            }
        }
    }
    const ControlState* c = m_dialog.Control(id);
    if (c && (!c->enabled || !c->visible)) return;
    Act([&] { m_dialog.UserClick(id); });
}

void DialogPanel::PressEscape() {
    Act([&] { m_dialog.UserCancel(); });
}

void DialogPanel::PressCloseBox() {
    Act([&] { m_dialog.UserClose(); });
}

bool DialogPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    if (m_syncing || m_detached || m_dialog.IsEnded() || !m_dialog.IsWindowVisible()) return false;
    // While a handler of this dialog runs (and shows a message box), focus
    // changes are the handler's doing and notify nothing.
    if (m_dialog.InHandler()) return false;
    const int id = watched->property(kIdProperty).toInt();
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (event->type() == QEvent::FocusOut) {
        // Another window became active: the control loses the focus, as on
        // the original platform.
        if (reason == Qt::ActiveWindowFocusReason && m_dialog.FocusedItem() == id)
            Act([&] { m_dialog.UserFocus(IDC_STATIC); });
        return false;
    }
    if (reason == Qt::ActiveWindowFocusReason && ControlWidget(m_dialog.FocusedItem())) {
        // The window is active again: the dialog's focus comes back as it was.
        SyncFocus();
        return false;
    }
    if (reason == Qt::PopupFocusReason) return false;
    Act([&] { m_dialog.UserFocus(id); });
    return false;
}

}  // namespace platform::qtui
