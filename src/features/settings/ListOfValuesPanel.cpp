/*
 * Edits pick list entries in place: the inputs write straight into the selected record, which
 * stays a draft in the list until SaveEntry stores it. EntryShown runs the other way and makes
 * each input read the selected record again. ShowEntry therefore has to follow whatever changes
 * the selection or replaces the records.
 */
#include "features/settings/ListOfValuesPanel.h"

#include "controls/editor/RecordSaver.h"
#include "core/Format.h"
#include "store/tables/system/KorvaneListOfValues.h"
#include "ui/Buttons.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"

namespace korvane {

using R = KorvaneListOfValues;

ListOfValuesPanel::ListOfValuesPanel()
    : m_list(new DraftList<R>(
          "listViewLOV",
          {{"Bereich", [](const auto& entry) { return entry->Area; }},
           {"Schlüssel", [](const auto& entry) { return entry->Code; }, 130},
           {"Wert", [](const auto& entry) { return entry->Value; }},
           {"Folge", [](const auto& entry) { return QString::number(entry->Sequence); }, 72, Qt::AlignRight}}))
{
    using namespace ui;
    m_list->SetEmptyText("list", "Keine Einträge", "Mit „Neu“ legen Sie den ersten an.");
    m_editor = Named(
        "gridLOV", new FormPanel{
                       Section("Eintrag"),
                       {"Bereich", TextInput(&R::Area)},
                       {"Schlüssel", TextInput(&R::Code)},
                       {"Sprachschlüssel", TextInput(&R::LanguageCode)},
                       {"Wert", TextInput(&R::Value)},
                       {"Folge", SequenceInput()},
                       OnCommand(PrimaryButton("btnSaveLov", "Speichern", "save"), this, &ListOfValuesPanel::SaveEntry),
                   });
    m_editor->setFixedWidth(320);
    QPushButton* add = OnClick(Button("btnNew", "Neu", "add"), this, &ListOfValuesPanel::AddEntry);
    Row{Grow(ui::Column{add, Grow(m_list)}), ui::Column{m_editor, Stretch()}}
        .Margins(theme::Padding)
        .Spacing(24)
        .AttachTo(this);
    connect(m_list, &ValueTableBase::CurrentChanged, this, &ListOfValuesPanel::ShowEntry);
    // Nothing is selected yet, so this disables the editor until an entry is chosen.
    ShowEntry();
}

QLineEdit* ListOfValuesPanel::TextInput(QString R::* member)
{
    QLineEdit* edit = ui::LineEdit(ColumnOf(member).name);
    connect(this, &ListOfValuesPanel::EntryShown, edit,
            [=, this] { edit->setText(m_list->Record() ? (*m_list->Record()).*member : ""); });
    connect(edit, &QLineEdit::textEdited, this, [=, this](const QString& text) {
        (*m_list->Record()).*member = text;
        m_list->Refresh();
    });
    return edit;
}

QSpinBox* ListOfValuesPanel::SequenceInput()
{
    QSpinBox* box = ui::SpinBox("Sequence", -999'999, 999'999);
    // Each typed digit reaches the record at once, not only when the box loses the focus.
    box->setKeyboardTracking(true);
    connect(this, &ListOfValuesPanel::EntryShown, box, [=, this] {
        // Unlike textEdited, valueChanged also fires for setValue. Unblocked, showing an entry
        // could write to the record, or reach for a null one when the selection is gone.
        const QSignalBlocker showing(box);
        box->setValue(m_list->Record() ? m_list->Record()->Sequence : 0);
    });
    connect(box, &QSpinBox::valueChanged, this, [this](int sequence) {
        m_list->Record()->Sequence = sequence;
        m_list->Refresh();
    });
    return box;
}

void ListOfValuesPanel::ShowEntry()
{
    emit EntryShown();
    m_editor->setEnabled(m_list->Record() != nullptr);
}

Handler ListOfValuesPanel::Load()
{
    co_await m_load.Begin();
    Records<R> entries = co_await Table::Select<R>();
    // By area, then by sequence: A 20, B 5, A 10 becomes A 10, A 20, B 5. These are the stored
    // values; a draft that Show keeps takes the place of its stored version.
    std::ranges::stable_sort(entries, [](const auto& left, const auto& right) {
        const int byArea = CompareGerman(left->Area, right->Area);
        return byArea != 0 ? byArea < 0 : left->Sequence < right->Sequence;
    });
    m_list->Show(std::move(entries));
    ShowEntry();
}

Handler ListOfValuesPanel::AddEntry()
{
    const auto entry = std::make_shared<R>();
    if (const auto selected = m_list->Record())
        entry->Area = selected->Area;
    co_await entry->Insert();
    // The reload brings its own object for the new entry, so it is found again by its id, which
    // has to be known after Insert.
    co_await Load();
    m_list->Select([&](const auto& shown) { return shown->Id == entry->Id; });
}

Handler ListOfValuesPanel::SaveEntry()
{
    // A refusal keeps the edits, and a colleague's change since the entry was read is shown in their place.
    if (co_await RecordSaver::Save(m_list->Record()))
        co_await Load();
    else
        ShowEntry();
}

} // namespace korvane
