/*
 * Tests the order editor from its inputs down to the stored rows. Leaving an input saves the
 * order, unless the host saves explicitly; before that the stored state and modification time
 * decide whether the edit is refused. A refused or failed save is told to the user, and depending
 * on the cause the stored values return or the typed text waits for the next leave. The other
 * tabs, for tasks, forms, flags and categories, write on their own, and the tests check what each
 * writes and what it leaves alone. Most tests prepare rows, call Open, drive the widgets and
 * compare the store with the screen.
 */
#include "features/orders/OrdersView.h"

#include "features/orders/OrderPages.h"
#include "features/panels/CategoryRow.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderTask.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/system/KorvaneCustomTextBlock.h"
#include "support/Driving.h"
#include "support/StoreTest.h"

namespace korvane {

namespace {

using testing::HasSubstr;
using Order = KorvaneOrders;
using TaskRow = KorvaneOrderTask;

// Each test gets two order types and one new order of the first type, and opens the editor itself,
// so that it can add rows beforehand which the editor has to read.
class OrdersViewTest : public StoreTest
{
public:
    OrdersViewTest()
    {
        RegisterOrderPages();
        repair = Add<KorvaneOrderType>({{&KorvaneOrderType::Name, "Reparatur"}});
        service = Add<KorvaneOrderType>({{&KorvaneOrderType::Name, "Wartung"}});
        order = Add<Order>({{&Order::OrderNumber, "A-100"},
                            {&Order::ShortDescription, "Heizung"},
                            {&Order::OrderState, int(OrderStateId::New)},
                            {&Order::OrderTypeId, repair->Id}});
    }

    // The save mode is set before the order is handed over, and the editor sits in its window by
    // then. On return the reads that the order started have settled.
    void Open(bool saveExplicit = false)
    {
        editor = new OrdersView;
        editor->SetSaveExplicit(saveExplicit);
        window.emplace(editor);
        editor->SetDataContext(order);
        Settle();
    }

    /// A main form and two sub-forms for the type, of which the type uses only the second by default.
    std::pair<int, int> GiveForms(const KorvaneOrderTypePtr& type)
    {
        const auto main = Add<KorvaneForms>({{&KorvaneForms::Name, "Protokoll"}});
        const auto first = Add<KorvaneForms>({{&KorvaneForms::Name, "Fotos"}, {&KorvaneForms::IsSubForm, true}});
        const auto second = Add<KorvaneForms>({{&KorvaneForms::Name, "Messwerte"}, {&KorvaneForms::IsSubForm, true}});
        for (const auto& form : {main, first, second}) {
            Add<KorvaneOrderTypeForms>(
                {{&KorvaneOrderTypeForms::OrderTypeId, type->Id}, {&KorvaneOrderTypeForms::FormId, form->Id}});
        }
        // With the Ids 1, 2 and 3 for the three forms this gives mainform 1 and subform 3. Form 2
        // is allowed for the type but not ticked by default.
        const QString defaults =
            QString("<root><mainform>%1</mainform><subform>%2</subform></root>").arg(main->Id).arg(second->Id);
        Await(type->SaveValues({{&KorvaneOrderType::AssignedFormsXml, defaults}}));
        // The sub-form that is not a default is left out of the pair, as callers compare against
        // the defaults.
        return {main->Id, second->Id};
    }

    KorvaneOrderTypePtr repair;
    KorvaneOrderTypePtr service;
    KorvaneOrdersPtr order;
    // Null until Open has run.
    OrdersView* editor = nullptr;
    std::optional<TestWindow> window;
};

TEST_F(OrdersViewTest, OnlyTheStatesThatTheOfficeOwnsAreSaveable)
{
    // Starts below 0 so that a value outside the usual states is tested as well. The expected
    // states are written as plain numbers, independent of the enum's names.
    for (int state = -1; state <= OrderStateId::RejectRequested; ++state) {
        const bool expected = std::set{0, 1, 12, 14, 20, 21, 23}.contains(state);
        EXPECT_EQ(OrdersView::IsSaveableState(state), expected) << state;
    }
}

TEST_F(OrdersViewTest, AnOrderPlannedMeanwhileRefusesTheEditAndShowsTheStoredValues)
{
    Open();
    // No WHERE is needed, as the fixture stores a single order.
    server.Sql(QString("UPDATE KorvaneOrders SET OrderState = %1").arg(int(OrderStateId::Planned)));
    Fill("ShortDescription", "Heizung und Warmwasser");
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("nicht mehr geändert"));
    Settle();
    EXPECT_EQ(Stored(order)->ShortDescription, "Heizung");
    EXPECT_EQ(TextOf("ShortDescription"), "Heizung");
    // The stored row was read into the very object that the test handed to the editor, so the new
    // state is visible here too.
    EXPECT_EQ(order->OrderState, OrderStateId::Planned);
}

TEST_F(OrdersViewTest, TheTimeNeededIsCaptionedAndTypedInHoursAndStoredInMinutes)
{
    // 75 minutes are shown as 1:15; the 2:30 typed below is stored as 2 * 60 + 30 = 150.
    Await(order->SaveValues({{&Order::TimeNeeded, 75}}));
    Open();
    EXPECT_EQ(TextOf("captionTimeNeeded"), "Zeitbedarf");
    EXPECT_EQ(TextOf("TimeNeeded"), "1:15");
    Fill("TimeNeeded", "2:30");
    EXPECT_TRUE(Eventually([&] { return Stored(order)->TimeNeeded == 150; }));
}

TEST_F(OrdersViewTest, AColleaguesChangeIsReportedAndReadAgain)
{
    Open();
    // Only Modified gives the conflict away here, since the order's state still allows edits. The
    // typed text is given up for the stored row, which brings the colleague's city along.
    server.Sql("UPDATE KorvaneOrders SET CustomerCity = 'Kassel', Modified = '2099-01-01 00:00:00'");
    Fill("ShortDescription", "Heizung und Warmwasser");
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("anderen Benutzer"));
    Settle();
    EXPECT_EQ(Stored(order)->ShortDescription, "Heizung");
    EXPECT_EQ(TextOf("CustomerCity"), "Kassel");
}

TEST_F(OrdersViewTest, AnOrderThatIsGoneIsWrittenWithoutTheStateTestAndTheRefusalIsTold)
{
    Open();
    // Without a stored row there is no state that could refuse the edit, so the UPDATE is sent,
    // and its failure has to be reported instead of passing for a save.
    server.Sql("DELETE FROM KorvaneOrders");
    ReportedErrors errors;
    Fill("ShortDescription", "Heizung und Warmwasser");
    Settle();
    EXPECT_EQ(server.Requests(Command("UPDATE", "KorvaneOrders")).size(), 1);
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_THAT(errors.messages.first().toStdString(), HasSubstr("nicht gespeichert"));
    // The user is offered another attempt, because the text typed is not stored anywhere.
    EXPECT_TRUE(FindVisible("btnSaveAgain"));
}

TEST_F(OrdersViewTest, AnOrderAndATaskWhoseSaveWasRefusedAreSavedWhenTheirInputIsLeftAgain)
{
    Add<TaskRow>({{&TaskRow::OrderId, order->Id}, {&TaskRow::Description1, "Filter tauschen"}});
    Open();
    ReportedErrors errors;
    // Refuses the next write, lets Fill run into it, then enters and leaves the input without
    // typing. The second leave has to send the text although nothing changed since the first.
    const auto refuseThenLeaveAgain = [&](const QString& input, const QString& typed) {
        server.Refuse(Nth(1, AnyWrite()));
        Fill(input, typed);
        Settle();
        Click(input);
        Press(Qt::Key_Tab);
        Settle();
    };
    refuseThenLeaveAgain("ShortDescription", "Heizung und Warmwasser");
    EXPECT_EQ(Stored(order)->ShortDescription, "Heizung und Warmwasser");

    Choose("flieView", "Aufgaben");
    ClickRow("ListViewOrderTask", "Filter tauschen");
    refuseThenLeaveAgain("ContentDetail/Description1", "Filter und Dichtung tauschen");
    EXPECT_EQ(All<TaskRow>(Where(&TaskRow::OrderId, order->Id)).at(0)->Description1, "Filter und Dichtung tauschen");
    // One message for each refused save; the repeated saves raise none.
    EXPECT_EQ(errors.messages.size(), 2);
}

TEST_F(OrdersViewTest, ARefusedTaskEditStaysThroughANewTaskAndATypeChoiceAndIsSentAtTheNextLeave)
{
    Add<TaskRow>({{&TaskRow::OrderId, order->Id}, {&TaskRow::Description1, "Filter tauschen"}});
    // A task with a type and no order is a template, which a type can bring into an order.
    Add<TaskRow>({{&TaskRow::OrderTypeId, service->Id}, {&TaskRow::Description1, "Druck prüfen"}});
    Open();
    Choose("flieView", "Aufgaben");
    ClickRow("ListViewOrderTask", "Filter tauschen");
    ReportedErrors errors;
    server.Refuse(Nth(1, AnyWrite()));
    Fill("ContentDetail/Description1", "Filter und Dichtung tauschen");
    Settle();
    ASSERT_EQ(errors.messages.size(), 1);

    // Adding a task writes a second row while the first still holds text that was refused; that
    // text must not be lost when the list changes.
    Click("BtnAdd");
    Settle();
    Choose("flieView", "Auftrag");
    // The order has tasks by now, so the template of the new type is not copied. That is why two
    // tasks are expected at the end and not three.
    Choose("comboOrderType", "Wartung");
    Settle();
    QApplication::setActiveWindow(editor->window()); // which the type's list took; an input is left only there
    Choose("flieView", "Aufgaben");
    Settle();
    // The list shows the text that is still unsaved, not the stored one.
    EXPECT_THAT(RowsOf("ListViewOrderTask").join("\n").toStdString(), HasSubstr("Filter und Dichtung tauschen"));
    ClickRow("ListViewOrderTask", "Filter und Dichtung tauschen");
    EXPECT_EQ(TextOf("ContentDetail/Description1"), "Filter und Dichtung tauschen");
    Click("ContentDetail/Description1");
    Press(Qt::Key_Tab);
    Settle();
    // Sorted by Id, the task whose save was refused comes before the one added later.
    const auto tasks = All<TaskRow>(Where(&TaskRow::OrderId, order->Id), "Id");
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[0]->Description1, "Filter und Dichtung tauschen");
    // Still the one message from the start: the last leave saved without trouble.
    EXPECT_EQ(errors.messages.size(), 1);
}

TEST_F(OrdersViewTest, LeavingTheTypeUnchangedSendsARefusedEditAgainButDoesNotTakeTheTypesTasksAndForms)
{
    const auto [mainForm, defaultSubForm] = GiveForms(repair);
    Add<TaskRow>({{&TaskRow::OrderTypeId, repair->Id}, {&TaskRow::Description1, "Filter tauschen"}});
    // The order keeps the main form but lacks the type's default sub-form. If leaving the type box
    // applied the type again, that sub-form would turn up in the order and give it away.
    Await(
        order->SaveValues({{&Order::AssignedFormsXml, QString("<root><mainform>%1</mainform></root>").arg(mainForm)}}));
    Open();
    ReportedErrors errors;
    server.Refuse(Nth(1, AnyWrite()));
    Fill("ShortDescription", "Heizung und Warmwasser");
    Settle();
    ASSERT_EQ(errors.messages.size(), 1);

    // The type box is entered and left by keyboard with its value untouched, which is enough to
    // send the refused text again.
    Find("comboOrderType")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    Settle();
    const auto stored = Stored(order);
    EXPECT_EQ(stored->ShortDescription, "Heizung und Warmwasser");
    EXPECT_EQ(stored->OrderTypeId, repair->Id);
    EXPECT_THAT(stored->AssignedFormsXml.toStdString(),
                testing::Not(HasSubstr(QString("<subform>%1</subform>").arg(defaultSubForm).toStdString())));
    // The template has no order Id, so a row would be found here only if it had been copied.
    EXPECT_TRUE(All<TaskRow>(Where(&TaskRow::OrderId, order->Id)).empty());
}

TEST_F(OrdersViewTest, AnExplicitHostWritesOnlyWhenItSaves)
{
    // With an explicit host, leaving the input keeps the text in the editor; the stored row
    // changes only through UpdateRecord.
    Open(true);
    Fill("ShortDescription", "Heizung und Warmwasser");
    Settle();
    EXPECT_EQ(Stored(order)->ShortDescription, "Heizung");
    EXPECT_TRUE(Await(editor->UpdateRecord(true)));
    EXPECT_EQ(Stored(order)->ShortDescription, "Heizung und Warmwasser");
}

TEST_F(OrdersViewTest, ANewTypeBringsItsTasksAndItsFormsIntoTheOrder)
{
    const auto [mainForm, defaultSubForm] = GiveForms(service);
    Add<TaskRow>(
        {{&TaskRow::OrderTypeId, service->Id}, {&TaskRow::Description1, "Filter tauschen"}, {&TaskRow::Sequence, 1}});
    Add<TaskRow>(
        {{&TaskRow::OrderTypeId, service->Id}, {&TaskRow::Description1, "Druck prüfen"}, {&TaskRow::Sequence, 2}});
    Open();
    Choose("comboOrderType", "Wartung");
    Settle();
    SaveScreenshot(editor, "order-editor");

    const auto stored = Stored(order);
    EXPECT_EQ(stored->OrderTypeId, service->Id);
    EXPECT_EQ(stored->AssignedFormsXml,
              QString("<root><mainform>%1</mainform><subform>%2</subform></root>").arg(mainForm).arg(defaultSubForm));
    const auto tasks = All<TaskRow>(Where(&TaskRow::OrderId, order->Id), "Sequence");
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[0]->Description1, "Filter tauschen");
    // The copy drops the type's Id, otherwise it would count as another template of that type.
    EXPECT_EQ(tasks[1]->OrderTypeId, 0);

    // The same type again, or another one, leaves the order's tasks alone.
    Choose("comboOrderType", "Reparatur");
    // This type has no tasks of its own here, so the count shows that the change does not clear
    // away the tasks already in the order.
    Settle();
    EXPECT_EQ(All<TaskRow>(Where(&TaskRow::OrderId, order->Id)).size(), 2);
}

TEST_F(OrdersViewTest, ATaskCaptionIsRenamedForTheTasksAndNotForTheOrder)
{
    Add<TaskRow>({{&TaskRow::OrderId, order->Id}, {&TaskRow::Description1, "Filter tauschen"}});
    Open();
    Choose("flieView", "Aufgaben");
    ClickRow("ListViewOrderTask", "Filter tauschen");
    // The right click on the caption opens its rename box.
    Click(Find("ContentDetail/captionPosition"), {}, Qt::RightButton);
    Type("textboxCaption", "Schritt");
    Click("btnAccept");
    EXPECT_TRUE(Eventually([] { return TextOf("ContentDetail/captionPosition") == "Schritt"; }));
    // group_concat joins all stored captions into one text, so the comparison also shows that no
    // second one was written for the order.
    EXPECT_EQ(server.Value("SELECT group_concat(SenderDataContext || ':' || TextBlockTag) FROM KorvaneCustomTextBlock"),
              "korvaneManager.korTable.KorvaneOrderTask:Position");
}

TEST_F(OrdersViewTest, ATickAloneIsSaved)
{
    const auto [mainForm, defaultSubForm] = GiveForms(repair);
    Open();
    Choose("flieView", "Formulare");
    Settle();
    const auto rows = RowsOf("listSubForms");
    ASSERT_EQ(rows.size(), 2);
    auto* list = Find<QAbstractItemView>("listSubForms");
    const QModelIndex fotos = list->model()->index(0, 0);
    // Sets the check state through the model, as a click on the box would. No input is left here,
    // so the tick itself has to start the save.
    list->model()->setData(fotos, Qt::Checked, Qt::CheckStateRole);
    Settle();
    SaveScreenshot(editor, "order-forms");
    EXPECT_THAT(Stored(order)->AssignedFormsXml.toStdString(), HasSubstr("<subform>"));
    // The main form is written along with the tick, although the order had no forms stored before.
    EXPECT_THAT(Stored(order)->AssignedFormsXml.toStdString(),
                HasSubstr(QString("<mainform>%1</mainform>").arg(mainForm).toStdString()));
}

TEST_F(OrdersViewTest, AFlagIsStoredAloneAndToldInTheChatOnlyOnceStored)
{
    // Only the second flag gets a name, and a flag without one is hidden, as the check on
    // CheckBoxProp1 shows.
    const auto company = Add<KorvaneCompany>(
        {{&KorvaneCompany::OrderProp2, "Termin bestätigt"}, {&KorvaneCompany::PropertyToChat, true}});
    Generell::CompanyId = company->Id;
    Await(order->SaveValues({{&Order::CompanyId, company->Id}}));
    Open();
    Choose("flieView", "Kategorien");
    Settle();
    EXPECT_FALSE(FindVisible("CheckBoxProp1"));

    // A colleague plans the order meanwhile: the click must not take that back.
    server.Sql("UPDATE KorvaneOrders SET OrderState = 2, Modified = '2099-01-01 00:00:00'");
    // The first click fails: the box has to fall back to unticked, and no chat message may tell of
    // a flag that is not stored.
    server.Refuse(Nth(1, Command("UPDATE", "KorvaneOrders")));
    {
        ReportedErrors errors;
        Click("CheckBoxProp2");
        Settle();
        EXPECT_EQ(errors.messages.size(), 1);
    }
    EXPECT_FALSE(Find<QCheckBox>("CheckBoxProp2")->isChecked());
    EXPECT_TRUE(All<KorvaneChat>().empty());

    Click("CheckBoxProp2");
    Settle();
    SaveScreenshot(editor, "order-flags");
    const auto stored = Stored(order);
    EXPECT_TRUE(stored->BoolProperty2);
    // Planned comes from the colleague's change. Writing the whole record would have put back the
    // editor's older state; only the flag is sent, and the changed Modified does not block it.
    EXPECT_EQ(stored->OrderState, OrderStateId::Planned);
    const auto messages = All<KorvaneChat>();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front()->ChatText, "Termin bestätigt wurde gesetzt");
    EXPECT_EQ(messages.front()->ObjectDescription, "A-100");
    EXPECT_FALSE(order->HasChanges());
}

TEST_F(OrdersViewTest, ACategoryValueIsStoredThenToldAndARemovalLikewise)
{
    using A = KorvaneCategory2Object;
    const auto company = Add<KorvaneCompany>({{&KorvaneCompany::CategoryToChat, true}});
    Generell::CompanyId = company->Id;
    Await(order->SaveValues({{&Order::CompanyId, company->Id}}));
    const auto access = Add<KorvaneCategory>({{&KorvaneCategory::Name, "Zugang"},
                                              {&KorvaneCategory::ObjectName, "KorvaneOrders"},
                                              {&KorvaneCategory::CompanyId, company->Id}});
    Add<KorvaneCategoryValues>({{&KorvaneCategoryValues::CategoryId, access->Id},
                                {&KorvaneCategoryValues::Value, "Schlüsseltresor"},
                                {&KorvaneCategoryValues::CompanyId, company->Id}});
    // The rows read their menus from a list of categories held by CategoryRow. It has to be read
    // again after the inserts, or the menu would lack the new category.
    Await(CategoryRow::RefreshCategories());
    Open();
    Choose("flieView", "Kategorien");
    Click("TextBlockAdd");
    Settle();
    ASSERT_EQ(All<A>().size(), 1);
    // The assignment is stored at once under a placeholder name, before a category is chosen.
    EXPECT_EQ(All<A>().front()->CategoryName, "neu");

    Click("TextBlockCategoryName");
    ChooseMenu("Zugang");
    Click("TextBlockCategoryValue");
    // Set after the category was picked and before the value is, so that the refusal meets the
    // choice of the value.
    server.Refuse(Nth(1, Command("UPDATE", "KorvaneCategory2Object")));
    {
        ReportedErrors errors;
        ChooseMenu("Schlüsseltresor");
        Settle();
        EXPECT_EQ(errors.messages.size(), 1);
    }
    EXPECT_TRUE(All<KorvaneChat>().empty());
    // After the refusal both category and value are picked again. Only this round may reach the
    // chat, hence the single message below.
    Click("TextBlockCategoryName");
    ChooseMenu("Zugang");
    Click("TextBlockCategoryValue");
    ChooseMenu("Schlüsseltresor");
    Settle();
    SaveScreenshot(editor, "order-categories");
    EXPECT_EQ(All<A>().front()->CategoryValueName, "Schlüsseltresor");
    ASSERT_EQ(All<KorvaneChat>().size(), 1);
    EXPECT_EQ(All<KorvaneChat>().front()->ChatText, "Zugang = Schlüsseltresor hinzugefügt");

    Click("TextBlockRemove");
    Settle();
    EXPECT_TRUE(All<A>().empty());
    // The message still names category and value, although the assignment itself is already
    // deleted.
    EXPECT_EQ(All<KorvaneChat>(Where(&KorvaneChat::ChatText, "Zugang = Schlüsseltresor entfernt")).size(), 1);
}

/// The tab reads its rows when it is first shown; here that answer comes only after the new row has been stored.
TEST_F(OrdersViewTest, ACategoryAddedWhileTheTabStillReadsItsRowsStaysBesideThem)
{
    using A = KorvaneCategory2Object;
    Add<A>({{&A::ObjectName, "KorvaneOrders"},
            {&A::ObjectId, order->Id},
            {&A::CategoryName, "Zugang"},
            {&A::CategoryValueName, "Schlüsseltresor"}});
    Open();
    // Has to be in place before the tab is shown, as showing it sends the query.
    server.Hold(Nth(1, Command("QUERY", "KorvaneCategory2Object")));
    Choose("flieView", "Kategorien");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // Collects the names from the row widgets themselves, so a row that is lost or doubled on
    // screen is noticed even when the store is right.
    const auto shown = [&] {
        QStringList names;
        for (const CategoryRow* row : editor->findChildren<CategoryRow*>())
            names << row->Assignment()->CategoryName;
        return names;
    };
    Click("TextBlockAdd");
    ASSERT_TRUE(Eventually([&] { return shown().contains("neu"); }));
    // The late answer now meets a list that already has the new row. It must neither replace that
    // row nor add it a second time, so exactly two names are expected, the older first.
    server.Release();
    Settle();
    EXPECT_EQ(shown(), QStringList({"Zugang", "neu"}));
    EXPECT_EQ(All<A>().size(), 2);
}

// Visits and history steps have no captioned columns; the editor's lists tell them by when and by whom.
TEST_F(OrdersViewTest, TheVisitsAndTheHistoryShowWhenAndWhat)
{
    // The visit ends at 9:30, and that end is what the list is searched for below.
    Add<KorvaneOrderItem>({{&KorvaneOrderItem::OrderId, order->Id},
                           {&KorvaneOrderItem::StartDateTime, LocalTime(2027, 2, 2, 8, 0)},
                           {&KorvaneOrderItem::EndDateTime, LocalTime(2027, 2, 2, 9, 30)}});
    Add<KorvaneOrdersHistory>({{&KorvaneOrdersHistory::OrderId, order->Id},
                               {&KorvaneOrdersHistory::State, "PP_OFFER"},
                               {&KorvaneOrdersHistory::Note, "angeboten"}});
    Open();
    Choose("flieView", "Einsätze");
    EXPECT_TRUE(Eventually([] { return RowsOf("ORDERITEMS").join('\n').contains("02.02.2027 09:30"); }))
        << RowsOf("ORDERITEMS").join('\n').toStdString();
    Choose("flieView", "Historie");
    EXPECT_TRUE(Eventually([] { return RowsOf("HISTORYVIEW").join('\n').contains("angeboten"); }))
        << RowsOf("HISTORYVIEW").join('\n').toStdString();
}

} // namespace

} // namespace korvane
