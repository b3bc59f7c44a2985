/*
 * Turns a company's mail patterns into one queued mail about an order item. ComposeEmail picks the
 * patterns for the kind of mail, reads the order and fills subject and text through CreateText,
 * which has GetExpression look up each placeholder in the order and the item. The result is a
 * KorvaneEmailBatch row; without patterns, order or recipient the work ends quietly and no row is
 * written.
 */
#include "planning/operations/MailHelper.h"

#include "core/Error.h"
#include "core/Text.h"
#include "planning/operations/OrderItems.h"
#include "store/Generell.h"
#include "store/Globals.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/system/KorvaneEmailBatch.h"

#include <QRegularExpression>

namespace korvane::MailHelper {
namespace {

struct Patterns
{
    QString subject;
    QString text;
};

// A kind that is switched off gives two empty patterns, just like a company that left both blank,
// and ComposeEmail takes either as no mail wanted.
Patterns PatternsOf(const KorvaneCompany& company, OrderEmailTypeEnum kind)
{
    if (kind == OrderEmailTypeEnum::Send && company.EmailAtSend)
        return {company.EmailSendSubject, company.EmailSendText};
    if (kind == OrderEmailTypeEnum::Storno && company.EmailAtStorno)
        return {company.EmailStornoSubject, company.EmailStornoText};
    return {};
}

/// `name` is "table.property". Only the record's own properties count: a path could reach an employee's access code.
QString GetExpression(const QString& name, const KorvaneOrders& order, const KorvaneOrderItem& item)
{
    for (const Table* record : std::initializer_list<const Table*>{&order, &item}) {
        // The split is at the first dot: "KorvaneOrders.OrderNumber" asks for the column
        // "OrderNumber" of "KorvaneOrders". The table name must match exactly, so a space after
        // the opening braces yields nothing.
        const Column* column = record->Info().Find(name.section(u'.', 1));
        if (name.section(u'.', 0, 0) == record->Info().Name() && column && !column->secret)
            return DefaultText(column->Get(*record));
    }
    return {};
}

} // namespace

QString CreateText(const QString& pattern, const KorvaneOrders& order, const KorvaneOrderItem& item)
{
    // The lazy group ends at the nearest closing braces, which keeps two placeholders on one line
    // apart.
    static const QRegularExpression placeholder(uR"(\{\{(.*?)\}\})"_s, QRegularExpression::DotMatchesEverythingOption);
    QString text = "";
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        // In "No. {{KorvaneOrders.OrderNumber}}!" the match runs from 4 to 33: "No. " is copied,
        // the value follows, and "!" is left for the return.
        text += pattern.sliced(position, match.capturedStart() - position);
        text += GetExpression(match.captured(1), order, item);
        position = match.capturedEnd();
    }
    return text + pattern.sliced(position);
}

Task<> ComposeEmail(KorvaneOrderItemPtr item, OrderEmailTypeEnum kind)
{
    KorvaneCompanyPtr company = Globals::CurrentKorvaneCompany;
    if (!company)
        company = co_await Table::Get<KorvaneCompany>(Generell::CompanyId);
    const Patterns patterns = PatternsOf(*company, kind);
    // One filled pattern is enough for a mail.
    if (patterns.subject.isEmpty() && patterns.text.isEmpty())
        co_return;

    const KorvaneOrdersPtr order = co_await planning::FindOrder(item->OrderId);
    if (!order || order->InternalEmailRecepient.isEmpty())
        co_return;

    const auto mail = std::make_shared<KorvaneEmailBatch>();
    mail->CompanyId = Generell::CompanyId;
    mail->Recepient = order->InternalEmailRecepient;
    mail->EmailSubject = CreateText(patterns.subject, *order, *item);
    mail->EmailText = CreateText(patterns.text, *order, *item);
    mail->SuccessReason = "";
    try {
        co_await mail->Insert();
    } catch (const WriteError&) {
        // Stays a WriteError, so callers that handle refused writes still catch it.
        throw WriteError("Die Benachrichtigung per E-Mail konnte nicht versendet werden.");
    }
}

} // namespace korvane::MailHelper
