/*
 * Edits the categories and the yes/no flags of an order. Load reads the company, whose settings
 * name the flags and decide whether changes are reported in the order's chat, then fills the boxes
 * and builds one CategoryRow per assignment. Every change is written at once, without a save
 * button. As the user can switch orders during a write, AddCategory and RemoveRow ask MayShowWrite
 * before they touch the rows.
 */
#include "features/orders/CategorySelectionControl.h"

#include "features/chat/ChatViewModel.h"
#include "features/panels/CategoryRow.h"
#include "store/Generell.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Navigator.h"

#include <QGridLayout>
#include <QPointer>

namespace korvane {

namespace {

using Assignment = KorvaneCategory2Object;

// Flags are counted from 1: flag 3 is stored in the order's BoolProperty3, has its title in the
// company's OrderProp3 and sits at index 2 of m_flags.
QString FlagColumn(int number)
{
    return "BoolProperty" + QString::number(number);
}

QString FlagTitle(const KorvaneCompany& company, int number)
{
    return company.GetField("OrderProp" + QString::number(number)).toString();
}

// The cast is unchecked, so the control may only be bound to records of type KorvaneOrders.
KorvaneOrdersPtr OrderOf(const TablePtr& record)
{
    return std::static_pointer_cast<KorvaneOrders>(record);
}

} // namespace

CategorySelectionControl::CategorySelectionControl()
    : m_company(std::make_shared<KorvaneCompany>()),
      m_rows(new QVBoxLayout),
      m_add(ui::OnClick(ui::Button("TextBlockAdd", "Kategorie hinzufügen", "add"), this,
                        &CategorySelectionControl::AddCategory)),
      m_heading(ui::Named("TextBlockKennzeichen", ui::Heading("Kennzeichen")))
{
    setObjectName("categorySelectionControl");
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(2);
    auto* flags = new QGridLayout;
    for (int number = 1; number <= int(m_flags.size()); ++number) {
        QCheckBox* flag = ui::CheckBox("CheckBoxProp" + QString::number(number));
        m_flags[number - 1] = flag;
        // Two boxes per row, filled from left to right: flag 3 goes to row 1, column 0.
        flags->addWidget(flag, (number - 1) / 2, (number - 1) % 2);
        // Uses clicked and not toggled, because clicked is not emitted by setChecked. Load, Clear
        // and the reset in StoreFlag can therefore set a box without causing a write.
        connect(flag, &QCheckBox::clicked, this, [this, number](bool checked) { StoreFlag(number, checked); });
    }
    m_rowHolder = new QWidget;
    m_rowHolder->setObjectName("ListViewCategories");
    m_rowHolder->setLayout(m_rows);
    auto* flagHolder = new QWidget;
    flagHolder->setObjectName("gridclassification");
    flagHolder->setLayout(flags);
    ui::Column{ui::Heading("Kategorien"),
               m_rowHolder,
               ui::Row{m_add, ui::Stretch()},
               ui::Space(theme::Padding),
               m_heading,
               flagHolder,
               ui::Stretch()}
        .AttachTo(this);
    // m_company starts as a new, unsaved company, so there is an object to read before the first
    // Load.
    ShowFlags(*m_company);
}

Handler CategorySelectionControl::Load(TablePtr record)
{
    // A user of all companies sees the flags of the order's company.
    const int companyId = Generell::CompanyId != 0 ? Generell::CompanyId : OrderOf(record)->CompanyId;
    const Task<KorvaneCompanyPtr> company = Table::Get<KorvaneCompany>(companyId);
    const auto assignments = co_await Table::Select<Assignment>(
        Where(&Assignment::ObjectName, record->Info().Name()).And(&Assignment::ObjectId, record->Id));
    m_company = co_await company;
    ShowFlags(*m_company);
    for (int number = 1; number <= int(m_flags.size()); ++number)
        m_flags[number - 1]->setChecked(record->GetField(FlagColumn(number)).toBool());
    ShowRows(assignments);
}

// Disabling the holder also covers the rows inside it, including those that a later Load adds.
void CategorySelectionControl::SetReadonly()
{
    for (QCheckBox* flag : m_flags)
        flag->setEnabled(false);
    m_add->hide();
    m_rowHolder->setEnabled(false);
}

void CategorySelectionControl::Clear()
{
    // Only rows and check marks are reset; the titles stay until the next Load brings its company.
    ShowRows({});
    for (QCheckBox* flag : m_flags)
        flag->setChecked(false);
}

void CategorySelectionControl::ShowFlags(const KorvaneCompany& company)
{
    bool anyTitle = false;
    for (int number = 1; number <= int(m_flags.size()); ++number) {
        const QString title = FlagTitle(company, number);
        m_flags[number - 1]->setText(title.isEmpty() ? "-" : title);
        // A flag that the company has not named is hidden, and the heading goes too if none has a
        // name.
        m_flags[number - 1]->setVisible(!title.isEmpty());
        anyTitle = anyTitle || !title.isEmpty();
    }
    m_heading->setVisible(anyTitle);
}

void CategorySelectionControl::ShowRows(const Records<KorvaneCategory2Object>& assignments)
{
    // takeAt returns null once the layout is empty. Widget and item are deleted separately, as a
    // layout item does not own its widget.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const KorvaneCategory2ObjectPtr& assignment : assignments)
        AddRow(assignment);
}

void CategorySelectionControl::AddRow(const KorvaneCategory2ObjectPtr& assignment)
{
    auto* row = new CategoryRow(assignment);
    m_rows->addWidget(row);
    connect(row, &CategoryRow::SendChatMessage, this, &CategorySelectionControl::PostCategoryText);
    connect(row, &CategoryRow::RemoveItem, this, [this, row] { RemoveRow(row); });
}

Handler CategorySelectionControl::AddCategory()
{
    const TablePtr order = Record();
    if (!order)
        co_return;
    const auto assignment = std::make_shared<Assignment>();
    assignment->ObjectName = order->Info().Name();
    // Reads are restricted to the company; a user of all companies gives it the order's.
    assignment->CompanyId = Generell::CompanyId != 0 ? Generell::CompanyId : OrderOf(order)->CompanyId;
    assignment->ObjectId = order->Id;
    // Placeholder texts, stored with the new row right away.
    assignment->CategoryName = "neu";
    assignment->CategoryValueName = "bitte wählen";
    const unsigned loads = LoadsBegun();
    co_await assignment->Insert();
    if (MayShowWrite(order, loads))
        AddRow(assignment);
}

Handler CategorySelectionControl::RemoveRow(CategoryRow* row)
{
    // ShowRows deletes rows immediately, so this one can vanish while the removal runs. The
    // QPointer then becomes null, and what is needed afterwards is fetched from the row before the
    // wait.
    const QPointer<CategoryRow> shown(row);
    const TablePtr order = Record();
    const unsigned loads = LoadsBegun();
    const KorvaneCategory2ObjectPtr assignment = row->Assignment();
    const QString text = CategoryRow::RemovalText(*assignment);
    // Prevents a second removal of the same row while the first is running; a refused one makes
    // the row usable again.
    row->setEnabled(false);
    try {
        co_await assignment->Remove();
    } catch (const WriteError&) {
        if (shown)
            shown->setEnabled(true);
        throw;
    }
    // deleteLater, because this handler was started by a signal of the row itself.
    if (MayShowWrite(order, loads) && shown)
        shown->deleteLater();
    if (!text.isEmpty())
        PostCategoryText(text);
}

Handler CategorySelectionControl::PostCategoryText(QString text)
{
    const TablePtr order = Record();
    // The company decides whether category changes are posted; without an order or with the
    // setting off, the text is dropped.
    if (order && m_company->CategoryToChat) {
        co_await PostToOrderChat(OrderOf(order), text);
        co_await Navigator::Current().RebuildChat();
    }
}

Handler CategorySelectionControl::StoreFlag(int number, bool checked)
{
    const TablePtr order = Record();
    if (!order)
        co_return;
    QCheckBox* flag = m_flags[number - 1];
    try {
        co_await order->SaveValues({{ColumnRef(FlagColumn(number)), checked}});
    } catch (const WriteError&) {
        // The click has already changed the box, so a refused write puts it back to the stored
        // value. The error is passed on, which also skips the chat message.
        flag->setChecked(!checked);
        throw;
    }
    if (m_company->PropertyToChat) {
        // A flag titled "Eilig" gives "Eilig wurde gesetzt" or "Eilig wurde entfernt".
        co_await PostToOrderChat(OrderOf(order),
                                 FlagTitle(*m_company, number) + (checked ? " wurde gesetzt" : " wurde entfernt"));
        co_await Navigator::Current().RebuildChat();
    }
}

} // namespace korvane
