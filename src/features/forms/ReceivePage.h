#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"
#include "store/Table.h"
#include "ui/Page.h"
#include "ui/ValueTable.h"

class QComboBox;
class QLineEdit;

namespace korvane {

/// The filled forms that came back from the devices and whose print, DMS transfer or e-mail failed on the server. The
/// user has the server repeat an output, or marks it as done by hand.
class ReceivePage : public Page
{
    Q_OBJECT

public:
    ReceivePage();

    void OnNavigatedTo(int recordId) override;

private:
    Handler Refresh();
    Handler Find();
    Handler Apply();
    Handler OpenDetail();
    Handler SaveDetail();
    Handler DiscardDetail();
    void Search();
    void ShowList();
    void ShowDetail(const KorvaneReceivePtr& receipt);

    Records<KorvaneReceive> m_receiveList;
    std::optional<Records<KorvaneReceive>> m_destList;
    ValueTable<KorvaneReceivePtr>* m_list;
    QLineEdit* m_find;
    QComboBox* m_action;
    QWidget* m_detail;
    QLabel* m_detailTitle;
    KorvaneReceivePtr m_shown;
    LatestLoad m_load;
};

} // namespace korvane
