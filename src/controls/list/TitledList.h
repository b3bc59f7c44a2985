#pragma once

#include "controls/list/MarkupList.h"

class QBoxLayout;
class QLabel;

namespace korvane {

/// A list under a title, with a button that edits its stored templates: what nListView and RelationList share.
class TitledList : public QWidget
{
    Q_OBJECT

public:
    void SetHeader(const QString& text);
    void SetSubHeader(const QString& text);

protected:
    TitledList(const QString& name, MarkupList* list);

    /// Puts a button in front of the template button.
    void AddButton(QWidget* button);
    Handler UseTemplates(QString listName, DefaultTemplates defaults);

private:
    Handler EditTemplates();

    MarkupList* m_list;
    QLabel* m_header;
    QLabel* m_subHeader;
    QBoxLayout* m_buttons;
    QWidget* m_setting;
    QString m_listName;
    DefaultTemplates m_defaults;
};

} // namespace korvane
