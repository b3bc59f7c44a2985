/*
 * Builds one code box per template area, fills the boxes from the stored templates and writes them
 * back. m_boxes ties each area to its box and sets the order for both Load and Save. While texts
 * are being fetched, m_loaded is false and the widget disabled, so half-filled boxes cannot be
 * saved.
 */
#include "controls/list/TemplateTexts.h"

#include "controls/list/ListTemplates.h"
#include "core/Error.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"

#include <QPlainTextEdit>

namespace korvane {
namespace {

// Takes its arguments by value, as the coroutine may run on after Save has returned. The areas are
// saved one after the other, so a refused one does not undo those before it.
Task<> SaveTexts(QString controlName, std::vector<std::pair<QString, QString>> textsByArea)
{
    for (const auto& [area, text] : textsByArea)
        co_await ListTemplates::SaveCustomTemplateString(controlName, area, text);
}

} // namespace

TemplateTexts::TemplateTexts(bool withSmallItem)
{
    ui::Column column{};
    const auto add = [&](const QString& area, const QString& name, const QString& caption, int share) {
        m_boxes.push_back({area, ui::CodeArea(name, 3)});
        column.Add(ui::Grow(ui::Column{ui::Caption(caption), ui::Grow(m_boxes.back().text)}.Spacing(4), share));
    };
    add(ListTemplates::Header, "headerText", "Kopfzeile", 2);
    add(ListTemplates::Item, "itemText", "Zeile", 3);
    if (withSmallItem)
        add(ListTemplates::SmallItem, "smallItemText", "Zeile der eingeklappten Liste", 1);
    column.Add(ui::Hint("Die Vorlagen gelten für alle Benutzer. Eine leere Zeilenvorlage steht für den Standard."));
    column.Spacing(12).AttachTo(this);
    setEnabled(false);
}

Handler TemplateTexts::Load(QString controlName)
{
    co_await m_load.Begin();
    m_controlName = controlName;
    // Reset before the first text is awaited: m_controlName is already the new one while the boxes
    // may still hold the texts of the old.
    m_loaded = false;
    setEnabled(false);
    for (const Box& box : m_boxes) {
        const QString text = co_await ListTemplates::GetCustomTemplateString(controlName, box.area);
        box.text->setPlainText(text);
    }
    m_loaded = true;
    setEnabled(true);
}

Task<> TemplateTexts::Save() const
{
    // Save is not a coroutine, so this throws at the call itself and not when the task is awaited.
    if (!m_loaded)
        throw Error("Die Vorlagen sind noch nicht geladen und wurden nicht gespeichert.");
    std::vector<std::pair<QString, QString>> texts;
    for (const Box& box : m_boxes)
        texts.emplace_back(box.area, box.text->toPlainText());
    return SaveTexts(m_controlName, std::move(texts));
}

} // namespace korvane
