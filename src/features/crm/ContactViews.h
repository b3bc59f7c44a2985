#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/crm/KorvaneServiceObject.h"

namespace korvane {

/// Edits a customer: its categories, persons, campaign responses, linked records and visits; the dashboards of
/// customers follow.
class CustomerView : public EditorOf<KorvaneCustomer>
{
public:
    CustomerView();
};

/// Edits a contact person, the customers it belongs to, and the records linked to it.
class PersonView : public EditorOf<KorvanePerson>
{
public:
    PersonView();
};

/// Edits a service object; the dashboards of service objects follow.
class ServiceObjectView : public EditorOf<KorvaneServiceObject>
{
public:
    ServiceObjectView();
};

/// The customer, person and service-object pages.
void RegisterContactPages();

} // namespace korvane
