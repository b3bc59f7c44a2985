/*
 * Checks how the forms assigned to an order type are rewritten, first by two overlapping calls of
 * SaveAssignedForms, then on the order type page with one insert refused. StoredForms reads the
 * links in the order of their ids and Ids builds the same comma-separated text from form records,
 * so one comparison covers both the content and the order.
 */
#include "features/staff/OrderTypeForms.h"
#include "AdministrationPage.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"

namespace korvane {

namespace {

using namespace std::chrono_literals;
using Link = KorvaneOrderTypeForms;

struct OrderTypeFormsTest : AdministrationPage
{
    KorvaneFormsPtr Form(const QString& name, bool isSubForm)
    {
        return Add<KorvaneForms>({{&KorvaneForms::Name, name}, {&KorvaneForms::IsSubForm, isSubForm}});
    }

    // The inner query sorts by Id before group_concat joins the rows, so the text follows the
    // order of insertion.
    QString StoredForms()
    {
        return server.Value("SELECT group_concat(FormId) FROM (SELECT FormId FROM KorvaneOrderTypeForms "
                            "WHERE OrderTypeId = " +
                            QString::number(type->Id) + " ORDER BY Id)");
    }

    static QString Ids(std::initializer_list<KorvaneFormsPtr> forms)
    {
        QStringList ids;
        for (const auto& form : forms)
            ids << QString::number(form->Id);
        return ids.join(',');
    }

    KorvaneOrderTypePtr type = Add<KorvaneOrderType>({{&KorvaneOrderType::Name, "Wartung"}});
    KorvaneFormsPtr report = Form("Wartungsprotokoll", false);
    KorvaneFormsPtr photos = Form("Fotodokumentation", true);
    KorvaneFormsPtr readings = Form("Messwerte", true);
};

TEST_F(OrderTypeFormsTest, QuickRewritesFollowEachOtherAndLeaveTheLastChoice)
{
    // Slows the first insert of the earlier rewrite, so the later one would overtake it if it did
    // not wait.
    server.Delay(Nth(1, Command("INSERT", "KorvaneOrderTypeForms")), 300ms);
    const OrdertypeViewModel first{.MainForm = report, .SubForms = {photos}};
    const OrdertypeViewModel second{.MainForm = report, .SubForms = {readings, photos}};
    const Task<> earlier = SaveAssignedForms({}, type->Id, first);
    // Passing the earlier task chains the two saves; awaiting the later one is then enough.
    const Task<> later = SaveAssignedForms(earlier, type->Id, second);
    Await(later);
    // The main form comes first, then the sub-forms in the order of the second choice.
    EXPECT_EQ(StoredForms(), Ids({report, readings, photos}));
}

TEST_F(OrderTypeFormsTest, ARefusedRewriteIsReportedAndTheStoredFormsAreShown)
{
    Add<Link>({{&Link::OrderTypeId, type->Id}, {&Link::FormId, report->Id}});
    Open("OrderTypePage", "Wartung");
    Choose("flieView", "Formulare");
    Settle();
    EXPECT_EQ(TextOf("mainForm"), "Wartungsprotokoll");

    ReportedErrors errors;
    // A rewrite inserts the main form first, so the second insert is the sub-form and the failure
    // strikes halfway.
    server.Refuse(Nth(2, Command("INSERT", "KorvaneOrderTypeForms")));
    Click("btnSubForm");
    ClickRow("listView", "Messwerte");
    Click("btnOk");
    Settle();
    EXPECT_EQ(errors.messages.size(), 1);
    // The link stored before is still there, and the half-done rewrite has left no second row.
    EXPECT_EQ(StoredForms(), Ids({report}));
    EXPECT_TRUE(Eventually([] { return RowsOf("listSubForms").isEmpty(); }));

    // The refusal was for one insert only, so the same steps now succeed.
    Click("btnSubForm");
    ClickRow("listView", "Messwerte");
    Click("btnOk");
    Settle();
    EXPECT_EQ(StoredForms(), Ids({report, readings}));
    EXPECT_EQ(RowsOf("listSubForms").size(), 1);

    // A new sub-form comes unticked; a tick lets new orders use it.
    auto* list = Find<QAbstractItemView>("listSubForms");
    list->model()->setData(list->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    Settle();
    // The tick reaches the order type itself, whose XML names the main form and the ticked
    // sub-form by id.
    EXPECT_EQ(Stored(type)->AssignedFormsXml,
              QString("<root><mainform>%1</mainform><subform>%2</subform></root>").arg(report->Id).arg(readings->Id));
}

} // namespace

} // namespace korvane
