#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"
#include "store/Table.h"

#include <QWidget>

class QPushButton;

namespace korvane {

/// One category of an order as a line: category, value and a remove button. It stores a chosen value; inserting and
/// deleting the assignment is its host's work.
class CategoryRow : public QWidget
{
    Q_OBJECT

public:
    explicit CategoryRow(KorvaneCategory2ObjectPtr assignment);

    const KorvaneCategory2ObjectPtr& Assignment() const { return m_assignment; }
    int CategoryId() const { return m_categoryId; }
    int CategoryValueId() const { return m_categoryValueId; }

    /// What the chat says once the assignment has been deleted; empty when there is nothing to say.
    static QString RemovalText(const KorvaneCategory2Object& assignment);
    /// Reads the orders' categories again, which all rows share.
    static Task<> RefreshCategories();

signals:
    /// A value has been chosen and stored: "Zugang = Schlüssel hinzugefügt".
    void SendChatMessage(const QString& text);
    /// The host is to delete the assignment, and to post its RemovalText once that has succeeded.
    void RemoveItem(const korvane::KorvaneCategory2ObjectPtr& assignment);

private:
    Handler OfferCategories();
    void ChooseCategory(const KorvaneCategory& category);
    Handler OfferValues();
    Handler ChooseValue(KorvaneCategoryValuesPtr value);
    void ShowChoice(const QString& categoryName, const QString& valueName);

    KorvaneCategory2ObjectPtr m_assignment;
    int m_categoryId;
    int m_categoryValueId;
    QString m_categoryName;
    QPushButton* m_name;
    QPushButton* m_value;
    LatestLoad m_offer;
};

} // namespace korvane
