#pragma once

#include "store/RecordPtrs.h"
#include "store/Table.h"

namespace korvane {

/// The forms of one order type, and which of its sub-forms are used (`IsSelected`). The choice is stored in
/// AssignedFormsXml, as `<root><mainform>3</mainform><subform>7</subform></root>`.
struct OrdertypeViewModel
{
    /// Null when the type has none.
    KorvaneFormsPtr MainForm;
    Records<KorvaneForms> SubForms;

    /// The forms of an order type, all of them selected.
    static Task<OrdertypeViewModel> Initialize(int orderTypeId);

    /// Takes an order's choice; an order without one uses no sub-form.
    void AssignOrder(const KorvaneOrders& order);
    /// Takes a type's default choice; a type without one uses all.
    void AssignSelectedSubForms(const QString& document);
    /// Empty without a main form.
    QString GetXmlDocument() const;
};

} // namespace korvane
