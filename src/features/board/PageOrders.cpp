#include "features/board/PageOrders.h"

#include "controls/editor/EditorDialog.h"
#include "controls/editor/PropertyGrid.h"
#include "controls/list/ListView4Selection.h"
#include "controls/list/RecordSearch.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "features/board/FinishOrder.h"
#include "features/orders/OrdersView.h"
#include "features/orders/WizardNewOrder.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/Overlay.h"
#include "ui/PropertyFlyout.h"

namespace korvane {

namespace {

constexpr char SavedProperty[] = "korvaneSaved";

/// A finished order is in its final state. Nothing is written if somebody else has stored the order since it was read;
/// that and any other refusal reach the user as an error.
Task<bool> StoreFinished(KorvaneOrdersPtr order)
{
    order->OrderState = OrderStateId::Processed;
    co_await order->SaveChecked();
    co_return true;
}

/// "Planung: 05.03.2035 08:30:00", the employee and whether to go there, each on a line.
QString WherePlannedQuestion(LocalTime start, const KorvaneEmployee& employee)
{
    return Lang::GetString("planning") + ": " + FormatTimeStamp(start) + u'\n' + Lang::GetString("Mitarbeiter") + ": " +
           employee.FirstName + u' ' + employee.LastName + u'\n' + Lang::GetString("jump_to_date");
}

/// Saves the order of a sheet's editor and closes the sheet once the server has it. A sheet that is closed meanwhile
/// ends the wait; the save runs to its end all the same.
Handler SaveAndClose(Overlay* sheet, OrdersView* editor)
{
    // A refused save has been reported by the editor, and the sheet stays open with what was typed.
    if (!co_await editor->UpdateRecord(true))
        co_return;
    sheet->setProperty(SavedProperty, true);
    sheet->Close();
}

} // namespace

PageOrders::PageOrders(QWidget* page, ListView4Selection* list) : QObject(page), m_page(page), m_list(list) {}

void PageOrders::SetLoaded(Records<Table> orders, int cutAt)
{
    m_original.clear();
    for (const TablePtr& order : orders)
        m_original.push_back(std::static_pointer_cast<KorvaneOrders>(order));
    m_list->SetLoadedPart(cutAt);
    // The search box as it stands now: a search submitted while the orders were read narrows them too.
    const ListRequest shown = m_list->Request();
    Search(shown.searchText, shown.column);
}

void PageOrders::Search(const QString& text, const QString& column)
{
    const WaitCursor waiting;
    m_shown = text.isEmpty() ? m_original : SearchRecords(m_original, text, column);
    Show();
}

void PageOrders::Show()
{
    m_list->SetCollection(m_shown);
}

bool PageOrders::MadeByWizard(const KorvaneOrders& order)
{
    return order.CreationSource == "Wizard";
}

Handler PageOrders::AskWherePlanned(KorvaneOrdersPtr order, std::function<Handler(LocalTime)> go)
{
    for (const auto& item : co_await Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id))) {
        if (item->IsSubItem)
            continue;
        const auto employee = co_await Table::Get<KorvaneEmployee>(item->EmployeeId);
        if (co_await ui::Ask(WherePlannedQuestion(item->StartDateTime, *employee)) && go)
            co_await go(item->StartDateTime);
    }
}

Handler PageOrders::Finish(KorvaneOrdersPtr order)
{
    if (co_await board::FinishOrder(m_page, order, &StoreFinished))
        emit OrderFinished(order);
}

MenuEntry PageOrders::PlannedItemsEntry(KorvaneOrdersPtr order, bool several, const QString& text,
                                        std::function<Handler(LocalTime)> go)
{
    return {"menuPlanningOnBord", text, "event", [this, order, go] { AskWherePlanned(order, go); },
            !several && order->OrderState != OrderStateId::New};
}

MenuEntries PageOrders::OrderEntries(KorvaneOrdersPtr order, bool several)
{
    return {{"menuProperties", "Eigenschaften", "info", [this, order] { ShowProperties(order, true); }, !several},
            {.name = "menuRawProperties",
             .text = "Alle Felder",
             .icon = "data_object",
             .action = [this, order] { ShowProperties(order, false); },
             .enabled = !several,
             .visible = Generell::UserIsAdministrator},
            {"menuOrderBaseData", "Auftrag bearbeiten", "edit", [this, order] { ShowEditor(order); }, !several},
            {"menuOrderProperties", "Im Auftragsassistenten öffnen", "auto_awesome",
             [this, order] { EditInWizard(order); }, !several && MadeByWizard(*order)},
            {"menuFinishOrder", "Auftrag abschließen", "task_alt", [this, order] { Finish(order); }, !several}};
}

void PageOrders::ShowProperties(KorvaneOrdersPtr order, bool speakingLabels)
{
    auto* grid = new PropertyGrid;
    grid->AddObject(order, speakingLabels);
    auto* flyout = new PropertyFlyout(m_page, "Auftrag " + order->OrderNumberOrId());
    flyout->SetContent(grid);
    flyout->ShowWindow();
}

OrdersView* PageOrders::NewEditor(KorvaneOrdersPtr order)
{
    auto* editor = new OrdersView;
    editor->SetSaveExplicit(true);
    editor->SetDataContext(order);
    return editor;
}

QString PageOrders::EditorTitle(const KorvaneOrders& order)
{
    return "Auftrag: " + order.OrderNumberOrId();
}

Task<> PageOrders::ShowEditorDialog(KorvaneOrdersPtr order)
{
    // The dialog offers saving only to an editable editor, and cancelling gives the order back its bound values.
    co_await (new EditorDialog(NewEditor(order), EditorTitle(*order)))->ShowAsync();
}

OrdersView* PageOrders::ShowEditor(KorvaneOrdersPtr order)
{
    OrdersView* editor = NewEditor(order);
    // The buttons lie on the sheet, and the sheet says that it closes before it goes: whenever these run, the sheet
    // and its editor are there.
    auto* sheet = new Overlay(EditorTitle(*order));
    sheet->setObjectName("WizardTemplateFixBorderTitle");
    auto* cancel = ui::Button("ButtonCancel", "Abbrechen");
    sheet->AddAction(cancel);
    // The editor of an order that its state keeps from change is read-only, and says why.
    if (editor->ControlsEnabled()) {
        auto* ok = ui::PrimaryButton("ButtonOk", "Speichern");
        sheet->AddAction(ok);
        sheet->SetDefaultButton(ok);
        // A date or number that the editor refuses keeps the sheet open and says so above its buttons.
        ui::OnCommand(ok, sheet, [this, sheet, editor, order] {
            emit EditorOkPressed(order);
            SaveAndClose(sheet, editor);
        });
    }
    ui::OnClick(cancel, this, [this, sheet] {
        emit EditorCancelPressed();
        sheet->Close();
    });
    // Whatever closes the sheet unsaved (cancel, its close button, Escape) gives the order back its bound values.
    connect(sheet, &Layer::Closed, this, [sheet, editor] {
        if (editor->Record() && !sheet->property(SavedProperty).toBool())
            editor->DiscardChanges();
    });
    sheet->SetContent(editor);
    sheet->ShowOver(m_page);
    return editor;
}

Handler PageOrders::NewOrder()
{
    const auto outcome = co_await WizardNewOrder::Run();
    if (!outcome || outcome->kind != WizardOutcome::Kind::Stored || !outcome->order)
        co_return;
    const KorvaneOrdersPtr order = outcome->order;
    co_await order->ReGet();
    // Both collections, so that the order is still there after the next search.
    m_original.insert(m_original.begin(), order);
    m_shown.insert(m_shown.begin(), order);
    Show();
}

Handler PageOrders::EditInWizard(KorvaneOrdersPtr order)
{
    const auto outcome = co_await WizardNewOrder::Run(order);
    if (!outcome) {
        // The wizard edited a copy; reading again shows what the server holds now.
        co_await order->ReGet();
        order->NotifyPropertyChanged();
        co_return;
    }
    if (outcome->kind == WizardOutcome::Kind::Stored) {
        order->NotifyPropertyChanged();
        co_return;
    }
    std::erase(m_original, order);
    std::erase(m_shown, order);
    Show();
}

} // namespace korvane
