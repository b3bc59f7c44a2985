/*
 * Walks through the administration editors on the demo data, picks one record in each and takes a
 * picture of each tab. Along the way it checks that no visible text contains an underscore. Two
 * forms are added first and linked to an order type, so that its editor has something to list.
 */
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"
#include "support/WindowTest.h"

#include <QTabWidget>

namespace korvane {

namespace {

// One editor to visit: the page to open, text that finds its row, and the first part of the
// picture's name.
struct Gallery
{
    QString page;
    QString row;
    QString name;
};

/// Every tab of every editor, on the demo data, as a newcomer first sees it.
TEST_F(WindowTest, EveryTabOfTheAdministrationEditorsShowsItsRecord)
{
    // The demo's forms come with the form pages; these give the order type something to show.
    const auto main =
        Add<KorvaneForms>({{&KorvaneForms::Name, "Wartungsprotokoll"}, {&KorvaneForms::IsSubForm, false}});
    const auto photos =
        Add<KorvaneForms>({{&KorvaneForms::Name, "Fotodokumentation"}, {&KorvaneForms::IsSubForm, true}});
    // The first order type gets the forms, while the walk opens "Wartung"; both must be the same
    // row for the forms to be seen.
    const int maintenance = All<KorvaneOrderType>().front()->Id;
    for (const auto& form : {main, photos})
        Add<KorvaneOrderTypeForms>(
            {{&KorvaneOrderTypeForms::OrderTypeId, maintenance}, {&KorvaneOrderTypeForms::FormId, form->Id}});

    for (const auto& [page, row, name] :
         {Gallery{"CompanyPage", "Wattkamp", "company"}, Gallery{"UserPage", "dispo", "user"},
          Gallery{"RolePage", "Disposition", "role"}, Gallery{"OrderTypePage", "Wartung", "order-type"},
          Gallery{"DirectoryPage", "Schaltpläne", "directory"}, Gallery{"TimeTypePage", "Fahrzeit", "time-type"},
          Gallery{"CalendarPage", "Niedersachsen", "calendar"}}) {
        SCOPED_TRACE(page.toStdString());
        client.Open(page);
        ClickRow("listView", row);
        Settle();
        auto* tabs = Find<QTabWidget>("flieView");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            Choose("flieView", tabs->tabText(tab));
            // The column rights belong to a table, so one has to be chosen before the picture.
            if (page == u"RolePage" && tabs->tabText(tab) == u"Spaltenrechte")
                ClickRow("listboxTables", "Kunden");
            Settle();
            // Counted from 1: the first tab of the company becomes "company-1".
            SaveScreenshot(client.shell.get(), name + "-" + QString::number(tab + 1));
            // This covers the demo data too: a record with an underscore in its visible text would
            // fail here.
            EXPECT_FALSE(VisibleText(tabs->currentWidget()).contains('_')) << tabs->tabText(tab).toStdString();
        }
    }
}

} // namespace

} // namespace korvane
