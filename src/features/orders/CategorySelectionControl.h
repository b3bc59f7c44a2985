#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"

#include <array>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace korvane {

class CategoryRow;

/// The categories and the ten flags of the bound order. The company names the flags, and says whether changes are
/// told in the order's chat. A flag is stored on its own, so that a click never writes other columns of the order.
class CategorySelectionControl : public RecordPanel
{
    Q_OBJECT

public:
    CategorySelectionControl();

    /// For hosts that show an order which is past changing: flags and categories can then only be looked at. There is
    /// no way back.
    void SetReadonly();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    void ShowRows(const Records<KorvaneCategory2Object>& assignments);
    void AddRow(const KorvaneCategory2ObjectPtr& assignment);
    void ShowFlags(const KorvaneCompany& company);
    Handler AddCategory();
    Handler RemoveRow(CategoryRow* row);
    Handler PostCategoryText(QString text);
    Handler StoreFlag(int number, bool checked);

    KorvaneCompanyPtr m_company;
    QVBoxLayout* m_rows;
    QWidget* m_add;
    QLabel* m_heading;
    std::array<QCheckBox*, 10> m_flags;
    QWidget* m_rowHolder;
};

} // namespace korvane
