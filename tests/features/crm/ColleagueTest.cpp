/*
 * Plays two users who edit the same customer: the window saves through RecordSaver while a second
 * user changes another column of the record it has open. Reading both the table and the inputs
 * shows that the clashing edit is dropped, the colleague's values are loaded, and the next edit is
 * stored on top of them.
 */
#include "support/Colleague.h"
#include "controls/editor/RecordSaver.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "support/WindowTest.h"

namespace korvane {

namespace {

TEST_F(WindowTest, TwoUsersInOneCustomerOverwriteNothingTheOtherStored)
{
    using C = KorvaneCustomer;
    const int id = server.Value("SELECT min(Id) FROM KorvaneCustomer").toInt();
    const auto stored = [&](const QString& column) {
        return server.Value(QString("SELECT %1 FROM KorvaneCustomer WHERE Id = %2").arg(column).arg(id));
    };
    const QString name = stored("Name");
    OpenCustomer(name);

    // One's own saves follow each other without taking themselves for a colleague's.
    Fill("Name2", "Filiale Hafenstraße");
    Fill("Name3", "Lager");
    Await(RecordSaver::WhenIdle());
    EXPECT_EQ(std::tuple(stored("Name2"), stored("Name3")), std::tuple("Filiale Hafenstraße", "Lager"));

    const Colleague dispo("dispo");
    dispo.Change<C>(id, {{&C::Phone, "0441 987654"}});
    // The window still holds the record from before the colleague's change, so this edit must not
    // get through: Name3 stays "Lager" in the table and the input returns to it.
    Fill("Name3", "Werkstatt");
    WaitForDialog("anderen Benutzer");
    SaveScreenshot(client.shell.get(), "customer-changed-by-colleague");
    AnswerMessage();
    Await(RecordSaver::WhenIdle());
    Settle();
    EXPECT_EQ(std::tuple(stored("Phone"), stored("Name3")), std::tuple("0441 987654", "Lager"));
    EXPECT_EQ(std::tuple(TextOf("Phone"), TextOf("Name3")), std::tuple("0441 987654", "Lager"));
    EXPECT_FALSE(FindVisible("btnSaveAgain"));

    // What is typed next goes onto the colleague's record.
    Fill("Name3", "Werkstatt");
    Await(RecordSaver::WhenIdle());
    EXPECT_EQ(std::tuple(stored("Phone"), stored("Name3")), std::tuple("0441 987654", "Werkstatt"));
    EXPECT_EQ(stored("ModifiedBy"), "admin");
}

} // namespace

} // namespace korvane
