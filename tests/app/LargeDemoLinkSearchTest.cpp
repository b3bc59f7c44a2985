/*
 * Drives the link search of a customer for a name that many records share, and checks its hits
 * against counts taken straight from the database: as many rows as namesakes, and no two alike.
 */
#include "support/Driving.h"
#include "support/LargeDemoTest.h"

#include <QApplication>

#include <set>

namespace korvane {
namespace {

using LargeDemoLinkSearchTest = LargeDemoTest;

// The large company has many of one name: each hit of the link search says where it lives, so that no two rows of
// namesakes look alike.
TEST_F(LargeDemoLinkSearchTest, NamesakesAreToldApartByTheirAddresses)
{
    const QString name = "Bernd Harms";
    // Customers keep the name in one column and persons in two, so the expected number of hits is
    // the sum of two counts.
    const int namesakes = server.Value("SELECT count(*) FROM KorvaneCustomer WHERE Name = 'Bernd Harms'").toInt() +
                          server
                              .Value("SELECT count(*) FROM KorvanePerson WHERE FirstName = 'Bernd' AND "
                                     "LastName = 'Harms'")
                              .toInt();
    ASSERT_GT(namesakes, 2);
    client->Open("CustomerPage");
    QApplication::setActiveWindow(client->shell.get());
    Type("autoSuggestBox", name + "\n");
    ASSERT_TRUE(Eventually([&] { return RowsOf("listView").join("\n").contains(name); }));
    ClickRow("listView", RowsOf("listView").front());
    Settle();
    Choose("flieView", "Verknüpfungen");
    Settle();
    Click("btnAddLink");
    Fill("flyout/autoSuggestBox", name);
    ASSERT_TRUE(Eventually([&] { return RowsOf("flyout/listView").size() == namesakes; }))
        << RowsOf("flyout/listView").join("\n").toStdString();
    const QStringList rows = RowsOf("flyout/listView");
    // The set drops equal rows, so it is as large as the list only if no two hits read the same.
    EXPECT_EQ(std::set<QString>(rows.begin(), rows.end()).size(), rows.size()) << rows.join("\n").toStdString();
    // Index 2 is the third part, "c" in "a | b | c", so each row needs at least two separators.
    for (const QString& row : rows)
        EXPECT_EQ(row.split(" | ").at(2).isEmpty(), false) << row.toStdString();
    SettleWidgets();
    SaveScreenshot(client->shell.get(), "large-link-search-namesakes");
}

} // namespace
} // namespace korvane
