/*
 * Lays out a heading row above a given list and connects the list's stored templates with the
 * dialog that edits them. UseTemplates remembers the list name and the defaults, loads the
 * templates and only then enables the button; EditTemplates needs both remembered values to load
 * them again.
 */
#include "controls/list/TitledList.h"

#include "controls/list/IndividualTemplateDialog.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"

#include <QLabel>
#include <QToolButton>

namespace korvane {

TitledList::TitledList(const QString& name, MarkupList* list)
    : m_list(list),
      m_header(ui::Named("Header", ui::Heading())),
      m_subHeader(ui::Named("SubHeader", ui::Caption())),
      m_buttons(ui::Row{}.ToLayout()),
      m_setting(ui::OnClick(ui::IconButton("btnSetting", "tune", "Listenvorlagen bearbeiten"), this,
                            &TitledList::EditTemplates))
{
    setObjectName(name);
    // There is no list name to edit until UseTemplates has run.
    m_setting->setEnabled(false);
    ui::Column{ui::Row{m_header, m_subHeader, ui::Stretch(), m_buttons, m_setting}, ui::Grow(list)}.AttachTo(this);
}

void TitledList::SetHeader(const QString& text)
{
    m_header->setText(text);
}

void TitledList::SetSubHeader(const QString& text)
{
    m_subHeader->setText(text);
}

void TitledList::AddButton(QWidget* button)
{
    m_buttons->addWidget(button);
}

Handler TitledList::UseTemplates(QString listName, DefaultTemplates defaults)
{
    m_listName = listName;
    m_defaults = defaults;
    co_await m_list->LoadTemplates(listName, defaults);
    m_setting->setEnabled(true);
}

Handler TitledList::EditTemplates()
{
    // Loads again only if the dialog yields true; otherwise the list keeps its templates.
    if (co_await (new IndividualTemplateDialog(m_listName))->ShowAsync())
        co_await m_list->LoadTemplates(m_listName, m_defaults);
}

} // namespace korvane
