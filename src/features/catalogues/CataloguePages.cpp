/*
 * Describes two catalogues as data for the shared `CataloguePage` and registers them, with a list
 * page for the registered tables, under the names they are opened by. A definition names its
 * tables, list columns, forms, initial values and usage checks; the page does all loading, saving
 * and deleting from these. Column names given as strings have to match the tables, because the
 * page passes them to field access and queries at run time.
 */
#include "features/catalogues/CataloguePages.h"

#include "controls/editor/Fields.h"
#include "controls/list/ListPage.h"
#include "features/catalogues/CataloguePage.h"
#include "features/catalogues/TableMainView.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/PageRegistry.h"

namespace korvane {

namespace {

// The entries are categories and the parts their values, tied by `CategoryId`. Adding a value to
// category 7 stores "neuer Wert" with `CategoryId` 7, the latter supplied by
// `CataloguePage::AddPart`.
CatalogueDefinition Categories()
{
    using C = KorvaneCategory;
    using V = KorvaneCategoryValues;
    // The page hands over plain `Table` rows, and the cast is not checked. It holds because this
    // function is used only in the level whose `.table` is the same class; a function for `V` in
    // the entries' columns would read the wrong type.
    const auto name = [](const Table& row) { return static_cast<const C&>(row).Name; };
    const auto objectHeader = [](const Table& row) { return static_cast<const C&>(row).ObjectHeader(); };
    const auto value = [](const Table& row) { return static_cast<const V&>(row).Value; };
    // Both levels are checked against the same link table but by different columns: `CategoryId`
    // keeps a category that is in use, `CategoryValueId` a single value. Neither names a title, so
    // the message appears under the page's own, "Kategorien".
    return {
        .title = "Kategorien",
        .entries = {.table = &C::StaticInfo(),
                    .listName = "listViewCategory",
                    .heading = "Kategorien",
                    .noun = "Kategorie",
                    .columns = {{"Name", name}, {"Gilt für", objectHeader}},
                    .form =
                        [] {
                            // The first text of each pair is what the row stores, the second what
                            // the user reads. `newValues` has to use the stored form, so a new
                            // category begins with "KorvaneOrders" and is shown as "Aufträge".
                            return new FormPanel{Field(&C::Name).Named("TextBoxName").Caption("Name"),
                                                 ChoiceField(&C::ObjectName, {{"KorvaneOrders", "Aufträge"},
                                                                              {"KorvaneCustomer", "Kunden"},
                                                                              {"KorvanePerson", "Personen"}})
                                                     .Named("ComboBoxObjectName")
                                                     .Caption("Gilt für")};
                        },
                    .newValues = {{&C::Name, "neue Kategorie"}, {&C::ObjectName, "KorvaneOrders"}},
                    .usage = {&KorvaneCategory2Object::StaticInfo(), "CategoryId",
                              "Kategorie darf nicht gelöscht werden, da sie verwendet wird"},
                    .emptyText = "Noch keine Kategorien"},
        .parts = {.table = &V::StaticInfo(),
                  .listName = "listViewValue",
                  .heading = "Werte",
                  .noun = "Wert",
                  .columns = {{"", value}},
                  .form = [] { return new FormPanel{Field(&V::Value).Named("textBoxValue").Caption("Wert")}; },
                  .newValues = {{&V::Value, "neuer Wert"}},
                  .usage = {&KorvaneCategory2Object::StaticInfo(), "CategoryValueId",
                            "Wert darf nicht gelöscht werden, da er verwendet wird"},
                  .emptyText = "Noch keine Werte"},
        .entryColumn = "CategoryId",
        .entryOrder = "Name",
        .entryOrderAfterDelete = "Name",
        .partOrder = "Value",
    };
}

// The entries are areas and the parts their ranges from one code to another, tied by `ZipMainId`.
// An area stays as long as an employee refers to it; the ranges have no usage of their own, so
// `IsInUse` lets each be deleted without a query.
CatalogueDefinition ZipAreas()
{
    using M = KorvaneZipMain;
    using D = KorvaneZipDetail;
    const auto name = [](const Table& row) { return static_cast<const M&>(row).Name; };
    const auto start = [](const Table& row) { return static_cast<const D&>(row).RangeStart; };
    const auto end = [](const Table& row) { return static_cast<const D&>(row).RangeEnd; };
    // Areas are listed by id at first and by name after a delete. Ranges sort by `RangeStart` as
    // text, which matches the numeric order for codes of equal length: "01067" comes before
    // "10115".
    return {
        .title = "Postleitzahlgebiete",
        .entries = {.table = &M::StaticInfo(),
                    .listName = "MyListView",
                    .heading = "Gebiete",
                    .noun = "Gebiet",
                    .columns = {{"", name}},
                    .form = [] { return new FormPanel{Field(&M::Name).Named("TextBoxName").Caption("Name")}; },
                    .newValues = {{&M::Name, "neues Gebiet"}},
                    .usage = {&KorvaneEmployee::StaticInfo(), "ZipMainId",
                              "Bereich darf nicht gelöscht werden, da dieser verwendet wird", "Postleitzahlbereich"},
                    .emptyText = "Noch keine Gebiete"},
        .parts = {.table = &D::StaticInfo(),
                  .listName = "listViewValue",
                  .heading = "Postleitzahlbereiche",
                  .noun = "Bereich",
                  .columns = {{"von", start}, {"bis", end}},
                  .form =
                      [] {
                          return new FormPanel{Beside({Field(&D::RangeStart).Named("textRangeStart").Caption("von"),
                                                       Field(&D::RangeEnd).Named("textRangeEnd").Caption("bis")})};
                      },
                  .newValues = {{&D::RangeStart, "0"}, {&D::RangeEnd, "99999"}},
                  .emptyText = "Noch keine Bereiche"},
        .entryColumn = "ZipMainId",
        .entryOrder = "Id",
        .entryOrderAfterDelete = "Name",
        .partOrder = "RangeStart",
    };
}

} // namespace

void RegisterCataloguePages()
{
    // Nothing is built at registration. Each call of the function makes a new page with a
    // definition of its own, which the page then takes over.
    PageRegistry::Add("CategoryPage", [] { return new CataloguePage(Categories()); });
    PageRegistry::Add("ZipPage", [] { return new CataloguePage(ZipAreas()); });
    // This one has a single level without parts, so it uses the general list page with
    // `TableMainView` instead of a definition.
    ListPage::Register<TableMainView>({.pageName = "TableMainPage",
                                       .table = &KorvaneTableMain::StaticInfo(),
                                       .listKey = "TABLEMAINPAGE.LISTVIEW",
                                       .newValues = {{&KorvaneTableMain::TableObject, "neuer Datensatz"}},
                                       .keptAlive = false});
}

} // namespace korvane
