#pragma once

#include "core/Handler.h"
#include "features/settings/DraftList.h"

class QLineEdit;
class QSpinBox;

namespace korvane {

/// All entries of the pick lists, and an editor for the selected one.
class ListOfValuesPanel : public QWidget
{
    Q_OBJECT

public:
    ListOfValuesPanel();

    Handler Load();

signals:
    void EntryShown();

private:
    QLineEdit* TextInput(QString KorvaneListOfValues::* member);
    QSpinBox* SequenceInput();
    void ShowEntry();
    Handler AddEntry();
    Handler SaveEntry();

    DraftList<KorvaneListOfValues>* m_list;
    QWidget* m_editor;
    LatestLoad m_load;
};

} // namespace korvane
