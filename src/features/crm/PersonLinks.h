#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

namespace korvane {

/// The persons of a customer, or the customers of a person, each with its role there. From the customer's side a
/// person is linked once; from the person's side a customer may be linked twice.
class PersonLinks : public RecordPanel
{
    Q_OBJECT

public:
    enum class Side { Customer, Person };
    explicit PersonLinks(Side side);

    /// One link with what it points to; the other record is null when it is gone.
    struct Row
    {
        KorvanePerson2CustomerPtr link;
        TablePtr other;
    };

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    Handler Add();
    Handler Remove();
    Handler SaveRole(int row);

    const Side m_side;
    ValueTable<Row>* m_list;
};

} // namespace korvane
