#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <QUrl>

/// The company's notification mails, which the server sends, and mails that the user writes.
namespace korvane::MailHelper {

enum class OrderEmailTypeEnum { Send, Storno };

/// Fills placeholders such as "{{KorvaneOrders.OrderNumber}}" and "{{KorvaneOrderItem.StartDateTime}}". Any other
/// table, an unknown or a secret property yields nothing; values are not searched for placeholders.
QString CreateText(const QString& pattern, const KorvaneOrders& order, const KorvaneOrderItem& item);

/// Queues the mail, if the company wants one of this kind and the order has an internal recipient.
Task<> ComposeEmail(KorvaneOrderItemPtr item, OrderEmailTypeEnum kind);

QUrl MailLink(const QString& recipient, const QString& subject, const QString& body);
/// Opens a new message in the user's mail program. Throws when there is none.
void ComposeEmail(const QString& recipient, const QString& subject, const QString& messageBody);

} // namespace korvane::MailHelper
