#pragma once

#include "core/Handler.h"
#include "store/PartnerOrderStates.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

class QCheckBox;
class QLineEdit;

namespace korvane {

/// Works on one order of a partner: completes and saves a request, makes it an offer with a two-hour visit at its due
/// date, confirms an order, or marks an offer as deleted; and opens the documents that came with it. It edits a copy,
/// so that cancelling leaves the host's order as it was, and closes only once everything is stored. True when the
/// order has been changed.
class RequestDialog : public ResultDialog<bool>
{
public:
    explicit RequestDialog(KorvaneOrdersPtr order);

    /// The documents whose names end in "_<number>." and an extension. A number with wildcards or separators has none.
    static Task<QStringList> GetAccompanying(QString orderNumber);

private:
    QWidget* BuildBody();
    void Prepare();
    Handler ListDocuments(QString orderNumber);
    Handler OpenDocument();
    Handler Save();
    Handler SaveAsOffer();
    Handler SaveAsOrder();
    Handler MarkDeleted();
    /// Stores the copy, gives the host's order its values, and closes.
    Task<> StoreAndClose();
    void ShowFailure(const QString& failure);
    Task<> AddHistory(QString state, QString note);

    KorvaneOrdersPtr m_original;
    KorvaneOrdersPtr m_order;
    QWidget* m_form;
    QCheckBox* m_editCustomer;
    QWidget* m_customer;
    ValueTable<QString>* m_documents;
    QPushButton* m_save;
    QPushButton* m_offer;
    QPushButton* m_confirm;
    QPushButton* m_delete;
    LatestLoad m_listing;
};

} // namespace korvane
