#include "controls/editor/dialogs/FormSelection.h"

#include "store/tables/forms/KorvaneForms.h"
#include "ui/Labels.h"
#include "ui/StateOverlay.h"

namespace korvane {

FormSelection::FormSelection(bool selectSubForms)
    : ResultDialog(selectSubForms ? "Unterformulare wählen" : "Hauptformular wählen"),
      m_list(new ValueTable<KorvaneFormsPtr>("listView", {{"Name", [](const auto& form) { return form->Name; }},
                                                          {"Datei", [](const auto& form) { return form->FileName; }}}))
{
    m_list->SetMultiSelection(selectSubForms);
    m_list->SetEmptyText("description", selectSubForms ? "Keine Unterformulare" : "Keine Hauptformulare");
    SetBody(ui::Column{ui::Grow(m_list),
                       selectSubForms ? ui::Hint("Mit gedrückter Strg-Taste wählen Sie mehrere Formulare.") : nullptr});
    SetPreferredSize(600, 480);
    AddOkCancel("Übernehmen");
    connect(m_list, &ValueTableBase::RowActivated, this, [this] { OnOk(); });
    Initialize(selectSubForms);
}

Handler FormSelection::Initialize(bool selectSubForms)
{
    const BusyScope busy(m_list->State());
    auto forms = co_await Table::Select<KorvaneForms>();
    std::erase_if(forms, [&](const KorvaneFormsPtr& form) { return bool(form->IsSubForm) != selectSubForms; });
    m_list->SetRows(std::move(forms));
}

} // namespace korvane
