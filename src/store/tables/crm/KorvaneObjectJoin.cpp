#include "store/tables/crm/KorvaneObjectJoin.h"

#include "store/Generell.h"
#include "store/NewRows.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane {

KorvaneObjectJoinPtr KorvaneObjectJoin::From(const Table& base, const QString& objectName, int objectId)
{
    const auto link = std::make_shared<KorvaneObjectJoin>();
    link->Created = link->Modified = LocalTime::Now();
    link->CreatedBy = link->ModifiedBy = Generell::UserName;
    link->ObjectName1 = base.Info().Name();
    link->ObjectId1 = base.Id;
    link->ObjectName2 = objectName;
    link->ObjectId2 = objectId;
    return link;
}

namespace {

Task<> InsertBoth(NewRows* rows, TablePtr record, KorvaneObjectJoinPtr link)
{
    co_await rows->Insert(record);
    link->ObjectName2 = record->Info().Name();
    link->ObjectId2 = record->Id;
    co_await rows->Insert(link);
}

} // namespace

Task<KorvaneObjectJoinPtr> KorvaneObjectJoin::InsertLinked(TablePtr base, TablePtr record)
{
    const KorvaneObjectJoinPtr link = From(*base, record->Info().Name(), 0);
    co_await Together([=](NewRows* rows) { return InsertBoth(rows, record, link); });
    co_return link;
}

QString KorvaneObjectJoin::JoinObjectName() const
{
    return OriginalObjectName == ObjectName1 ? ObjectName2 : ObjectName1;
}

int KorvaneObjectJoin::JoinObjectId() const
{
    return OriginalObjectName == ObjectName1 && OriginalObjectId == ObjectId1 ? ObjectId2 : ObjectId1;
}

int KorvaneObjectJoin::ObjectIcon() const
{
    return Generell::Symbol4Table(JoinObjectName());
}

bool KorvaneObjectJoin::ActivityVisibilty() const
{
    return Activity != nullptr;
}

QString KorvaneObjectJoin::CreatedByEmployeeFullName() const
{
    const KorvaneEmployeePtr creator = GetKorvaneEmployee(CreatedByEmployeeId);
    return creator->Id == 0 ? "NN" : creator->FullName();
}

QString KorvaneObjectJoin::Column1() const
{
    static const QHash<QString, QString> nouns{
        {"KorvaneNote", "Notiz"},           {"KorvaneCustomer", "Kunde"},    {"KorvaneActivity", "Aktivität"},
        {"KorvaneEmployee", "Mitarbeiter"}, {"KorvanePerson", "Person"},     {"KorvaneAttachment", "Anlage"},
        {"KorvaneOrders", "Auftrag"},       {"KorvaneCampaign", "Kampagne"}, {"KorvaneOpportunity", "Verkaufsprojekt"}};
    const QString noun = nouns.value(JoinObjectName());
    return noun.isEmpty() ? QString("") : "verknüpft durch " + CreatedByEmployeeFullName() + " mit " + noun;
}

QString KorvaneObjectJoin::FormattedDate() const
{
    return Created.ToString(u"dd.MMM.yyyy");
}

QString KorvaneObjectJoin::MonthName() const
{
    const LocalTime today = LocalTime::Today();
    const int monthsAgo = (today.Year() - Created.Year()) * 12 + today.Month() - Created.Month();
    if (Created.Date() == today)
        return "heute";
    if (Created.Date() == today.AddDays(-1))
        return "gestern";
    if (monthsAgo == 0)
        return "dieser Monat";
    if (monthsAgo == 1)
        return "letzter Monat";
    return Created.Year() < today.Year() ? QString::number(Created.Year()) : Created.ToString(u"MMMM yyyy");
}

} // namespace korvane
