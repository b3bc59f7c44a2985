/*
 * Edits the markup of list templates directly in the loaded records. Load fills the list, a change
 * of the current row makes ShowTemplate put its content into the editor, and TakeText writes each
 * edit back to that record. Edits therefore survive a change of selection and reach the database
 * only through Save. m_showing tells text set by the program from text changed by the user.
 */
#include "features/settings/TemplatesPanel.h"

#include "controls/editor/RecordSaver.h"
#include "core/Format.h"
#include "features/settings/MarkupNotice.h"
#include "store/tables/system/KorvaneSystemTemplateDefinition.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Layout.h"

#include <QScopedValueRollback>

namespace korvane {

using Definition = KorvaneSystemTemplateDefinition;

TemplatesPanel::TemplatesPanel()
    : m_list(new DraftList<Definition>("listViewTemplateDefinitions",
                                       {{"Name", [](const auto& definition) { return definition->Name; }},
                                        {"Bereich", [](const auto& definition) { return definition->Area; }, 100}})),
      m_text(ui::CodeArea("headerText"))
{
    using namespace ui;
    m_list->SetEmptyText("view_list", "Keine Vorlagen",
                         "Eine Liste legt ihre Vorlage an, wenn sie zum ersten Mal geöffnet wird.");
    m_editor =
        ui::Column{Grow(m_text), new MarkupNotice(m_text),
                   Row{OnClick(Button("btnFormat", "Zeilen umbrechen", "wrap_text"), this, &TemplatesPanel::BreakLines),
                       Stretch(),
                       OnCommand(PrimaryButton("btnSave", "Speichern", "save"), this, &TemplatesPanel::Save)}}
            .ToWidget();
    ui::Column{Split(m_list, m_editor, 420)}.Margins(theme::Padding).AttachTo(this);
    connect(m_list, &ValueTableBase::CurrentChanged, this, &TemplatesPanel::ShowTemplate);
    connect(m_text, &QPlainTextEdit::textChanged, this, &TemplatesPanel::TakeText);
    // Sets the state without a selection: editor disabled, placeholder shown.
    ShowTemplate();
}

Handler TemplatesPanel::Load()
{
    Records<Definition> definitions = co_await Table::Select<Definition>();
    // Templates with equal names keep the order in which they were read.
    std::ranges::stable_sort(
        definitions, [](const auto& left, const auto& right) { return CompareGerman(left->Name, right->Name) < 0; });
    m_list->Show(std::move(definitions));
}

void TemplatesPanel::ShowTemplate()
{
    // setPlainText emits textChanged before it returns, which would make TakeText write to the
    // record. The flag falls back at the end of the function.
    const QScopedValueRollback showing(m_showing, true);
    const auto definition = m_list->Record();
    m_text->setPlainText(definition ? definition->Content : QString());
    m_text->setPlaceholderText(definition ? QString() : "Wählen Sie links eine Vorlage aus.");
    m_editor->setEnabled(definition != nullptr);
}

void TemplatesPanel::TakeText()
{
    if (m_showing)
        return;
    // Relies on a current record: without one the editor is disabled. An emptied text becomes an
    // empty string, not a null one.
    m_list->Record()->Content = m_text->document()->isEmpty() ? QString("") : m_text->toPlainText();
    m_list->Refresh();
}

void TemplatesPanel::BreakLines()
{
    // "a>b" becomes "a>" and "b" on two lines. The change runs through TakeText like typing, so it
    // still has to be saved.
    m_text->setPlainText(m_text->toPlainText().replace(">", ">\n"));
}

Handler TemplatesPanel::Save()
{
    // A refusal keeps the text, and a colleague's change since the template was read is shown in its place.
    if (!co_await RecordSaver::Save(m_list->Record()))
        ShowTemplate();
    m_list->Refresh();
}

} // namespace korvane
