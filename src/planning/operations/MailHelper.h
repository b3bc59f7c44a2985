#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"

/// The company's notification mails, which the server sends. A mail that the user writes opens with
/// Desktop::ComposeMail.
namespace korvane::MailHelper {

enum class OrderEmailTypeEnum { Send, Storno };

/// Fills placeholders such as "{{KorvaneOrders.OrderNumber}}" and "{{KorvaneOrderItem.StartDateTime}}". Any other
/// table, an unknown or a secret property yields nothing; values are not searched for placeholders.
QString CreateText(const QString& pattern, const KorvaneOrders& order, const KorvaneOrderItem& item);

/// Queues the mail, if the company wants one of this kind and the order has an internal recipient.
Task<> ComposeEmail(KorvaneOrderItemPtr item, OrderEmailTypeEnum kind);

} // namespace korvane::MailHelper
